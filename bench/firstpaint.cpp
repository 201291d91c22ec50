// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the start-up probes: when the first top-level window has been
// painted, prints "painted NS NAME KIB" (NS on CLOCK_MONOTONIC, KIB the peak
// resident set so far, VmHWM: the child's own rusage would count the spawning
// parent's pages too) and quits.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "status.h"

namespace {

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_ && obj->isWidgetType()) {
            seen_ = true;
            const QString name = static_cast<QWidget*>(obj)->window()->objectName();
            // Queued: runs once the whole window is painted and flushed.
            QMetaObject::invokeMethod(
                qApp,
                [name] {
                    const long long ns = monotonicNs();
                    std::printf("painted %lld %s %ld\n", ns, name.isEmpty() ? "-" : name.toUtf8().constData(),
                                statusKiB("VmHWM"));
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

void install() { qApp->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)

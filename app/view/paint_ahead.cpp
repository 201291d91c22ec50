// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint_ahead.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetricsF>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "picture_cache.h"
#include "qtview.h"

namespace zel {

namespace {

// Fills the picture and glyph caches once the first widget has painted. eventFilter() waits for
// that paint and queues begin(), which collects the distinct SVG drawings of the windows and hands
// them to a worker. When those are done, paintNext() draws one unshown window per turn into a
// throwaway pixmap and queues itself again, until no window is left or the program has ended.
// next_ keeps the place between turns.
qreal screenRatio() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

PaintAhead::PaintAhead(Program& program, QtView& view) : program_(program), view_(view) {
    qApp->installEventFilter(this);
}

// Defined here, where PicturesAhead is a complete type, as the unique_ptr to it must be able to
// delete it.
PaintAhead::~PaintAhead() = default;

bool PaintAhead::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::Paint && !started_ && obj->isWidgetType()) {
        started_ = true;
        qApp->removeEventFilter(this);
        // Twice queued: after the paint is flushed and whatever it queued.
        QMetaObject::invokeMethod(
            this, [this] { QMetaObject::invokeMethod(this, [this] { begin(); }, Qt::QueuedConnection); },
            Qt::QueuedConnection);
    }
    return false;
}

void PaintAhead::begin() {
    const qreal dpr = screenRatio();
    std::vector<PictureKey> keys;
    QSet<QString> seen;
    for (const auto& w : program_.windows())
        for (Control* c : w->controls()) {
            if (c->kind() != ControlKind::Picture) continue;
            auto* pic = static_cast<Picture*>(c);
            if (pic->resource.empty() || !pic->formula.empty()) continue;
            PictureKey key{pic->resource, QtView::pixelRect(c->place).size(), dpr, pic->stretch};
            // A drawing used by several controls at one size is sent to the worker once.
            if (seen.contains(key.id())) continue;
            seen.insert(key.id());
            keys.push_back(std::move(key));
        }
    pictures_ = std::make_unique<PicturesAhead>(std::move(keys), [this] { paintNext(); });
    if (onBegun) onBegun();
}

void PaintAhead::paintNext() {
    QElapsedTimer turn;
    turn.start();
    const auto& windows = program_.windows();
    std::unique_ptr<QWidget> top;
    while (next_ < windows.size() && !program_.ended() && !top) top = view_.buildUnshown(*windows[next_++]);
    // buildUnshown() returns null for a window that is already shown, and the loop above passes
    // those by; null here means that no window is left or the program has ended.
    if (!top) {
        pictures_.reset();
        done_ = true;
        if (onDone) onDone();
        return;
    }
    const qreal dpr = screenRatio();
    // Sized in device pixels: a 400 x 300 window at a ratio of 1.5 gets 600 x 450, so glyphs are
    // rasterised at the size the screen needs.
    QPixmap scratch(top->size() * dpr);
    scratch.setDevicePixelRatio(dpr);
    top->render(&scratch);
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top.get());
    for (QWidget* w : widgets) {
        const QFont f = w->font();
        if (std::find(fonts_.begin(), fonts_.end(), f) != fonts_.end()) continue;
        QFontMetricsF(f).height();  // loads the engine into the held font
        fonts_.push_back(f);
    }
    top.reset();
    const double ms = turn.nsecsElapsed() / 1e6;
    busyMs_ += ms;
    longestMs_ = std::max(longestMs_, ms);
    QTimer::singleShot(0, this, [this] { paintNext(); });
}

}  // namespace zel

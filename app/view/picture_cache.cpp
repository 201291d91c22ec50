// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_cache.h"

#include "fonts.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

namespace zel {

namespace {

// Every drawing the windows use, a few MiB in all: kept without limit, for
// the whole process (never freed).
QHash<QString, QPixmap>& kept() {
    // A plain static would destroy its pixmaps at exit, when the application object is already
    // gone, which Qt does not allow.
    static auto* cache = new QHash<QString, QPixmap>;
    return *cache;
}

}  // namespace

QString PictureKey::id() const {
    // A 32 x 16 drawing of a.svg at a ratio of 1.5, not stretched, reads "a.svg:32x16:1.5:0". Each
    // of these fields changes the rendered image, so a field added to the key belongs in here too.
    return QStringLiteral("%1:%2x%3:%4:%5")
        .arg(QString::fromStdString(resource))
        .arg(size.width())
        .arg(size.height())
        .arg(dpr)
        .arg(stretch ? 1 : 0);
}

QImage renderPicture(const PictureKey& key) {
    QSvgRenderer svg(svgWithBoldFace(QStringLiteral(":/resources/") + QString::fromStdString(key.resource)));
    if (!svg.isValid() || key.size.isEmpty()) return {};
    QImage image(key.size * key.dpr, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set before the painter opens, the drawing below counts in device-independent
    // pixels. The fill is needed because a new QImage holds uninitialised memory.
    image.setDevicePixelRatio(key.dpr);
    image.fill(Qt::transparent);
    QPainter q(&image);
    q.setRenderHint(QPainter::Antialiasing);
    q.setRenderHint(QPainter::TextAntialiasing);
    if (key.stretch) {
        svg.render(&q, QRectF(QPointF(0, 0), QSizeF(key.size)));
    } else {
        svg.render(&q, QRectF(QPointF(0, 0), svg.defaultSize()));
    }
    // The painter has to let go of the image before it is returned.
    q.end();
    return image;
}

QPixmap picture(const PictureKey& key) {
    const QString id = key.id();
    auto it = kept().constFind(id);
    if (it != kept().constEnd()) return *it;
    const QImage image = renderPicture(key);
    // A failed drawing is not stored, so the next call tries it again.
    if (image.isNull()) return {};
    const QPixmap pix = QPixmap::fromImage(image);
    kept().insert(id, pix);
    return pix;
}

bool pictureKept(const PictureKey& key) { return kept().contains(key.id()); }

struct PicturesAhead::Worker {
    QObject inbox;  // lives on the GUI thread: the drawings arrive here
    QThread* thread = nullptr;
};

PicturesAhead::PicturesAhead(std::vector<PictureKey> keys, std::function<void()> done)
    : worker_(std::make_unique<Worker>()) {
    QObject* inbox = &worker_->inbox;
    worker_->thread = QThread::create([keys = std::move(keys), done = std::move(done), inbox] {
        for (const PictureKey& key : keys) {
            if (QThread::currentThread()->isInterruptionRequested()) return;
            QImage image = renderPicture(key);
            if (image.isNull()) continue;
            // A QPixmap belongs to the GUI thread, so the worker posts a QImage and the conversion
            // runs at the inbox. That also keeps the worker away from kept(), which has no lock.
            QMetaObject::invokeMethod(
                inbox,
                [id = key.id(), image = std::move(image)] {
                    if (!kept().contains(id)) kept().insert(id, QPixmap::fromImage(image));
                },
                Qt::QueuedConnection);
        }
        // Queued to the same inbox behind the drawings, so it runs after they are stored. An
        // interrupted worker returns above and does not get here.
        if (done) QMetaObject::invokeMethod(inbox, done, Qt::QueuedConnection);
    });
    worker_->thread->start(QThread::LowPriority);
}

PicturesAhead::~PicturesAhead() {
    // The worker posts to the inbox: it ends before the inbox goes.
    worker_->thread->requestInterruption();
    worker_->thread->wait();
    delete worker_->thread;
}

}  // namespace zel

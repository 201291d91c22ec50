// SPDX-License-Identifier: GPL-3.0-or-later
// Drawings of the stored SVG pictures: each rendered once per size and kept
// for the process, either when first painted or ahead on a worker thread.
#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zel {

// One drawing: a resource under resources/ at a size in device-independent
// pixels, stretched to fill it or at the drawing's own size.
struct PictureKey {
    std::string resource;
    QSize size;
    qreal dpr = 1;
    bool stretch = false;
    QString id() const;
};

// The drawing on a transparent ground; null when the resource is no valid
// SVG. Safe on any thread.
QImage renderPicture(const PictureKey& key);

// The kept drawing, rendered now when not kept yet (GUI thread only).
QPixmap picture(const PictureKey& key);
bool pictureKept(const PictureKey& key);

// Renders drawings on a worker thread and keeps them as they come in (one
// the GUI thread kept meanwhile stays as it is); done() runs on the GUI
// thread after the last. Destroying it stops the worker after the drawing
// in hand.
class PicturesAhead {
public:
    PicturesAhead(std::vector<PictureKey> keys, std::function<void()> done);
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace zel

// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every window once where nobody sees it, after the program's first
// paint, so that each window's first opening finds its pictures and glyphs
// ready: the SVG pictures on a worker thread, then the windows on the GUI
// thread, one per turn of the event loop. Changes nothing in the model and
// nothing on the screen.
#pragma once
#include <QFont>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "app/model.h"

namespace zel {

class QtView;
class PicturesAhead;

class PaintAhead : public QObject {
public:
    PaintAhead(Program& program, QtView& view);
    ~PaintAhead() override;

    bool done() const { return done_; }
    std::function<void()> onBegun;  // once, when the worker has started on the pictures
    std::function<void()> onDone;   // once, when every window is drawn
    // GUI-thread time spent on the windows, in all and in the longest turn.
    double busyMs() const { return busyMs_; }
    double longestTurnMs() const { return longestMs_; }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void begin();
    void paintNext();

    Program& program_;
    QtView& view_;
    std::unique_ptr<PicturesAhead> pictures_;
    size_t next_ = 0;
    bool started_ = false;
    bool done_ = false;
    double busyMs_ = 0, longestMs_ = 0;
    // The fonts drawn with: held, their engines and the glyphs rasterised in
    // them stay cached for the process.
    std::vector<QFont> fonts_;
};

}  // namespace zel

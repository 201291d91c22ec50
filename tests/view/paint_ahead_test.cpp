// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing ahead, on the offscreen platform: after the start window's first
// paint every window is drawn once unseen, and nothing else changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/model.h"
#include "app/view/paint_ahead.h"
#include "app/view/picture_cache.h"
#include "app/view/qtview.h"
#include "app/view/widgets.h"
#include "tests/view/application.h"

namespace zel {
namespace {

class PaintAheadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureTestApplication(); }

    // Runs the event loop until done() or 20 s have passed.
    static bool runUntil(const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    // Every window's state and every control's text, visibility and enabling.
    std::vector<std::string> modelState() const {
        std::vector<std::string> out;
        for (const auto& w : program.windows()) {
            out.push_back(w->name() + " " + std::to_string(static_cast<int>(w->state())));
            for (Control* c : w->controls())
                out.push_back(c->name() + "=" + c->peekText() + (c->peekVisible() ? " v" : " -") +
                              (c->peekEnabled() ? "e" : "-"));
        }
        return out;
    }

    // Top-level windows of the view that exist now, by name.
    static std::vector<std::string> windowWidgets() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<std::string> names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TopWidget*>(w)) names.push_back(w->objectName().toStdString());
        return names;
    }

    Program program;
    QtView view{program};
};

TEST_F(PaintAheadTest, DrawsEveryWindowUnseenAfterTheFirstPaintAndChangesNothing) {
    view.onEnded = [] {};
    PaintAhead ahead(program, view);
    int dones = 0;
    ahead.onDone = [&] { ++dones; };
    program.start();
    const std::vector<std::string> before = modelState();
    EXPECT_FALSE(ahead.done());  // nothing before the start window is painted
    ASSERT_TRUE(runUntil([&] { return ahead.done(); }));
    EXPECT_EQ(dones, 1);
    EXPECT_GT(ahead.busyMs(), 0);
    EXPECT_EQ(modelState(), before);
    EXPECT_EQ(windowWidgets(), std::vector<std::string>{"ks"});
    for (const auto& w : program.windows()) {
        if (w->name() != "ks") {
            EXPECT_EQ(view.topLevel(*w), nullptr) << w->name();
        }
    }
    EXPECT_TRUE(pictureKept(PictureKey{"loop-hlzs.svg", QSize(360, 312), 1, false}));
}

TEST_F(PaintAheadTest, AWindowOpenMeanwhileKeepsItsWidgets) {
    view.onEnded = [] {};
    PaintAhead ahead(program, view);
    program.start();
    Window& help = program.window("帮助1");
    help.open();
    QWidget* shown = view.topLevel(help);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(view.buildUnshown(help), nullptr);
    ASSERT_TRUE(runUntil([&] { return ahead.done(); }));
    EXPECT_EQ(view.topLevel(help), shown);
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(PaintAheadTest, StopsCleanlyWhenDestroyedMidway) {
    view.onEnded = [] {};
    {
        PaintAhead ahead(program, view);
        bool begun = false;
        ahead.onBegun = [&] { begun = true; };
        program.start();
        QElapsedTimer t;
        t.start();
        while (!begun && t.elapsed() < 20000) QCoreApplication::processEvents();
        ASSERT_TRUE(begun);
        ASSERT_FALSE(ahead.done());  // the worker is drawing the pictures
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(windowWidgets(), std::vector<std::string>{"ks"});
}

// The worker's drawings are the ones the GUI thread draws, pixel for pixel.
TEST_F(PaintAheadTest, PicturesFromTheWorkerMatchTheGuiThreads) {
    // Sizes no window uses: drawn here first.
    const std::vector<PictureKey> keys = {
        {"loop-zs2.svg", QSize(361, 209), 1, false},       // Chinese and Latin text
        {"pfc-upper.svg", QSize(501, 301), 1, false},      // circuit with labels
        {"huanlu-circuit.svg", QSize(301, 123), 1, true},  // stretched
    };
    for (const PictureKey& key : keys) ASSERT_FALSE(pictureKept(key)) << key.resource;
    bool done = false;
    {
        PicturesAhead ahead(keys, [&] { done = true; });
        ASSERT_TRUE(runUntil([&] { return done; }));
    }
    for (const PictureKey& key : keys) {
        ASSERT_TRUE(pictureKept(key)) << key.resource;
        const QImage ahead = picture(key).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage here = renderPicture(key);
        ASSERT_FALSE(here.isNull()) << key.resource;
        EXPECT_TRUE(ahead == here) << key.resource;
    }
}

}  // namespace
}  // namespace zel

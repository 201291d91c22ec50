// SPDX-License-Identifier: GPL-3.0-or-later
// Window lifetime rules on a small fixture window.
#include <gtest/gtest.h>

#include "app/model.h"

using namespace zel;

namespace {

// Opens, hides, closes and reloads small fixture windows and checks which texts survive and how
// often the load step runs. Controls are driven through Program, as a user would, or set directly
// from handlers, and peekText and state then show the outcome. This counter goes up on each run of
// Fixture's load step; SetUp resets it, as it outlives the single test.
int loads = 0;

class Fixture : public Window {
public:
    explicit Fixture(Program& p) : Window(p, "fixture", "fixture", 3000, 2000) {
        // The write after close is deliberate: touching a text of the closed window loads it
        // again, hidden.
        Command1.onClick = [this] {
            close();
            Text2.setText("written after close");
        };
        Option2.onClick = [this] { Text2.setText("option 2"); };
    }
    TextBox Text1{this, "Text1", {0, 0, 900, 300}, "design"};
    TextBox Text2{this, "Text2", {0, 400, 900, 300}, ""};
    Button Command1{this, "Command1", {0, 800, 900, 300}, "close"};
    Option Option1{this, "Option1", {0, 1200, 900, 300}, "a"};
    Option Option2{this, "Option2", {0, 1500, 900, 300}, "b"};

protected:
    void onLoad() override {
        ++loads;
        Text2.setText("loaded");
        // Set during load, so an opened window starts with Option1 chosen.
        Option1.setValue(true);
    }
};
ZEL_WINDOW(Fixture, "fixture");

class WindowRules : public ::testing::Test {
protected:
    void SetUp() override {
        loads = 0;
        program.start();
    }
    Program program;
    Fixture& w() { return static_cast<Fixture&>(program.window("fixture")); }
};

TEST_F(WindowRules, OpeningAVisibleWindowKeepsTypedTextsAndRunsNoLoad) {
    w().open();
    program.type(w().Text1, "typed");
    w().open();
    EXPECT_EQ(w().Text1.peekText(), "typed");
    EXPECT_EQ(loads, 1);
}

TEST_F(WindowRules, HideKeepsTextsCloseDiscardsThem) {
    w().open();
    program.type(w().Text1, "typed");
    w().hide();
    EXPECT_EQ(w().state(), WindowState::Hidden);
    w().open();
    EXPECT_EQ(w().Text1.peekText(), "typed");
    w().close();
    EXPECT_EQ(w().state(), WindowState::NotLoaded);
    w().open();
    EXPECT_EQ(w().Text1.peekText(), "design");
    // One load for the first open and one for the open after close; hiding and reopening adds
    // none.
    EXPECT_EQ(loads, 2);
}

TEST_F(WindowRules, ReadingAClosedWindowLoadsItHiddenWithItsLoadStep) {
    // text loads a closed window, while peekText is used in these tests to look at a box
    // afterwards.
    EXPECT_EQ(w().Text2.text(), "loaded");
    EXPECT_EQ(w().state(), WindowState::Hidden);
    EXPECT_EQ(loads, 1);
    w().open();
    EXPECT_EQ(loads, 1);
}

TEST_F(WindowRules, AHandlerClosingItsOwnWindowAndWritingReloadsItHidden) {
    w().open();
    program.type(w().Text1, "typed");
    program.click(w().Command1);
    EXPECT_EQ(w().state(), WindowState::Hidden);
    // Closing dropped "typed", and the reload brought back the design text before the handler's
    // write went in.
    EXPECT_EQ(w().Text1.peekText(), "design");
    EXPECT_EQ(w().Text2.peekText(), "written after close");
    EXPECT_EQ(loads, 2);
    w().open();
    EXPECT_EQ(loads, 2);
}

TEST_F(WindowRules, OptionsFormOneGroupAndRunTheirHandlerWhenSetFromCode) {
    w().open();
    EXPECT_TRUE(w().Option1.peekValue());
    program.click(w().Option2);
    EXPECT_FALSE(w().Option1.peekValue());
    EXPECT_TRUE(w().Option2.peekValue());
    EXPECT_EQ(w().Text2.peekText(), "option 2");
}

TEST_F(WindowRules, ClosingWithNoWindowLeftVisibleEndsTheProgram) {
    w().open();
    // The fixture is still visible at this point, so the program goes on.
    program.closeBox(program.window("ks"));
    EXPECT_FALSE(program.ended());
    program.closeBox(w());
    EXPECT_TRUE(program.ended());
}

}  // namespace

namespace {

class FaultyLoad : public Window {
public:
    explicit FaultyLoad(Program& p) : Window(p, "faultyload", "faulty", 3000, 2000) {}
    TextBox Text1{this, "Text1", {0, 0, 900, 300}, "0"};
    TextBox Text2{this, "Text2", {0, 400, 900, 300}, ""};
    TextBox Text3{this, "Text3", {0, 800, 900, 300}, ""};

protected:
    void onLoad() override {
        // Completes before the fault, so its result "2" stays in the box.
        put(Text2, Num(1) + 1);
        // Text1 holds "0": the division faults and Text3 keeps its empty text.
        put(Text3, Num(1) / In{Text1});
    }
};
ZEL_WINDOW(FaultyLoad, "faultyload");

TEST(LoadFault, EndsTheLoadStepButTheWindowStillOpens) {
    Program program;
    program.start();
    auto& w = static_cast<FaultyLoad&>(program.window("faultyload"));
    w.open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Text2.peekText(), "2");
    EXPECT_EQ(w.Text3.peekText(), "");
    FaultRecord f;
    ASSERT_TRUE(program.takeFault(&f));
    EXPECT_EQ(f.kind, FaultKind::DivideByZero);
    EXPECT_EQ(f.window, &w);
    // No control's handler was running, so only the window is recorded.
    EXPECT_EQ(f.where, nullptr);
    EXPECT_EQ(f.output, &w.Text3);
    // Holds the reads of the failed computation, here the divisor's box.
    ASSERT_EQ(f.reads.size(), 1u);
    EXPECT_EQ(f.reads[0].box, &w.Text1);
}

}  // namespace

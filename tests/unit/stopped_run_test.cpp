// SPDX-License-Identifier: GPL-3.0-or-later
// A handler that stops at a fault: what it still writes, what it marks, what it leaves undone.
#include <gtest/gtest.h>

#include "app/model.h"

using namespace zel;

namespace {

class StopFixture : public Window {
public:
    explicit StopFixture(Program& p) : Window(p, "stopfixture", "stop", 6000, 3000) {
        Command1.onClick = [this] {
            put(Text2, In{Text1} * 2);
            put(Text3, Num(1) / In{Text1});
            put(Text4, R(Text2) + 1);
            Text5.setText("无极点");
            run(moves({{Open, "stopother"}}));
            put(Text6, R(Text2));
        };
        Command2.onClick = [this] { put(Text4, 7); };
    }
    TextBox Text1{this, "Text1", {0, 0, 900, 300}, "1"};
    TextBox Text2{this, "Text2", {0, 400, 900, 300}};
    TextBox Text3{this, "Text3", {0, 800, 900, 300}};
    TextBox Text4{this, "Text4", {0, 1200, 900, 300}};
    TextBox Text5{this, "Text5", {0, 1600, 900, 300}};
    TextBox Text6{this, "Text6", {0, 2000, 900, 300}};
    Button Command1{this, "Command1", {1200, 0, 900, 300}, "计算"};
    Button Command2{this, "Command2", {1200, 400, 900, 300}, "计算"};
};
ZEL_WINDOW(StopFixture, "stopfixture");

// Its load step stops at a fault after its first result while divisor is 0.
class StopOther : public Window {
public:
    explicit StopOther(Program& p) : Window(p, "stopother", "other", 3000, 1000) {}
    double divisor = 1;
    TextBox Text1{this, "Text1", {0, 0, 900, 300}, "0"};
    TextBox Text2{this, "Text2", {0, 400, 900, 300}, "a"};
    TextBox Text3{this, "Text3", {0, 800, 900, 300}, "b"};

protected:
    void onLoad() override {
        put(Text2, In{Text1} + 1);
        put(Text3, Num(1) / divisor);
    }
};
ZEL_WINDOW(StopOther, "stopother");

class StoppedRun : public ::testing::Test {
protected:
    void SetUp() override {
        program.start();
        w = &static_cast<StopFixture&>(program.window("stopfixture"));
        w->open();
        program.click(w->Command1);  // a full run
        EXPECT_FALSE(program.takeFault());
        program.window("stopother").close();
    }
    Program program;
    StopFixture* w = nullptr;
};

TEST_F(StoppedRun, MarksWhatItWouldStillWriteAndDoesNothingElse) {
    w->Text1.setText("0");
    program.click(w->Command1);
    FaultRecord f;
    ASSERT_TRUE(program.takeFault(&f));
    EXPECT_EQ(f.output, &w->Text3);
    EXPECT_EQ(f.where, &w->Command1);
    EXPECT_EQ(w->Text2.peekText(), "0");
    EXPECT_FALSE(w->Text2.peekStale());
    // The failed one, the later result and the later direct write keep their texts, marked.
    for (TextBox* b : {&w->Text3, &w->Text4, &w->Text5}) EXPECT_TRUE(b->peekStale()) << b->name();
    EXPECT_EQ(w->Text3.peekText(), "1");
    EXPECT_EQ(w->Text4.peekText(), "3");
    // The handler ends at its first other effect: the window is not opened, nothing after it runs.
    EXPECT_FALSE(program.window("stopother").loaded());
    EXPECT_FALSE(w->Text6.peekStale());
    // The results written before the fault go with the record, for the notice.
    ASSERT_EQ(f.earlier.size(), 1u);
    EXPECT_EQ(f.earlier[0].box, &w->Text2);
    ASSERT_NE(f.earlierResult(&w->Text2), nullptr);
    EXPECT_EQ(f.earlierResult(&w->Text3), nullptr);

    // Another handler's write takes one mark away; closing the window takes them all.
    program.click(w->Command2);
    EXPECT_FALSE(w->Text4.peekStale());
    EXPECT_TRUE(w->Text5.peekStale());
    w->close();
    w->open();
    EXPECT_FALSE(w->Text5.peekStale());
}

TEST_F(StoppedRun, ALoadStepStopsAloneAndMarksItsOwnBoxes) {
    // The load step of stopother stops; the handler that opened it goes on.
    auto& other = static_cast<StopOther&>(program.window("stopother"));
    other.divisor = 0;
    w->Text6.setText("x");
    program.click(w->Command1);
    FaultRecord f;
    ASSERT_TRUE(program.takeFault(&f));
    EXPECT_EQ(f.window, &other);
    EXPECT_EQ(f.where, nullptr);
    EXPECT_TRUE(other.isVisible());
    EXPECT_EQ(other.find("Text2")->peekText(), "1");
    EXPECT_TRUE(other.find("Text3")->peekStale());
    EXPECT_EQ(w->Text6.peekText(), "2");  // the opening handler ran to its end
    EXPECT_FALSE(w->Text6.peekStale());
}

TEST_F(StoppedRun, BlankBoxesAreNotMarked) {
    w->Text3.setText("  ");
    w->Text4.setText("");
    w->Text1.setText("0");
    program.click(w->Command1);
    ASSERT_TRUE(program.takeFault());
    EXPECT_FALSE(w->Text3.peekStale());
    EXPECT_FALSE(w->Text4.peekStale());
    EXPECT_TRUE(w->Text5.peekStale());
}

}  // namespace

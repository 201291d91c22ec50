// SPDX-License-Identifier: GPL-3.0-or-later
// Which result a fault stops at, which inputs its step read, and how a notice names them.
#include <gtest/gtest.h>

#include <map>

#include "app/model.h"
#include "app/notice.h"

using namespace zel;

namespace {

// Labels left of and above boxes, and a box that reads a box of a window that
// loads on the read.
class NoticeFixture : public Window {
public:
    explicit NoticeFixture(Program& p) : Window(p, "noticefixture", "notice", 9000, 4000) {
        Command1.onClick = [this] {
            put(Text3, In{Text1} + 1);
            put(Text4, In{Text1} / In{Text2} + R(Text3));
        };
        Command2.onClick = [this] {
            Num root = pow(In{Text5}, 0.5);
            put(Text3, root * R(*win("noticeother").find("Text1")));  // the read loads noticeother
        };
    }
    Label Label1{this, "Label1", {120, 150, 1200, 255}, "输入功率（W）："};
    TextBox Text1{this, "Text1", {1440, 120, 1200, 300}, "2"};
    Label Label2{this, "Label2", {120, 570, 1200, 255}, "效率"};
    TextBox Text2{this, "Text2", {1440, 540, 1200, 300}, "0"};
    Label Label3{this, "Label3", {3000, 150, 1200, 255}, "结果(A)"};
    TextBox Text3{this, "Text3", {4320, 120, 1200, 300}};
    Label Label4{this, "Label4", {6000, 1200, 1500, 255}, "商(mA)"};
    TextBox Text4{this, "Text4", {6000, 1500, 1500, 300}};
    TextBox Text5{this, "Text5", {4320, 540, 1200, 300}, "-4"};  // no label of its own
    Button Command1{this, "Command1", {120, 3000, 1095, 375}, "计算"};
    Button Command2{this, "Command2", {1440, 3000, 1095, 375}, "开方"};
};
ZEL_WINDOW(NoticeFixture, "noticefixture");

// Its load step reads and writes: a read that loads it keeps the outer step's reads.
class NoticeOther : public Window {
public:
    explicit NoticeOther(Program& p) : Window(p, "noticeother", "other", 3000, 1000) {}
    TextBox Text1{this, "Text1", {0, 0, 900, 300}, "5"};
    TextBox Text2{this, "Text2", {0, 400, 900, 300}};

protected:
    void onLoad() override { put(Text2, In{Text1} * 2); }
};
ZEL_WINDOW(NoticeOther, "noticeother");

class Notices : public ::testing::Test {
protected:
    void SetUp() override {
        program.start();
        w = &static_cast<NoticeFixture&>(program.window("noticefixture"));
        w->open();
    }
    Program program;
    NoticeFixture* w = nullptr;
};

TEST_F(Notices, FaultRecordsTheFailedResultAndTheReadsOfItsStepOnly) {
    program.click(w->Command1);
    FaultRecord f;
    ASSERT_TRUE(program.takeFault(&f));
    EXPECT_EQ(f.kind, FaultKind::DivideByZero);
    EXPECT_EQ(w->Text3.peekText(), "3");  // the step before the fault
    EXPECT_EQ(f.output, &w->Text4);
    // Text1 once, though read twice; the read-back of Text3.
    std::map<Control*, double> reads;
    for (const StepRead& r : f.reads) reads[r.box] = r.value;
    EXPECT_EQ(f.reads.size(), 3u);
    EXPECT_EQ(reads, (std::map<Control*, double>{{&w->Text1, 2}, {&w->Text2, 0}, {&w->Text3, 3}}));

    const FaultNotice n = faultNotice(f);
    EXPECT_EQ(n.text, "商 未能算出：除数为零（效率 读作 0）\n此项及其后的结果未算出，框中所留不是本次的结果");
    EXPECT_EQ(n.inputs, std::vector<Control*>{&w->Text2});
}

TEST_F(Notices, NoticesNameTheInputsThatExplainTheFault) {
    struct Case {
        const char* text1;
        const char* text2;
        const char* notice;
    };
    const Case cases[] = {
        {"1e999", "1", "结果 未能算出：溢出（输入功率 读作 超出范围的数）"},
        {"1e308", "1e-308", "商 未能算出：溢出（输入功率 读作 1E+308，效率 读作 1E-308，由此 结果 为 1E+308）"},
    };
    for (const Case& c : cases) {
        w->Text1.setText(c.text1);
        w->Text2.setText(c.text2);
        program.click(w->Command1);
        FaultRecord f;
        ASSERT_TRUE(program.takeFault(&f)) << c.text1;
        const std::string text = faultNotice(f).text;
        EXPECT_EQ(text.substr(0, text.find('\n')), c.notice);
    }
    // A negative root names the negative input; a box without a label goes by its name.
    program.click(w->Command2);
    FaultRecord f;
    ASSERT_TRUE(program.takeFault(&f));
    EXPECT_EQ(f.kind, FaultKind::NegativeRoot);
    EXPECT_EQ(f.output, &w->Text3);
    const std::string text = faultNotice(f).text;
    EXPECT_EQ(text.substr(0, text.find('\n')), "结果 未能算出：负数不能开方（Text5 读作 -4）");
    // The load step's own write did not end the step that loaded it.
    Window& other = program.window("noticeother");
    EXPECT_TRUE(other.loaded());
    EXPECT_EQ(other.find("Text2")->peekText(), "10");
    ASSERT_EQ(f.reads.size(), 2u);
    EXPECT_TRUE(f.reads[0].box == other.find("Text1") || f.reads[1].box == other.find("Text1"));
}

TEST(NoticeLabels, NearestLabelLeftInTheRowElseAbove) {
    Program program;
    struct Case {
        const char* window;
        const char* box;
        const char* label;
    };
    const Case cases[] = {
        {"noticefixture", "Text1", "输入功率"},  // unit and colon dropped
        {"noticefixture", "Text3", "结果"},      // its own column's label, not the nearer row's first
        {"noticefixture", "Text4", "商"},        // the label above it
        {"noticefixture", "Text5", "Text5"},     // none: its name
        {"反激变压器", "Text3", "效率"},
        {"反激变压器", "Text15", "初级电流平均值"},
        {"反激变压器", "Text2", "输出电压"},
        {"td", "Text3", "铜线电阻值"},
        {"diangq", "Text5", "圈数"},
    };
    for (const Case& c : cases) {
        Window& w = program.window(c.window);
        w.load();
        EXPECT_EQ(labelOf(*w.find(c.box)), c.label) << c.window << "." << c.box;
    }
}

}  // namespace

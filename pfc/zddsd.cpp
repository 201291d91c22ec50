// SPDX-License-Identifier: GPL-3.0-or-later
// Oscillator timing pages: the timing resistor and the timing capacitor.
#include "pfc/step_page.h"

namespace zel::pfc {
namespace {

// Computes the timing resistor and then the timing capacitor, the last two pages of the chain.
// zddsdz carries the actual Rvac from qkcfq and turns it into a resistor value. The user enters
// the actual resistor in Text5, which zddsdr copies as its own input. Both pages blank their
// output on loading, and the last button returns to the PFC window.
class TimingResistor : public StepPage {
public:
    explicit TimingResistor(Program& p) : StepPage(p, "zddsdz", "振荡定时电阻", 4335, 5235) {
        // A change in either source box while this page is loaded blanks Text3. With the default
        // of qkcfq, Rvac goes from the design text 620 to 601.
        steps(Command1, {{Write, "Text3", " "}, {Copy, "Text1", "gl.Text2"}, {Copy, "Text2", "qkcfq.Text3"}});
        route(Command3, {{Open, "dybch"}, {Hide, "zddsdz"}});  // "上一步"
        route(Command2, {{Hide, "zddsdz"}, {Open, "zddsdr"}});  // "下一步"
    }

    Label Label1{this, "Label1", {240, 240, 1800, 255}, "最低交流输入(V)"};
    CarriedBox Text1{this, "Text1", {2040, 240, 1575, 285}, "80"};
    Label Label2{this, "Label2", {240, 600, 1800, 255}, "Rvac（K）"};
    CarriedBox Text2{this, "Text2", {2040, 600, 1575, 285}, "620"};
    Button Command1{this, "Command1", {1560, 1020, 1095, 375}, "计算"};
    Label Label3{this, "Label3", {240, 1500, 1800, 255}, "定时电阻（K）"};
    TextBox Text3{this, "Text3", {2040, 1500, 1575, 285}};
    Prompt Label13{this, {240, 1920, 3975, 300}};
    Label Label5{this, "Label5", {240, 2340, 1800, 255}, "实际定时电阻（K）"};
    // This actual value, not the computed Text3, is what zddsdr carries on.
    TextBox Text5{this, "Text5", {2040, 2340, 1575, 285}, "3.3"};
    Button Command3{this, "Command3", {960, 2820, 1095, 375}, "上一步"};
    Button Command2{this, "Command2", {2400, 2820, 1095, 375}, "下一步"};
    FormulaHeading Label15{this, {240, 3360, 1455, 300}};
    Formula Image1{this, "Image1", {600, 3720, 2895, 930}, "定时电阻=\\frac{3.75}{2×Rvac}"};

private:
    void compute() override {
        In Rvac{Text2};
        // 1000 goes with Rvac in K and a result in K. 601 K gives 3.75 / 2 / 601 × 1000, about
        // 3.12, next to the default actual value of 3.3.
        put(Text3, Num(3.75) / 2 / Rvac * 1000);
    }
};
ZEL_WINDOW(TimingResistor, "zddsdz");

class TimingCapacitor : public StepPage {
public:
    explicit TimingCapacitor(Program& p) : StepPage(p, "zddsdr", "振荡定时电容", 5175, 5655) {
        // The design text 15 in Text2 gives way to the actual resistor, 3.3 by default. An edit of
        // that box on zddsdz is carried over at once and blanks Text3.
        steps(Command1, {{Write, "Text3", " "}, {Copy, "Text2", "zddsdz.Text5"}});
        route(Command3, {{Open, "zddsdz"}, {Hide, "zddsdr"}});  // "上一步"
        route(Command2, {{Hide, "zddsdr"}, {Open, "PFC"}});  // "结束"
    }

    Label Label1{this, "Label1", {240, 240, 1920, 255}, "开关频率(KHZ)"};
    CarriedBox Text1{this, "Text1", {2160, 240, 1335, 285}, "100"};  // no load fills it
    Label Label2{this, "Label2", {240, 600, 1920, 255}, "振荡定时电阻(K)"};
    CarriedBox Text2{this, "Text2", {2160, 600, 1335, 285}, "15"};
    Button Command1{this, "Command1", {1680, 1020, 1095, 375}, "计算"};
    Label Label3{this, "Label3", {240, 1500, 1920, 255}, "振荡定时电容(uF)"};
    TextBox Text3{this, "Text3", {2160, 1500, 1335, 285}};
    Prompt Label13{this, {240, 1920, 4335, 300}};
    Label Label4{this, "Label4", {240, 2340, 1920, 255}, "实际定时电容（uF）"};
    // The default matches the parallel pair named beside it: 2.2 + 0.68 = 2.88.
    TextBox Text4{this, "Text4", {2160, 2340, 1335, 285}, "2.88"};
    Label Label5{this, "Label5", {3600, 2370, 1455, 255}, "2.2并联0.68"};
    Button Command3{this, "Command3", {1200, 2820, 1095, 375}, "上一步"};
    Button Command2{this, "Command2", {2640, 2820, 1095, 375}, "结束"};
    FormulaHeading Label15{this, {240, 3360, 1455, 300}};
    Formula Image1{this, "Image1", {240, 3720, 4815, 930}, "振荡定时电容=\\frac{1}{开关频率×振荡定时电阻}"};

private:
    void compute() override {
        In fs{Text1}, RSET{Text2};
        // With 100 in Text1 and 3.3 in Text2 this gives 1000 / 100 / 3.3, about 3.03. A larger
        // resistor gives a smaller capacitor in proportion.
        put(Text3, Num(1000) / fs / RSET);
    }
};
ZEL_WINDOW(TimingCapacitor, "zddsdr");

}  // namespace
}  // namespace zel::pfc

// SPDX-License-Identifier: GPL-3.0-or-later
// Multiplier pages: the input resistor Rvac and the bias resistor Rb1.
#include "pfc/step_page.h"

namespace zel::pfc {
namespace {

// Computes two resistors on two linked pages. On qkcfq the highest input voltage from gl gives
// Rvac, and the user enters a practicable value in Text3. fxxpz copies that actual value, not the
// computed one, and takes a quarter of it as Rb1. On both pages loading blanks the output and
// copies the input, and the button runs compute.
class MultiplierInput : public StepPage {
public:
    explicit MultiplierInput(Program& p) : StepPage(p, "qkcfq", "前馈乘法器", 4695, 4365) {
        steps(Command1, {{Write, "Text2", " "}, {Copy, "Text1", "gl.Text11"}});
        route(Command3, {{Load, "qkcf"}, {Open, "qkcf"}, {Hide, "qkcfq"}});  // "上一步"
        route(Command2, {{Hide, "qkcfq"}, {Open, "fxxpz"}});  // "下一步"
    }

    Label Label1{this, "Label1", {240, 240, 1800, 255}, "最高交流输入(V)"};
    CarriedBox Text1{this, "Text1", {2040, 240, 1575, 285}, "260"};
    Button Command1{this, "Command1", {1680, 600, 1095, 375}, "计算"};
    Label Label2{this, "Label2", {240, 1080, 1800, 255}, "Rvac(K)"};
    TextBox Text2{this, "Text2", {2040, 1080, 1575, 285}};
    Prompt Label13{this, {240, 1500, 4335, 300}};
    Label Label3{this, "Label3", {240, 1920, 1800, 255}, "实际可行Rvac(K)"};
    // Feeds both fxxpz and zddsdz, so an edit here blanks their outputs if they are loaded. The
    // default is the series pair named beside it, 510 + 91 = 601.
    TextBox Text3{this, "Text3", {2040, 1920, 1095, 285}, "601"};
    Label Label4{this, "Label4", {3240, 1950, 855, 255}, "510串91"};
    Button Command3{this, "Command3", {1080, 2400, 1095, 375}, "上一步"};
    Button Command2{this, "Command2", {2520, 2400, 1095, 375}, "下一步"};
    FormulaHeading Label15{this, {240, 2940, 1455, 300}};
    Formula Image1{this, "Image1", {360, 3300, 3915, 930}, "Rvac=\\frac{2^0.5×最高交流输入}{600}"};

private:
    void compute() override {
        In Vmax{Text1};
        // 1.4 stands for the 2^0.5 of the formula, and 1000 turns ohms into K. 260 V gives 364000
        // / 600, about 606.7 K.
        put(Text2, Vmax * 1.4 * 1000 / 600);
    }
};
ZEL_WINDOW(MultiplierInput, "qkcfq");

class NonlinearBias : public StepPage {
public:
    explicit NonlinearBias(Program& p) : StepPage(p, "fxxpz", "非线性偏置", 4170, 3540) {
        // The design text 620 in Text1 lasts until this copy runs; with the default of qkcfq it
        // becomes 601.
        steps(Command1, {{Write, "Text2", " "}, {Copy, "Text1", "qkcfq.Text3"}});
        route(Command3, {{Hide, "fxxpz"}, {Open, "qkcfq"}});  // "上一步"
        route(Command2, {{Hide, "fxxpz"}, {Open, "dlbch"}});  // "下一步"
    }

    Label Label1{this, "Label1", {240, 240, 1320, 255}, "Rvac(K)"};
    CarriedBox Text1{this, "Text1", {1560, 240, 1575, 285}, "620"};
    Button Command1{this, "Command1", {1560, 600, 1095, 375}, "计算"};
    Label Label2{this, "Label2", {240, 1080, 1320, 255}, "Rb1(K)"};
    TextBox Text2{this, "Text2", {1560, 1080, 1575, 285}};
    Button Command3{this, "Command3", {840, 1560, 1095, 375}, "上一步"};
    Button Command2{this, "Command2", {2280, 1560, 1095, 375}, "下一步"};
    FormulaHeading Label15{this, {240, 2100, 1455, 300}};
    Formula Image1{this, "Image1", {600, 2520, 2820, 465}, "Rb1=0.25×Rvac"};

private:
    void compute() override {
        In Rvac{Text1};
        // The carried 601 K gives 150.25 K.
        put(Text2, Rvac * 0.25);
    }
};
ZEL_WINDOW(NonlinearBias, "fxxpz");

}  // namespace
}  // namespace zel::pfc

// SPDX-License-Identifier: GPL-3.0-or-later
// Resistance of copper at 20 ℃ (17 mΩ·mm²/m) and the drop across it: round
// wires in parallel and copper strip.
#include "power/calc.h"

namespace zel {
namespace {

// Resistance in mΩ of length L over the cross-section of n conductors,
// then the drop in V at current I, from the displayed resistance.
void resistanceAndDrop(Window& w, Control& resistance, Control& drop, In L, Num area, In n, In I) {
    // 17 mΩ·mm²/m times metres over mm² leaves mΩ, and dividing by n puts the conductors in
    // parallel. One metre of five 0.321536 mm² strands gives 17 / 0.321536 / 5, about 10.57 mΩ.
    w.put(resistance, L * 17 / area / n);
    // R() reads the resistance box just written, so this line has to stay second; otherwise it
    // would work from an earlier text. Amperes times mΩ are mV, hence the 1000: 10 A through 10.57
    // mΩ drop about 0.106 V.
    w.put(drop, I * Window::R(resistance) / 1000);
}

// One click fills four boxes in a chain: strand area, resistance, drop, total area. Later steps
// take the earlier figures from the boxes and not from variables, so the order inside compute() is
// part of the calculation.
class CopperWire : public PlainCalc {
public:
    explicit CopperWire(Program& p)
        : PlainCalc(p, "tx", "20℃时铜的电阻计算", 7290, 5565) {
        Label5.font = song(10.5);
        formulaHeading(Label10);
        Image2.formula = "铜线电压阻降=通过电流*铜线电阻值\\\\总根铜线面积=单根铜线面积*并绕根数";
        Image1.formula = "铜线电阻值=\\frac{17*铜线长度}{单根铜线面积*并绕根数}";
        Image2.formulaPt = 9;
        Image1.formulaPt = 9;
        Command1.onClick = [this] { compute(); };
        outputs({{Write, "Text2", " "}, {Write, "Text3", " "}, {Write, "Text7", " "}, {Write, "Text8", " "}});
        // outputs() without arguments hands on the list registered just above, so the registration
        // must come first.
        route(Command2, closeThenEmpty(outputs()));
    }

    Label Label5{this, "Label5", {240, 240, 2655, 255}, "在20℃时铜的电阻计算"};
    Label Label1{this, "Label1", {360, 960, 1575, 255}, "铜线长度（m）"};
    TextBox Text1{this, "Text1", {2040, 840, 1575, 375}, "1"};
    Label Label4{this, "Label4", {3720, 960, 1680, 255}, "单根铜线面积(mm2)"};
    TextBox Text2{this, "Text2", {5400, 840, 1575, 375}, " "};
    Label Label2{this, "Label2", {360, 1440, 1575, 255}, "铜线直径(mm)"};
    TextBox Text4{this, "Text4", {2040, 1320, 1575, 375}, "0.64"};
    Label Label9{this, "Label9", {3720, 1440, 1680, 255}, "总根铜线面积(mm2)"};
    TextBox Text8{this, "Text8", {5400, 1320, 1575, 375}, " "};
    Label Label6{this, "Label6", {360, 1920, 1575, 255}, "并绕根数"};
    TextBox Text5{this, "Text5", {2040, 1800, 1575, 375}, "5"};
    Label Label3{this, "Label3", {3720, 1920, 1680, 255}, "铜线电阻值(mΩ)"};
    TextBox Text3{this, "Text3", {5400, 1800, 1575, 375}, " "};
    Label Label7{this, "Label7", {360, 2400, 1575, 255}, "通过电流(A)"};
    TextBox Text6{this, "Text6", {2040, 2280, 1575, 375}, "10"};
    Label Label8{this, "Label8", {3720, 2400, 1680, 255}, "铜线电压降（V）"};
    TextBox Text7{this, "Text7", {5400, 2280, 1575, 375}, " "};
    Button Command1{this, "Command1", {2520, 2880, 1095, 375}, "铜线计算"};
    Button Command2{this, "Command2", {4320, 2880, 1095, 375}, "返回"};
    Label Label10{this, "Label10", {360, 3600, 1335, 255}, "所用公式:"};
    // Wider than the window: the edge cuts only its blank right part.
    Picture Image2{this, "Image2", {960, 3960, 8310, 630}};
    Picture Image1{this, "Image1", {1440, 4440, 4155, 780}};

private:
    void compute() {
        In L{Text1}, d{Text4}, n{Text5}, I{Text6};
        // π(d/2)² with π as 3.14: a diameter of 0.64 mm gives 0.32 × 0.32 × 3.14 = 0.321536 mm².
        // It is written first because both statements below read Text2 back.
        put(Text2, d * 0.5 * 0.5 * d * 3.14);
        resistanceAndDrop(*this, Text3, Text7, L, R(Text2), n, I);
        // Five strands of 0.321536 mm² make 1.60768 mm². Nothing in this class reads Text8 back.
        put(Text8, R(Text2) * n);
    }
};
ZEL_WINDOW(CopperWire, "tx");

// Text8 is an input here, whereas CopperWire computes it. That is why it is absent from this
// window's outputs() list: emptying it would lose the area the user entered.
class CopperStrip : public PlainCalc {
public:
    explicit CopperStrip(Program& p) : PlainCalc(p, "td", "铜带电阻计算", 7335, 3600) {
        Label5.font = song(10.5);
        formulaHeading(Label10);
        Image1.formula = "铜线电阻值=\\frac{17*铜带长度}{总根铜线面积*并绕层数}";
        Command1.onClick = [this] { compute(); };
        outputs({{Write, "Text3", ""}, {Write, "Text7", ""}});
        route(Command2, closeThenEmpty(outputs()));
    }

    Label Label5{this, "Label5", {240, 240, 2655, 255}, "在20℃时铜的电阻计算"};
    Label Label1{this, "Label1", {360, 720, 1575, 255}, "铜带长度（m）"};
    TextBox Text1{this, "Text1", {2040, 600, 1575, 375}, "10"};
    Label Label3{this, "Label3", {3720, 720, 1680, 255}, "铜线电阻值(mΩ)"};
    TextBox Text3{this, "Text3", {5400, 600, 1695, 375}};
    Label Label6{this, "Label6", {360, 1200, 1575, 255}, "并绕层数"};
    TextBox Text5{this, "Text5", {2040, 1080, 1575, 375}, "1"};
    Label Label8{this, "Label8", {3720, 1200, 1680, 255}, "铜线电压降（V）"};
    TextBox Text7{this, "Text7", {5400, 1080, 1695, 375}};
    Label Label7{this, "Label7", {360, 1680, 1575, 255}, "通过电流(A)"};
    TextBox Text6{this, "Text6", {2040, 1560, 1575, 375}, "2"};
    Button Command1{this, "Command1", {4200, 1560, 1095, 375}, "铜带计算"};
    Button Command2{this, "Command2", {5760, 1560, 1095, 375}, "返回"};
    Label Label9{this, "Label9", {360, 2160, 1680, 255}, "总根铜线面积(mm2)"};
    TextBox Text8{this, "Text8", {2040, 2040, 1575, 375}, "0.5"};
    Label Label10{this, "Label10", {240, 2520, 1335, 255}, "所用公式:"};
    Picture Image1{this, "Image1", {1560, 2760, 4155, 780}};

private:
    void compute() {
        In L{Text1}, n{Text5}, I{Text6}, A{Text8};
        // Ten metres at 0.5 mm² in one layer give 340 mΩ, and 2 A then drop 0.68 V. A second layer
        // would halve both.
        resistanceAndDrop(*this, Text3, Text7, L, A, n, I);
    }
};
ZEL_WINDOW(CopperStrip, "td");

}  // namespace
}  // namespace zel

// SPDX-License-Identifier: GPL-3.0-or-later
// Capacitor calculators: input bulk capacitor and output filter capacitor.
#include "power/calc.h"

namespace zel {
namespace {

// Computes one result: Command1 runs compute(), which fills Text7 from the six input boxes, while
// loading the window or pressing Command2 writes the emptying text back. The constructor body runs
// after all member controls are built, so it can set fonts and handlers on controls declared
// further down.
class InputCapacitor : public PlainCalc {
public:
    explicit InputCapacitor(Program& p) : PlainCalc(p, "cin", "输入电容", 7335, 4410) {
        formulaHeading(Label8);
        Image1.formula =
            "整流滤电容波=\\frac{2*带载功率*(500/交流电网频率-整流桥响应时间)}"
            "{效率*(2*最低交流输入^{2}-最低直流输出^{2})}";
        Image1.formulaPt = 10.5;
        Command1.onClick = [this] { compute(); };
        // Has to come before the route line: closeThenEmpty copies the stored list, so a list set
        // later would leave Command2 with the Close move alone.
        outputs({{Write, "Text7", ""}});
        route(Command2, closeThenEmpty(outputs()));
    }

    Label Label1{this, "Label1", {240, 405, 1695, 255}, "交流电网频率(Hz)"};
    TextBox Text1{this, "Text1", {1980, 360, 1095, 300}, "50"};
    Label Label2{this, "Label2", {240, 885, 1695, 255}, "整流桥响应时间(mS)"};
    TextBox Text2{this, "Text2", {1980, 840, 1095, 300}, "3"};
    Label Label3{this, "Label3", {240, 1365, 1695, 255}, "带载功率(W)"};
    TextBox Text3{this, "Text3", {1980, 1320, 1095, 300}, "20"};
    Label Label4{this, "Label4", {3480, 405, 1455, 255}, "效率"};
    TextBox Text4{this, "Text4", {4980, 360, 1095, 300}, "0.8"};
    Label Label5{this, "Label5", {3480, 885, 1455, 255}, "最低交流输入(V)"};
    TextBox Text5{this, "Text5", {4980, 840, 1095, 300}, "85"};
    Label Label6{this, "Label6", {3480, 1365, 1455, 255}, "最低直流输出(V)"};
    TextBox Text6{this, "Text6", {4980, 1320, 1095, 300}, "90"};
    Button Command1{this, "Command1", {2400, 1800, 1095, 375}, "计算"};
    Button Command2{this, "Command2", {3840, 1800, 1095, 375}, "返回"};
    Label Label7{this, "Label7", {240, 2445, 1695, 255}, "整流滤电容波(uF)"};
    TextBox Text7{this, "Text7", {1980, 2400, 2415, 300}};
    Label Label8{this, "Label8", {240, 2940, 1215, 255}, "所用公式: "};
    // Wider than the window: only its blank right margin is cut off.
    Picture Image1{this, "Image1", {120, 3240, 7455, 1095}};

private:
    // Members are built in declaration order, so these stand below the text boxes they are tied
    // to.
    In fl{Text1}, t{Text2}, P{Text3}, eta{Text4}, Vac{Text5}, Vdc{Text6};

    void compute() {
        // 500 / fl is half a mains period in ms, and 1000 turns ms * W / V^2 into uF. With the
        // defaults, (10 - 3) * 40 * 1000 / 0.8 = 350000, divided by 2 * 85^2 - 90^2 = 6350, gives
        // about 55.1 uF. The divisor is positive only while the lowest DC output is below about
        // 1.414 times the lowest AC input.
        put(Text7, (500 / fl - t) * (P + P) * 1000 / eta / ((Vac * Vac + Vac * Vac) - Vdc * Vdc));
    }
};
ZEL_WINDOW(InputCapacitor, "cin");

// Gives two independent results, capacitance in Text6 and voltage rating in Text7; neither step
// uses the other's box, so their order is free.
class OutputCapacitor : public PlainCalc {
public:
    explicit OutputCapacitor(Program& p) : PlainCalc(p, "cout", "输出电容", 5910, 4920) {
        formulaHeading(Label9);
        Label8.font = song(10.5);
        Image1.formula = "所需容量=\\frac{输出电流*(1-最大占空比)}{开关频率*输出汶波}";
        Image1.formulaPt = 10.5;
        Command1.onClick = [this] { compute(); };
        // Lists both boxes that compute() writes; a box left out would be emptied neither on load
        // nor by Command2.
        outputs({{Write, "Text6", ""}, {Write, "Text7", ""}});
        route(Command2, closeThenEmpty(outputs()));
    }

    Label Label1{this, "Label1", {240, 405, 1335, 255}, "输出电流(A)"};
    TextBox Text1{this, "Text1", {1620, 360, 975, 300}, "2"};
    Label Label2{this, "Label2", {240, 885, 1335, 255}, "输出电压(V)"};
    TextBox Text2{this, "Text2", {1620, 840, 975, 300}, "12"};
    Label Label3{this, "Label3", {240, 1365, 1335, 255}, "最大占空比"};
    TextBox Text3{this, "Text3", {1620, 1320, 975, 300}, "0.4"};
    Label Label4{this, "Label4", {240, 1845, 1335, 255}, "开关频率(KHz)"};
    TextBox Text4{this, "Text4", {1620, 1800, 975, 300}, "100"};
    Label Label5{this, "Label5", {240, 2325, 1335, 255}, "输出纹波(mV)"};
    TextBox Text5{this, "Text5", {1620, 2280, 975, 300}, "100"};
    Label Label6{this, "Label6", {2760, 405, 1155, 255}, "所需容量(uF)"};
    TextBox Text6{this, "Text6", {3960, 360, 1875, 300}};
    Label Label7{this, "Label7", {2760, 885, 1155, 255}, "所需耐压(V)"};
    TextBox Text7{this, "Text7", {3960, 840, 1875, 300}};
    Button Command1{this, "Command1", {2880, 1440, 1095, 375}, "计算"};
    Button Command2{this, "Command2", {4320, 1440, 1095, 375}, "返回"};
    Label Label9{this, "Label9", {240, 2880, 1215, 255}, "所用公式:"};
    Label Label8{this, "Label8", {480, 3240, 2535, 255}, "所需耐压=1.8*输出电压"};
    Picture Image1{this, "Image1", {240, 3600, 5415, 1215}};

private:
    In I{Text1}, Vo{Text2}, D{Text3}, f{Text4}, dV{Text5};

    void compute() {
        put(Text6, (1 - D) * (I * 1000000) / f / dV);
        // The factor 1.8 is also spelled out in Label8, so change both together. 12 V gives 21.6
        // V.
        put(Text7, Vo * 1.8);
    }
};
ZEL_WINDOW(OutputCapacitor, "cout");

}  // namespace
}  // namespace zel

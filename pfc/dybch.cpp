// SPDX-License-Identifier: GPL-3.0-or-later
// Voltage-loop compensation page: ripple, gain, pole, feedback resistor and capacitor.
#include "pfc/step_page.h"

namespace zel::pfc {
namespace {

// Computes the voltage-loop parts from four figures carried over from gl and the divider resistor
// typed into Text5. Loading blanks the five outputs and copies the power, grid frequency, actual
// capacitance and output voltage. compute fills the outputs from top to bottom, because the ripple
// leads to the gain, the pole to the feedback resistor, and the gain to the feedback capacitor. A
// change in a carried text blanks the outputs again.
class VoltageLoop : public StepPage {
public:
    explicit VoltageLoop(Program& p) : StepPage(p, "dybch", "电压补偿环计算", 8295, 7920) {
        // Loading replaces the design texts of the carried boxes; with the defaults of gl, 150 W
        // becomes 250, 50 Hz becomes 60 and 250 uF becomes 450.
        steps(Command1, {{Write, "Text6", " "}, {Write, "Text7", " "}, {Write, "Text8", " "}, {Write, "Text9", " "},
                         {Write, "Text10", " "}, {Copy, "Text1", "gl.Text1"}, {Copy, "Text2", "gl.Text3"},
                         {Copy, "Text3", "gl.Text13"}, {Copy, "Text4", "gl.Text5"}});
        route(Command3, {{Hide, "dybch"}, {Open, "dlbch"}});  // "上一步"
        route(Command2, {{Hide, "dybch"}, {Open, "zddsdz"}});  // "下一步"
    }

    Label Label1{this, "Label1", {240, 240, 1800, 255}, "输出功率(W)"};
    CarriedBox Text1{this, "Text1", {2040, 240, 1575, 285}, "150"};
    Label Label6{this, "Label6", {3960, 240, 2160, 255}, "输出电压纹波(V)"};
    TextBox Text6{this, "Text6", {6120, 240, 1815, 285}};
    Label Label2{this, "Label2", {240, 720, 1800, 255}, "输入电网频率(Hz)"};
    CarriedBox Text2{this, "Text2", {2040, 720, 1575, 285}, "50"};
    Label Label7{this, "Label7", {3960, 720, 2160, 255}, "电压控制环增益(倍)"};
    TextBox Text7{this, "Text7", {6120, 720, 1815, 285}};
    Label Label3{this, "Label3", {240, 1200, 1800, 255}, "输出滤波电容(uF)"};
    CarriedBox Text3{this, "Text3", {2040, 1200, 1575, 285}, "250"};
    Label Label8{this, "Label8", {3960, 1200, 2160, 255}, "极点频率(Hz)"};
    TextBox Text8{this, "Text8", {6120, 1200, 1815, 285}};
    Label Label4{this, "Label4", {240, 1680, 1800, 255}, "输出电压(V)"};
    CarriedBox Text4{this, "Text4", {2040, 1680, 1575, 285}, "400"};
    Label Label9{this, "Label9", {3960, 1680, 2160, 255}, "反馈补偿电阻(K)"};
    TextBox Text9{this, "Text9", {6120, 1680, 1815, 285}};
    Label Label5{this, "Label5", {240, 2160, 1800, 255}, "分压电阻上端(K)"};
    TextBox Text5{this, "Text5", {2040, 2160, 1575, 285}, "91"};
    Label Label10{this, "Label10", {3960, 2160, 2160, 255}, "反馈补偿电容(uF)"};
    TextBox Text10{this, "Text10", {6120, 2160, 1815, 285}};
    Button Command1{this, "Command1", {1680, 2760, 1095, 375}, "计算"};
    Button Command3{this, "Command3", {3480, 2760, 1095, 375}, "上一步"};
    Button Command2{this, "Command2", {5280, 2760, 1095, 375}, "下一步"};
    FormulaHeading Label15{this, {240, 3480, 1455, 300}};
    Formula Image1{this, "Image1", {240, 3960, 6855, 930},
                   "输出电压纹波=\\frac{输出功率}{4∏×输入电网频率×输出滤波电容×输出电压}"};
    Formula Image2{this, "Image2", {240, 4680, 4155, 930}, "电压控制环增益=\\frac{4×0.015}{输出电压纹波}"};
    Formula Image3{this, "Image3", {240, 5400, 8040, 930},
                   "极点频率=（\\frac{输出功率}{4×分压电阻上端×450×输出电压×47×39.5}）^0.5"};
    Formula Image4{this, "Image4", {240, 6120, 4455, 930}, "反馈补偿电阻=\\frac{1}{2∏×极点频率×47}"};
    Formula Image5{this, "Image5", {240, 6840, 7335, 930},
                   "反馈补偿电容=\\frac{1}{4∏×输入电网频率×分压电阻上端×电压控制环增益}"};

private:
    void compute() override {
        In Po{Text1}, fl{Text2}, Co{Text3}, Vo{Text4}, Rup{Text5};
        // Dividing by 6.28 and then by 2 gives the 4∏ of the formula, and 1000000 allows for the
        // capacitance in uF. 250 W, 60 Hz, 450 uF and 400 V give about 1.84 V.
        put(Text6, Po / 6.28 / 2 / fl / Co / Vo * 1000000);
        // 0.06 is the 4×0.015 of the formula, so a ripple of 1.84 V gives a gain of about 0.0326.
        put(Text7, Num(0.06) / R(Text6));
        // q is the square of the pole frequency. For 250 W, 400 V and 91 K it is about 2055, which
        // puts about 45.3 Hz in Text8.
        Num q = viaText(Po / 4 * 1000000 / Vo / Rup / 1000 / 450 * 1000000000 / 47 / 39.5);
        put(Text8, pow(q, 0.5));
        // The 47 here is the same quantity as in q, so change both together. 45.3 Hz gives about
        // 74.7 K.
        put(Text9, Num(1) / 6.28 / R(Text8) * 1000000 / 47);
        // Depends on the gain in Text7; 60 Hz, 91 K and 0.0326 give about 0.448 uF.
        put(Text10, Num(1000000) / 6.28 / 2 / fl / 1000 / Rup / R(Text7));
    }
};
ZEL_WINDOW(VoltageLoop, "dybch");

}  // namespace
}  // namespace zel::pfc

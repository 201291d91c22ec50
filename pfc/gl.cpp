// SPDX-License-Identifier: GPL-3.0-or-later
// Power stage page: inductor currents, duty, inductance and capacitance.
#include "pfc/step_page.h"

namespace zel::pfc {
namespace {

// Sizes the power stage and supplies the inputs that later pages carry on. The user types the
// power, voltages and frequencies, and compute derives the peak current, ripple current, duty,
// inductance and capacitance in that order. The user then enters the parts really chosen in Text12
// and Text13. Pages such as xldz, dlbch and dybch copy those actual values and the typed inputs,
// not the computed ones.
class PowerStage : public StepPage {
public:
    explicit PowerStage(Program& p) : StepPage(p, "gl", "功率元件", 8040, 8145) {
        // These moves hold no Copy, so the page watches no source box, and opening it again leaves
        // earlier results standing.
        steps(Command8, {{Write, "Text6", " "}, {Write, "Text7", " "}, {Write, "Text8", " "}, {Write, "Text9", " "},
                         {Write, "Text10", " "}});
        route(Command2, {{Open, "PFC"}, {Hide, "gl"}});  // "上一步"
        route(Command1, {{Hide, "gl"}, {Open, "xldz"}});  // "下一步"
    }

    Label Label1{this, "Label1", {240, 240, 1800, 255}, "输出功率（W）"};
    TextBox Text1{this, "Text1", {2040, 240, 1575, 285}, "250"};
    Label Label2{this, "Label2", {240, 600, 1800, 255}, "输入电压范围（V）"};
    TextBox Text2{this, "Text2", {2040, 600, 735, 285}, "80"};
    Label Label11{this, "Label11", {2880, 600, 255, 255}, "到"};
    TextBox Text11{this, "Text11", {3240, 600, 735, 285}, "260"};
    Label Label3{this, "Label3", {240, 960, 1800, 255}, "电网频率（Hz）"};
    TextBox Text3{this, "Text3", {2040, 960, 1575, 285}, "60"};
    Label Label4{this, "Label4", {240, 1320, 1800, 255}, "开关频率（KHz）"};
    // compute below does not use this frequency; xldz and dlbch copy it from here.
    TextBox Text4{this, "Text4", {2040, 1320, 1575, 285}, "100"};
    Label Label5{this, "Label5", {240, 1680, 1800, 255}, "输出电压（V）"};
    TextBox Text5{this, "Text5", {2040, 1680, 1575, 285}, "400"};
    Label Label6{this, "Label6", {4080, 240, 1800, 255}, "电感最大电流（A）"};
    TextBox Text6{this, "Text6", {5880, 240, 1815, 285}};
    Label Label7{this, "Label7", {4080, 600, 1800, 255}, "电感增量电流（A）"};
    TextBox Text7{this, "Text7", {5880, 600, 1815, 285}};
    Label Label8{this, "Label8", {4080, 960, 1800, 255}, "最大占空比"};
    TextBox Text8{this, "Text8", {5880, 960, 1815, 285}};
    Label Label9{this, "Label9", {4080, 1320, 1800, 255}, "所需要电感（uH）"};
    TextBox Text9{this, "Text9", {5880, 1320, 1815, 285}};
    Label Label10{this, "Label10", {4080, 1680, 1800, 255}, "所需要电容（uF）"};
    TextBox Text10{this, "Text10", {5880, 1680, 1815, 285}};
    Button Command8{this, "Command8", {1680, 2160, 1095, 375}, "计算"};
    Button Command2{this, "Command2", {3120, 2160, 1095, 375}, "上一步"};
    Button Command1{this, "Command1", {4560, 2160, 1095, 375}, "下一步"};
    Prompt Label13{this, {1440, 2640, 4335, 300}};
    Label Label12{this, "Label12", {1440, 3000, 1800, 255}, "实际电感量（uH）"};
    // compute does not write this box. Its text goes to xldz and dlbch, so an edit here blanks
    // their outputs once they are loaded.
    TextBox Text12{this, "Text12", {3240, 3000, 1575, 285}, "180"};
    Label Label14{this, "Label14", {1440, 3480, 1800, 255}, "实际电容量（uF）"};
    // dybch copies this value; the default of 450 is the chosen part for a computed 425.
    TextBox Text13{this, "Text13", {3240, 3480, 1575, 285}, "450"};
    FormulaHeading Label15{this, {360, 3960, 1455, 300}};
    Formula Image1{this, "Image1", {480, 4200, 4995, 930},
                   "电感最大电流=\\frac{2^0.5×输出功率}{输入电压范围最小值}"};
    Formula Image2{this, "Image2", {480, 4920, 3855, 930}, "电感增量电流=\\frac{电感最大电流}{5}"};
    Formula Image3{this, "Image3", {480, 5760, 6735, 930},
                   "最大占空比=\\frac{输入电压范围最大值-2^0.5×输入电压范围最小值}{输入电压范围最大值}"};
    Formula Image4{this, "Image4", {480, 6600, 6375, 930},
                   "所需要电感=\\frac{最大占空比×2^0.5×输入电压范围最小值}{电感增量电流×输出电压}"};
    Formula Image5{this, "Image5", {480, 7560, 3600, 465}, "所需要电容=1.7×输出功率"};

private:
    void compute() override {
        In Po{Text1}, Vmin{Text2}, Vmax{Text11}, Vo{Text5};
        // 250 W at 80 V gives 250 × 1.414 / 80, about 4.42 A, and the next line takes a fifth of
        // it, about 0.884 A.
        put(Text6, Po * 1.414 / Vmin);
        put(Text7, R(Text6) / 5);
        // Vmax must exceed 1.4 times Vmin, or the duty and the inductance become zero or negative.
        // 80 V and 260 V give (260 - 112) / 260, about 0.569.
        put(Text8, (Vmax - Vmin * 1.4) / Vmax);
        // Must follow the lines that fill Text7 and Text8. 112 × 0.569 / 0.884 / 400 × 1000 is
        // about 180 uH.
        put(Text9, Vmin * 1.4 * R(Text8) / R(Text7) / Vo * 1000);
        put(Text10, Po * 1.7);
    }
};
ZEL_WINDOW(PowerStage, "gl");

}  // namespace
}  // namespace zel::pfc

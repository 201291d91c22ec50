// SPDX-License-Identifier: GPL-3.0-or-later
// Current-loop compensation page: gain, crossover, gain resistor, zero and pole capacitors.
#include "pfc/step_page.h"

namespace zel::pfc {
namespace {

// 2π × 5.2 as the product of the doubles 6.28 and 5.2: 32.656000000000006, one unit above 32.656.
constexpr double k2Pi52 = 5.2 * 6.28;
// Stops the build if the constant is changed or replaced by the literal 32.656, so a shift in the
// last bit of the divisor used for Text6 cannot pass unnoticed.
static_assert(k2Pi52 == 32.656000000000006 && k2Pi52 != 32.656);

// Computes the current-loop parts from the actual sense resistor of xldz, three boxes of gl and
// the Rmo typed into Text7. Loading blanks the five outputs and copies the four carried inputs.
// compute then works as a chain through the output boxes, where the gain in Text5 feeds the
// crossover and the resistor, and those two feed the capacitors. A change in a carried text blanks
// the outputs again.
class CurrentLoop : public StepPage {
public:
    explicit CurrentLoop(Program& p) : StepPage(p, "dlbch", "电流补偿环计算", 8235, 7320) {
        steps(Command1, {{Write, "Text5", " "}, {Write, "Text6", " "}, {Write, "Text8", " "}, {Write, "Text9", " "},
                         {Write, "Text10", " "}, {Copy, "Text1", "xldz.Text5"}, {Copy, "Text2", "gl.Text4"},
                         {Copy, "Text3", "gl.Text5"}, {Copy, "Text4", "gl.Text12"}});
        route(Command3, {{Open, "fxxpz"}, {Hide, "dlbch"}});  // "上一步"
        route(Command2, {{Hide, "dlbch"}, {Open, "dybch"}});  // "下一步"
    }

    Label Label1{this, "Label1", {240, 240, 1800, 255}, "限流电阻(Ω)"};
    CarriedBox Text1{this, "Text1", {2040, 240, 1575, 285}, "0.25"};
    Label Label2{this, "Label2", {240, 600, 1800, 255}, "开关频率(KHZ)"};
    CarriedBox Text2{this, "Text2", {2040, 600, 1575, 285}, "100"};
    Label Label3{this, "Label3", {240, 960, 1800, 255}, "输出电压(V)"};
    CarriedBox Text3{this, "Text3", {2040, 960, 1575, 285}, "400"};
    Label Label4{this, "Label4", {240, 1320, 1800, 255}, "升压电感感量(uH)"};
    CarriedBox Text4{this, "Text4", {2040, 1320, 1575, 285}, "980"};
    Label Label7{this, "Label7", {240, 1680, 1800, 255}, "Rmo(K)"};
    TextBox Text7{this, "Text7", {2040, 1680, 1575, 285}, "3.9"};
    Label Label5{this, "Label5", {3960, 240, 2160, 255}, "电流环增益"};
    TextBox Text5{this, "Text5", {6120, 240, 1815, 285}};
    Label Label6{this, "Label6", {3960, 600, 2160, 255}, "电流环穿越频率(KHZ)"};
    TextBox Text6{this, "Text6", {6120, 600, 1815, 285}};
    Label Label9{this, "Label9", {3960, 960, 2160, 255}, "零点补偿电容(PF)"};
    TextBox Text9{this, "Text9", {6120, 960, 1815, 285}};
    Label Label10{this, "Label10", {3960, 1320, 2160, 255}, "极点补偿电容(PF)"};
    TextBox Text10{this, "Text10", {6120, 1320, 1815, 285}};
    Label Label8{this, "Label8", {3960, 1680, 2160, 255}, "增益补偿电阻(K)"};
    TextBox Text8{this, "Text8", {6120, 1680, 1815, 285}};
    Button Command1{this, "Command1", {1680, 2160, 1095, 375}, "计算"};
    Button Command3{this, "Command3", {3480, 2160, 1095, 375}, "上一步"};
    Button Command2{this, "Command2", {5280, 2160, 1095, 375}, "下一步"};
    FormulaHeading Label15{this, {360, 2880, 1455, 300}};
    Formula Image1{this, "Image1", {1080, 3360, 4875, 930},
                   "电流环增益=\\frac{5.2×开关频率×升压电感量}{输出电压×限流电阻}"};
    Formula Image2{this, "Image2", {1080, 4200, 5955, 930},
                   "电流环穿越频率=\\frac{限流电阻×输出电压×电流环增益}{2∏×5.2×升压电感量}"};
    Formula Image3{this, "Image3", {1080, 5040, 3600, 480}, "增益补偿电阻=Rmo×电流环增益"};
    Formula Image4{this, "Image4", {1080, 5400, 5955, 930},
                   "零点补偿电容=\\frac{1}{2∏×电流环穿越频率×增益补偿电阻}"};
    Formula Image5{this, "Image5", {1080, 6360, 5955, 930}, "极点补偿电容=\\frac{1}{2∏×开关频率×增益补偿电阻}"};

private:
    void compute() override {
        In Rs{Text1}, fs{Text2}, Vo{Text3}, L{Text4}, Rmo{Text7};
        // The factor 1000 belongs to the divisor and makes up for kHz times uH. With 0.051 Ω, 400
        // V, 100 kHz and 180 uH the divisor is about 1.133 and the gain about 4.59.
        put(Text5, Num(5.2) / (Rs * Vo / fs / L * 1000));
        // Needs the gain already in Text5. The same inputs give 93600 / 5878.08, about 15.9 kHz.
        put(Text6, Rs * Vo * R(Text5) * 1000 / (L * k2Pi52));
        // 3.9 K times a gain of 4.59 is about 17.9 K; both capacitor lines below depend on it.
        put(Text8, Rmo * R(Text5));
        // With kHz and K in the divisor, 1000000 yields pF: about 559 for 15.9 kHz and 17.9 K.
        put(Text9, Num(1000000) / 6.28 / R(Text6) / R(Text8));
        // Takes the switching frequency where the zero takes the crossover, so 100 kHz gives the
        // smaller value of about 89 pF.
        put(Text10, Num(1000000) / 6.28 / fs / R(Text8));
    }
};
ZEL_WINDOW(CurrentLoop, "dlbch");

}  // namespace
}  // namespace zel::pfc

// SPDX-License-Identifier: GPL-3.0-or-later
// Feed-forward filter page: pole, Cff1, Rff1, Cff2.
#include "pfc/step_page.h"

namespace zel::pfc {
namespace {

// Computes the feed-forward filter from the grid frequency and lowest input voltage carried over
// from gl, and from the Rff2 and %THD typed here. Loading copies the two carried texts and blanks
// the four outputs. compute finds the pole first, since both capacitors divide by it, and Rff1
// before Cff2, which needs it. A change in either carried text blanks the outputs, while an edit
// of a typed input leaves them until the next compute.
class FeedForward : public StepPage {
public:
    explicit FeedForward(Program& p) : StepPage(p, "qkcf", "前馈乘方", 8520, 6465) {
        steps(Command1, {{Copy, "Text1", "gl.Text3"}, {Copy, "Text9", "gl.Text2"}, {Write, "Text5", " "},
                         {Write, "Text6", " "}, {Write, "Text7", " "}, {Write, "Text8", " "}});
        route(Command3, {{Hide, "qkcf"}, {Load, "XL"}, {Open, "XL"}});  // "上一步"
        route(Command2, {{Hide, "qkcf"}, {Open, "qkcfq"}});  // "下一步"
        Label5.wordWrap = false;  // runs up to its box
    }

    Label Label1{this, "Label1", {360, 240, 1800, 255}, "电网频率（Hz）"};
    CarriedBox Text1{this, "Text1", {2160, 240, 2055, 285}, "60"};
    Label Label2{this, "Label2", {360, 600, 1800, 255}, "Rff1(k)"};
    TextBox Text2{this, "Text2", {2160, 600, 2055, 285}, "91"};
    Label Label3{this, "Label3", {360, 960, 1800, 255}, "Rff2(k)"};
    TextBox Text3{this, "Text3", {2160, 960, 2055, 285}, "91"};
    Label Label4{this, "Label4", {360, 1320, 1800, 255}, "%THD"};
    TextBox Text4{this, "Text4", {2160, 1320, 2055, 285}, "1.5"};
    Label Label9{this, "Label9", {360, 1680, 1800, 255}, "最低输入交流（V）"};
    // The user cannot edit this box; to change the voltage, edit Text2 on gl, and the watch set by
    // steps brings it here.
    CarriedBox Text9{this, "Text9", {2160, 1680, 2055, 285}, "80"};
    Label Label5{this, "Label5", {4320, 240, 1800, 255}, "前馈滤波器极点（Hz）"};
    TextBox Text5{this, "Text5", {6120, 240, 2055, 285}};
    Label Label6{this, "Label6", {4440, 600, 1680, 255}, "Cff1(uF)"};
    TextBox Text6{this, "Text6", {6120, 600, 2055, 285}};
    Label Label8{this, "Label8", {4440, 960, 1680, 255}, "Cff2(uF)"};
    TextBox Text8{this, "Text8", {6120, 960, 2055, 285}};
    Label Label7{this, "Label7", {4440, 1320, 1680, 255}, "Rff1(uF)"};
    TextBox Text7{this, "Text7", {6120, 1320, 2055, 285}};
    Button Command1{this, "Command1", {1920, 2280, 1095, 375}, "计算"};
    Button Command3{this, "Command3", {3720, 2280, 1095, 375}, "上一步"};
    Button Command2{this, "Command2", {5760, 2280, 1095, 375}, "下一步"};
    FormulaHeading Label15{this, {1320, 3000, 1455, 300}};
    Formula Image1{this, "Image1", {1560, 3360, 5580, 465}, "前馈滤波器极点=(%THD/66.2)^0.5×2×电网频率"};
    Formula Image2{this, "Image2", {1560, 3720, 3915, 930}, "Cff1=\\frac{1}{2∏×前馈滤波器极点×Rff2}"};
    Formula Image3{this, "Image3", {1560, 4560, 3915, 930}, "Rff1=\\frac{257.348}{2^0.5×最低输入交流}"};
    Formula Image4{this, "Image4", {1560, 5400, 3915, 930}, "Cff2=\\frac{1}{2∏×前馈滤波器极点×Rff1}"};

private:
    void compute() override {
        In Rff2{Text3}, THD{Text4}, Vmin{Text9};
        Num fline = In{Text1};
        // p is the square root of %THD over 66.2; 1.5 gives about 0.1505.
        Num p = pow(viaText(THD / 66.2), 0.5);
        // p + p is the factor 2 of the formula, so 60 Hz gives a pole of about 18.06 Hz.
        put(Text5, (p + p) * fline);
        // With Hz and k in the divisor, 1000 yields uF: 18.06 Hz and 91 k give about 0.0969.
        put(Text6, Num(1000) / 6.28 / R(Text5) / Rff2);
        // 1.4 stands for the 2^0.5 of the formula; 80 V gives 257.348 / 112, about 2.3.
        put(Text7, Num(257.348) / Vmin / 1.4);
        // Has the form of the Cff1 line but takes the Rff1 just written to Text7, so it must stay
        // last. 18.06 Hz and 2.3 give about 3.84 uF.
        put(Text8, Num(1000) / 6.28 / R(Text5) / R(Text7));
    }
};
ZEL_WINDOW(FeedForward, "qkcf");

}  // namespace
}  // namespace zel::pfc

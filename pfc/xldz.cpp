// SPDX-License-Identifier: GPL-3.0-or-later
// Current-limit pages: the sense resistor Rs and the peak-limit divider.
#include "pfc/step_page.h"

namespace zel::pfc {
namespace {

// Computes the sense resistor on xldz and the lower part of the peak-limit divider on XL. xldz
// carries the actual inductance, switching frequency and output voltage from gl, and its own
// actual resistor in Text5 goes on to dlbch. XL works only from the Rpk1 typed on it. Each page
// blanks its output on loading and fills it when the button runs compute.
class SenseResistor : public StepPage {
public:
    explicit SenseResistor(Program& p) : StepPage(p, "xldz", "限流电阻", 4665, 6000) {
        // The carried boxes start with design texts, and loading replaces them; with the defaults
        // of gl, the inductance goes from 980 to 180.
        steps(Command1, {{Copy, "Text1", "gl.Text12"}, {Copy, "Text2", "gl.Text4"}, {Copy, "Text3", "gl.Text5"},
                         {Write, "Text4", " "}});
        route(Command3, {{Load, "gl"}, {Open, "gl"}, {Hide, "xldz"}});  // "上一步"
        route(Command2, {{Hide, "xldz"}, {Open, "XL"}});  // "下一步"
    }

    Label Label1{this, "Label1", {360, 240, 1560, 255}, "电感量(uH)"};
    CarriedBox Text1{this, "Text1", {1920, 240, 1695, 285}, "980"};
    Label Label2{this, "Label2", {360, 720, 1560, 255}, "开关频率(KHZ)"};
    CarriedBox Text2{this, "Text2", {1920, 720, 1695, 285}, "100"};
    Label Label3{this, "Label3", {360, 1200, 1560, 255}, "输出电压(V)"};
    CarriedBox Text3{this, "Text3", {1920, 1200, 1695, 285}, "400"};
    Button Command1{this, "Command1", {1680, 1800, 1095, 375}, "计算"};
    Label Label4{this, "Label4", {360, 2400, 1560, 255}, "限流电阻Rs(R)"};
    TextBox Text4{this, "Text4", {1920, 2400, 1695, 285}};
    Prompt Label13{this, {360, 3000, 4200, 300}};
    Label Label5{this, "Label5", {360, 3360, 1560, 255}, "实际限流电阻Rs(R)"};
    // dlbch copies this box rather than the computed Text4, so the chosen resistor sets the loop
    // gain there. compute leaves it alone.
    TextBox Text5{this, "Text5", {1920, 3360, 1695, 285}, "0.051"};
    Button Command3{this, "Command3", {1320, 3960, 1095, 375}, "上一步"};
    Button Command2{this, "Command2", {2520, 3960, 1095, 375}, "下一步"};
    FormulaHeading Label15{this, {360, 4680, 1455, 300}};
    Formula Image1{this, "Image1", {240, 4920, 4155, 930}, "限流电阻=\\frac{电感量×开关频率}{输出电压}"};

private:
    void compute() override {
        In L{Text1}, fs{Text2}, Vo{Text3};
        // Dividing by 1000 makes up for uH times kHz. 180 uH, 100 kHz and 400 V give 18000 / 400 /
        // 1000 = 0.045, next to the default actual value of 0.051.
        put(Text4, L * fs / Vo / 1000);
    }
};
ZEL_WINDOW(SenseResistor, "xldz");

class PeakLimit : public StepPage {
public:
    explicit PeakLimit(Program& p) : StepPage(p, "XL", "限流设置 ", 4320, 4695) {
        // With no Copy among the moves, nothing is watched and opening the page again keeps Text2.
        // A new Rpk1 therefore shows its effect only after the button is pressed.
        steps(Command1, {{Write, "Text2", " "}});
        route(Command3, {{Hide, "XL"}, {Load, "xldz"}, {Open, "xldz"}});  // "上一步"
        route(Command2, {{Hide, "XL"}, {Open, "qkcf"}});  // "下一步"
    }

    Label Label1{this, "Label1", {360, 360, 720, 255}, "Rpk1(K)"};
    TextBox Text1{this, "Text1", {1080, 360, 1935, 285}, "10"};
    Button Command1{this, "Command1", {1440, 840, 1095, 375}, "计算"};
    Label Label2{this, "Label2", {360, 1440, 840, 255}, "Rpk2(K)"};
    TextBox Text2{this, "Text2", {1200, 1440, 1575, 285}};
    Prompt Label13{this, {240, 2040, 3975, 300}};
    Label Label3{this, "Label3", {240, 2400, 1200, 255}, "实际Rpk2(K)"};
    // The user enters the chosen part here; compute writes Text2 and leaves this box as it is.
    TextBox Text3{this, "Text3", {1440, 2400, 1575, 285}, "1.5"};
    Button Command3{this, "Command3", {1200, 3000, 855, 375}, "上一步 "};
    Button Command2{this, "Command2", {2160, 3000, 855, 375}, "下一步"};
    FormulaHeading Label15{this, {240, 3480, 1455, 300}};
    Formula Image1{this, "Image1", {480, 3960, 2880, 465}, "Rpk2=Rpk1/6.5"};

private:
    void compute() override {
        In Rpk1{Text1};
        // 10 K gives about 1.54 K, and the default actual value is 1.5.
        put(Text2, Rpk1 / 6.5);
    }
};
ZEL_WINDOW(PeakLimit, "XL");

}  // namespace
}  // namespace zel::pfc

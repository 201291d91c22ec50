// SPDX-License-Identifier: GPL-3.0-or-later
// EMI filter chokes: corner frequency, inductance and (common mode) capacitance.
#include "power/calc.h"

namespace zel {
namespace {

// Where the two windows differ in their design.
struct ChokeDesign {
    // The designs below fill these fields by position. Neighbours share a type, so swapping two
    // numbers or two rectangles still compiles and only shows as a misplaced control.
    int inLabelX, inBoxX, outLabelX, outBoxX, text5Y, text6Y;
    const char* attenuationLabel;
    int calcX, backX;
    Rect note;
    const char* noteText;
    Rect heading, formulaLabel, image1;
};

// Holds the controls, inputs and first step that both choke windows share. A subclass supplies its
// design, the formula pictures, the output list and compute().
class ChokeWindow : public PlainCalc {
protected:
    // The click handler calls compute() virtually. It runs after construction, so it reaches the
    // subclass; a direct call from this constructor would hit the pure virtual.
    ChokeWindow(Program& p, const char* name, const char* caption, int w, int h, const ChokeDesign& design)
        : PlainCalc(p, name, caption, w, h), d_(design) {
        formulaHeading(Label10);
        Label9.font = song(10.5);
        Command1.onClick = [this] { compute(); };
    }

    // An override calls corner() first, because its own steps divide by the corner frequency in
    // Text5.
    virtual void compute() = 0;

    // Step 1: the corner frequency.
    void corner() { put(Text5, f * pow(10, A / 40)); }

private:
    // Has to stay above the controls: their initializers take positions and texts from it, and
    // members are built in declaration order.
    const ChokeDesign d_;

public:
    Label Label1{this, "Label1", {d_.inLabelX, 360, 1230, 255}, "开关频率(KHz)"};
    TextBox Text1{this, "Text1", {d_.inBoxX, 240, 975, 375}, "20"};
    Label Label2{this, "Label2", {d_.inLabelX, 840, 1230, 255}, d_.attenuationLabel};
    TextBox Text2{this, "Text2", {d_.inBoxX, 720, 975, 375}, "-24"};
    Label Label5{this, "Label5", {d_.inLabelX, 1320, 1230, 255}, "测试阻抗(R)"};
    TextBox Text3{this, "Text3", {d_.inBoxX, 1200, 975, 375}, "50"};
    Label Label6{this, "Label6", {d_.inLabelX, 1800, 1230, 255}, "阻尼因数"};
    TextBox Text4{this, "Text4", {d_.inBoxX, 1680, 975, 375}, "0.707"};
    // Each output label sits 120 below the top of its box, so the design stores only the box's y:
    // 480 gives a label at 600.
    Label Label3{this, "Label3", {d_.outLabelX, d_.text5Y + 120, 1455, 255}, "转折频率（KHz）"};
    TextBox Text5{this, "Text5", {d_.outBoxX, d_.text5Y, 1455, 375}};
    Label Label4{this, "Label4", {d_.outLabelX, d_.text6Y + 120, 1455, 255}, "电感数值（uH）"};
    TextBox Text6{this, "Text6", {d_.outBoxX, d_.text6Y, 1455, 375}};
    Button Command1{this, "Command1", {d_.calcX, 2280, 1095, 375}, "计算"};
    Button Command2{this, "Command2", {d_.backX, 2280, 1095, 375}, "返回"};
    Label Label8{this, "Label8", d_.note, d_.noteText};
    Label Label10{this, "Label10", d_.heading, "所用公式:"};
    Label Label9{this, "Label9", d_.formulaLabel, "转折频率=开关频率*10^（衰减/40）"};
    Picture Image1{this, "Image1", d_.image1};

protected:
    In f{Text1}, A{Text2}, Rt{Text3}, z{Text4};
};

constexpr const char* kCapacitance = "电容数值=\\frac{1}{(2∏*转折频率)^2*电感数值}";

// Text5 and Text6 stand at 480 and 960; Text7, which only this window has, continues the 480 step
// at 1440 with fixed coordinates.
const ChokeDesign kCommonMode = {
    600, 1800, 3000, 4560, 480, 960, "衰减(dB)", 1920, 3240,
    {360, 2880, 5535, 615},
    "注意： 在现实设计中为了保证电容的漏电和交流容抗不超标，电容不一定选用软件的计算数值，"
    "但是为了保证EMI的特性，电容缩小几倍，则电相应感扩大几倍",
    {360, 3600, 1335, 255}, {840, 4200, 4095, 255}, {720, 4560, 3420, 780},
};

class CommonModeChoke : public ChokeWindow {
public:
    explicit CommonModeChoke(Program& p) : ChokeWindow(p, "chamo", "共模电感", 6375, 6090, kCommonMode) {
        Image1.formula = "电感数值=\\frac{阻尼因数*测试阻抗}{∏*转折频率}";
        Image2.formula = kCapacitance;
        // The areas overlap; small enough that the drawings stay apart.
        Image1.formulaPt = 9;
        Image2.formulaPt = 9;
        // Set here and not in the base because the two windows have different numbers of outputs.
        outputs({{Write, "Text5", ""}, {Write, "Text6", ""}, {Write, "Text7", ""}});
        route(Command2, closeThenEmpty(outputs()));
    }

    Label Label7{this, "Label7", {3000, 1560, 1455, 255}, "电容数值（uF）"};
    TextBox Text7{this, "Text7", {4560, 1440, 1455, 375}};
    Picture Image2{this, "Image2", {720, 5160, 4515, 780}};

private:
    void compute() override {
        corner();
        // Ohm over kHz is mH, hence the 1000 for uH. The defaults give a corner of 20 *
        // 10^(-24/40), about 5.02 kHz, and 0.707 * 50 * 1000 / 3.14 / 5.02, about 2241 uH.
        put(Text6, z * Rt * 1000 / 3.14 / R(Text5));
        // Needs both boxes written above. kHz squared times uH cancels to one, so 1000000 alone
        // converts F to uF; the defaults give about 0.448 uF.
        put(Text7, Num(1000000) / 3.14 / 3.14 / 4 / R(Text5) / R(Text5) / R(Text6));
    }
};
ZEL_WINDOW(CommonModeChoke, "chamo");

// Here the text formula goes under the picture: Image1 ends at 4080 + 1395 = 5475 and Label9
// starts at 5640.
const ChokeDesign kDifferentialMode = {
    360, 1560, 2760, 4320, 720, 1200, "衰减dB", 1680, 3120,
    {240, 3120, 5535, 615},
    "注意：在现实设计中为了保证电容的漏电和交流容抗不超标，电容不一定选用软件的计算数值，"
    "但是为了保证EMI的特性，电容缩小几倍，则电相应感扩大几倍",
    {240, 3840, 1335, 255}, {480, 5640, 4095, 255}, {360, 4080, 4515, 1395},
};

class DifferentialModeChoke : public ChokeWindow {
public:
    explicit DifferentialModeChoke(Program& p)
        : ChokeWindow(p, "gongm", "差模电感", 6135, 6135, kDifferentialMode) {
        // Label7 stays hidden, as nothing here shows it again; Label8 is shown by onLoad().
        Label7.designVisible = false;
        Label8.designVisible = false;
        // Shows the capacitance fraction too, although nothing computes it here.
        Image1.formula = std::string("电感数值=\\frac{阻尼因数*测试阻抗}{2∏*转折频率}\\\\") + kCapacitance;
        outputs({{Write, "Text5", ""}, {Write, "Text6", ""}});
        route(Command2, closeThenEmpty(outputs()));
    }

    Label Label7{this, "Label7", {240, 2760, 1455, 255}, "电容数值（uF）"};

protected:
    void onLoad() override {
        // The base call empties the outputs; without it this override would replace that step.
        PlainCalc::onLoad();
        Label8.setVisible(true);
    }

private:
    void compute() override {
        corner();
        // The extra 0.5 is the 2 in the picture's divisor, so equal inputs give half the common
        // mode inductance, about 1120 uH with the defaults.
        put(Text6, z * 0.5 * Rt * 1000 / 3.14 / R(Text5));
    }
};
ZEL_WINDOW(DifferentialModeChoke, "gongm");

}  // namespace
}  // namespace zel

// SPDX-License-Identifier: GPL-3.0-or-later
// Compensator pages: single pole, single pole with gain limit, zero-pole, double zero-pole.
#include <initializer_list>

#include "loop/page.h"

namespace zel {
namespace {

// Common look and road of the four pages. A computing page computes its three results when it
// loads and again, from the boxes as they stand, before its 下一步 moves on.
class CompensatorPage : public LoopPage {
public:
    using LoopPage::LoopPage;

protected:
    // Base and four pages for the compensator calculation. A page's constructor hands its controls
    // to design(), which hides the result boxes and wires both buttons, and pages with formula
    // pictures also call formulas(). Results are written to the hidden boxes by compute(), and the
    // results page copies them from there by box name. The empty default here lets a page take
    // part without calculating, as DoubleZeroPole does.
    virtual void compute() {}
    void onLoad() override { compute(); }

    // Call it from the derived constructor's body, when the controls passed in have been built.
    // The controls in hidden keep working as storage although they are not shown.
    void design(Label& heading, Button& next, Button& back, std::initializer_list<Control*> hidden) {
        heading.font = song(12);
        for (Control* c : hidden) c->designVisible = false;
        // Built once from name(), so one function serves all four pages. Being a local, it has to
        // be captured by value below, or the handler would refer to a dead variable.
        Moves road = moves({{Hide, name()}, {Open, "xsjg"}});
        next.onClick = [this, road] {
            // Must precede the moves: xsjg copies the result boxes in its load step and would
            // otherwise pick up values from before the last edit. The call is virtual and reaches
            // the override of the page that was clicked.
            compute();
            run(road);
        };
        // Going back does not recompute; the result boxes keep what the last compute() put there.
        route(back, {{Hide, name()}, {Open, "sjbchl"}});
    }

    // Sets only the look; the formula text of each picture is assigned by the page itself.
    static void formulas(Label& heading, std::initializer_list<Picture*> pictures) {
        heading.font = song(12);
        heading.foreColor = color::Blue;
        for (Picture* p : pictures) {
            p->formulaPt = 10.5;
            p->latinFace = "Times New Roman";
        }
    }
};

// Shown text only. The arithmetic is written separately in each compute(), so a change to a
// formula has to be made in both places. The doubled backslash leaves \frac in the string for the
// fraction.
const char* const kGainFormula = "db = 20 × log(R1 / R)";
const char* const kZeroFormula = "零点 = \\frac{1}{2∏ × R × C}";

// Takes the gain directly from a box, unlike the two pages after it, which derive it from two
// resistors.
class SinglePole : public CompensatorPage {
public:
    // The first string is the name that moves and references use, the second the caption; here
    // they differ by the final 1.
    explicit SinglePole(Program& p) : CompensatorPage(p, "补偿计算", "补偿计算1", 4230, 5190) {
        design(Label4, Command1, Command2, {&Label5, &Text4, &Label6, &Text5, &Label7, &Text6});
        formulas(Label12, {&Image1, &Image2});
        Image1.formula = "db = 20 × log(误差放大器增益)";
        Image2.formula = kZeroFormula;
    }

    Label Label4{this, "Label4", {480, 240, 1455, 285}, "请输入数值:"};
    Label Label1{this, "Label1", {480, 720, 1335, 375}, "误差放大器增益(db)"};
    TextBox Text1{this, "Text1", {1920, 720, 1815, 375}, "300"};
    Label Label2{this, "Label2", {480, 1380, 1335, 255}, "R(K)"};
    TextBox Text2{this, "Text2", {1920, 1320, 1815, 375}, "1"};
    Label Label3{this, "Label3", {480, 1980, 1335, 255}, "C(uF)"};
    TextBox Text3{this, "Text3", {1920, 1920, 1815, 375}, "560"};
    Button Command2{this, "Command2", {720, 2640, 975, 375}, "上一步"};
    Button Command1{this, "Command1", {2640, 2640, 855, 375}, "下一步 "};
    Label Label12{this, "Label12", {480, 3240, 1095, 285}, "所用公式"};
    Picture Image1{this, "Image1", {480, 3720, 3480, 480}};
    Picture Image2{this, "Image2", {480, 4200, 2355, 930}};
    // The result labels and boxes start at 4440, to the right of the 4230 wide client area, and
    // are hidden as well. The other pages place theirs in the same manner.
    Label Label5{this, "Label5", {4440, 720, 495, 255}, "db"};
    TextBox Text4{this, "Text4", {5040, 720, 1215, 285}};
    Label Label6{this, "Label6", {4440, 1320, 495, 255}, "零点"};
    TextBox Text5{this, "Text5", {5040, 1320, 1215, 285}};
    Label Label7{this, "Label7", {4440, 1920, 495, 255}, "极点"};
    TextBox Text6{this, "Text6", {5040, 1920, 1215, 285}};

private:
    // G must be positive for the logarithm, and R and C must not be zero, since they are divisors.
    void compute() override {
        In G{Text1}, R{Text2}, C{Text3};
        // With the initial gain of 300 this gives 20 × 2.477, about 49.54.
        put(Text4, log10(G) * 20);
        // R is in K and C in uF, so the factors 1e3 and 1e-6 leave 1000 in the numerator and the
        // result is in Hz. The initial R = 1 and C = 560 give 159.24 / 560, about 0.284.
        put(Text5, Num(1000) / 2 / 3.14 / R / C);
        // This row carries a message instead of a number, saying that there is no pole; the
        // results page copies it like the other rows.
        Text6.setText("无极点");
    }
};
ZEL_WINDOW(SinglePole, "补偿计算");

// The added resistor R1 sets the gain as a ratio to R. It takes up Text4, so the results sit in
// Text5 to Text7, one box further than on the single pole page; the copy list of the results page
// follows this shift.
class GainLimitedPole : public CompensatorPage {
public:
    explicit GainLimitedPole(Program& p) : CompensatorPage(p, "bcjs2", "补偿计算2", 4125, 5685) {
        design(Label4, Command1, Command2, {&Label6, &Text5, &Label7, &Text6, &Label8, &Text7});
        formulas(Label12, {&Image1, &Image2});
        Image1.formula = kGainFormula;
        Image2.formula = kZeroFormula;
    }

    Label Label4{this, "Label4", {360, 360, 1455, 285}, "请输入数值:"};
    Label Label1{this, "Label1", {360, 780, 1335, 255}, "误差放大器增益"};
    TextBox Text1{this, "Text1", {1800, 720, 1815, 375}, "300"};
    Label Label2{this, "Label2", {480, 1380, 1215, 255}, "R(K)"};
    TextBox Text2{this, "Text2", {1800, 1320, 1815, 375}, "1"};
    Label Label3{this, "Label3", {480, 1980, 1215, 255}, "C(uF)"};
    TextBox Text3{this, "Text3", {1800, 1920, 1815, 375}, "2"};
    Label Label5{this, "Label5", {480, 2580, 1215, 255}, "R1(K)"};
    TextBox Text4{this, "Text4", {1800, 2520, 1815, 375}, "10"};
    Button Command2{this, "Command2", {600, 3240, 975, 375}, "上一步"};
    Button Command1{this, "Command1", {2520, 3240, 855, 375}, "下一步 "};
    Label Label12{this, "Label12", {360, 3720, 1095, 285}, "所用公式"};
    Picture Image1{this, "Image1", {360, 4200, 2160, 465}};
    Picture Image2{this, "Image2", {360, 4560, 2355, 930}};
    Label Label6{this, "Label6", {4320, 720, 495, 255}, "db"};
    TextBox Text5{this, "Text5", {4920, 720, 1215, 285}};
    Label Label7{this, "Label7", {4320, 1320, 495, 255}, "零点"};
    TextBox Text6{this, "Text6", {4920, 1320, 1215, 285}};
    Label Label8{this, "Label8", {4320, 1920, 495, 255}, "极点"};
    TextBox Text7{this, "Text7", {4920, 1920, 1215, 285}};

private:
    void compute() override {
        In R{Text2}, C{Text3}, R1{Text4};
        // Both resistors are in K, so the unit cancels in the ratio. The initial 10 and 1 give
        // log10(10) × 20 = 20. The ratio must be positive.
        put(Text5, log10(R1 / R) * 20);
        // Same scaling as on the single pole page: R = 1 and C = 2 give 159.24 / 2, about 79.6 Hz.
        put(Text6, Num(1000) / 2 / 3.14 / R / C);
        Text7.setText("无极点");
    }
};
ZEL_WINDOW(GainLimitedPole, "bcjs2");

// Adds C1 and with it a real pole in place of the message. The results move on by one more box, to
// Text6 to Text8.
class ZeroPole : public CompensatorPage {
public:
    explicit ZeroPole(Program& p) : CompensatorPage(p, "bcjs3", "补偿计算3", 6225, 4575) {
        design(Label4, Command1, Command2, {&Label7, &Text6, &Label8, &Text7, &Label9, &Text8});
        formulas(Label12, {&Image1, &Image2, &Image3});
        Image1.formula = kGainFormula;
        Image2.formula = kZeroFormula;
        Image3.formula = "极点 = \\frac{1}{2∏ × R1 × C1}";
    }

    Label Label4{this, "Label4", {240, 360, 1455, 285}, "请输入数值:"};
    Label Label1{this, "Label1", {240, 900, 1335, 255}, "误差放大器增益"};
    TextBox Text1{this, "Text1", {1680, 840, 1815, 375}, "300"};
    Label Label2{this, "Label2", {360, 1500, 1215, 255}, "R(K)"};
    TextBox Text2{this, "Text2", {1680, 1440, 1815, 375}, "1"};
    Label Label3{this, "Label3", {360, 2100, 1215, 255}, "C(uF)"};
    TextBox Text3{this, "Text3", {1680, 2040, 1815, 375}, "2"};
    Label Label5{this, "Label5", {360, 2700, 1215, 255}, "R1(K)"};
    TextBox Text4{this, "Text4", {1680, 2640, 1815, 375}, "10"};
    Label Label6{this, "Label6", {360, 3300, 1215, 255}, "C1(uF)"};
    TextBox Text5{this, "Text5", {1680, 3240, 1815, 375}, "2"};
    Button Command2{this, "Command2", {480, 3840, 975, 375}, "上一步"};
    Button Command1{this, "Command1", {2160, 3840, 855, 375}, "下一步 "};
    Label Label12{this, "Label12", {3720, 840, 1095, 285}, "所用公式"};
    Picture Image1{this, "Image1", {3600, 1320, 2160, 465}};
    Picture Image2{this, "Image2", {3600, 1680, 2355, 930}};
    Picture Image3{this, "Image3", {3600, 2520, 2355, 930}};
    Label Label7{this, "Label7", {6360, 840, 495, 255}, "db"};
    TextBox Text6{this, "Text6", {6960, 840, 1215, 285}};
    Label Label8{this, "Label8", {6360, 1440, 495, 255}, "零点"};
    TextBox Text7{this, "Text7", {6960, 1440, 1215, 285}};
    Label Label9{this, "Label9", {6360, 2040, 495, 255}, "极点"};
    TextBox Text8{this, "Text8", {6960, 2040, 1215, 285}};

private:
    void compute() override {
        In R{Text2}, C{Text3}, R1{Text4}, C1{Text5};
        put(Text6, log10(R1 / R) * 20);
        put(Text7, Num(1000) / 2 / 3.14 / R / C);
        // The zero's formula applied to the other pair: R1 = 10 K and C1 = 2 uF give 159.24 / 20,
        // about 7.96 Hz. R1 and C1 must not be zero.
        put(Text8, Num(1000) / 2 / 3.14 / R1 / C1);
    }
};
ZEL_WINDOW(ZeroPole, "bcjs3");

// Computes nothing, neither when it loads nor on 下一步: its result boxes stay as designed.
class DoubleZeroPole : public CompensatorPage {
public:
    explicit DoubleZeroPole(Program& p) : CompensatorPage(p, "bcjs4", "补偿计算4", 4575, 5775) {
        // The buttons are still wired as on the other pages, so 下一步 leads to the results page,
        // which copies Text8 to Text10 by name when the fourth option is set. There are no formula
        // pictures, hence no call of formulas().
        design(Label4, Command1, Command2, {&Label9, &Text8, &Label10, &Text9, &Label11, &Text10});
    }

    Label Label4{this, "Label4", {600, 360, 1455, 285}, "请输入数值:"};
    Label Label1{this, "Label1", {600, 780, 1335, 255}, "误差放大器增益"};
    TextBox Text1{this, "Text1", {2040, 720, 1815, 375}};
    Label Label2{this, "Label2", {720, 1380, 1215, 255}, "R(K)"};
    TextBox Text2{this, "Text2", {2040, 1320, 1815, 375}};
    Label Label3{this, "Label3", {720, 1980, 1215, 255}, "C(uF)"};
    TextBox Text3{this, "Text3", {2040, 1920, 1815, 375}};
    Label Label5{this, "Label5", {720, 2580, 1215, 255}, "R1(K)"};
    TextBox Text4{this, "Text4", {2040, 2520, 1815, 375}};
    Label Label6{this, "Label6", {720, 3180, 1215, 255}, "C1(uF)"};
    TextBox Text5{this, "Text5", {2040, 3120, 1815, 375}};
    Label Label7{this, "Label7", {720, 3900, 1215, 255}, "R2(K)"};
    TextBox Text6{this, "Text6", {2040, 3840, 1815, 375}};
    Label Label8{this, "Label8", {720, 4500, 1215, 255}, "C2(uF)"};
    TextBox Text7{this, "Text7", {2040, 4440, 1815, 375}};
    Button Command2{this, "Command2", {840, 5040, 975, 375}, "上一步"};
    Button Command1{this, "Command1", {2880, 5040, 855, 375}, "下一步 "};
    Label Label9{this, "Label9", {4800, 720, 495, 255}, "db"};
    TextBox Text8{this, "Text8", {5400, 720, 1215, 285}};
    Label Label10{this, "Label10", {4800, 1320, 495, 255}, "零点"};
    TextBox Text9{this, "Text9", {5400, 1320, 1215, 285}};
    Label Label11{this, "Label11", {4800, 1920, 495, 255}, "极点"};
    TextBox Text10{this, "Text10", {5400, 1920, 1215, 285}};
};
ZEL_WINDOW(DoubleZeroPole, "bcjs4");

}  // namespace
}  // namespace zel

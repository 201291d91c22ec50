// SPDX-License-Identifier: GPL-3.0-or-later
// Inductor calculators: PFC inductor, output inductor, turns and air gap.
#include "power/calc.h"

namespace zel {
namespace {

// Runs a chain of three results: peak current, ripple current, then inductance. Each uses the box
// written just before it, so compute() keeps that order although the inductance box has the lowest
// number.
class PfcInductor : public PlainCalc {
public:
    explicit PfcInductor(Program& p) : PlainCalc(p, "P", "PFC电感", 6600, 4905) {
        formulaHeading(Label2);
        Label3.font = song(10.5);
        Image1.formula =
            "电感峰值电流=\\frac{输出功率*1.414}{效率*最低交流输入}\\\\"
            "电感量=\\frac{输出电压}{开关频率*电感增量电流*4}";
        Image1.formulaPt = 10.5;
        Command1.onClick = [this] { compute(); };
        // Emptied in box order, not in the order of calculation, which does no harm because these
        // writes do not depend on each other. Text7 gets two blanks, the others one.
        outputs({{Write, "Text5", " "}, {Write, "Text7", "  "}, {Write, "Text8", " "}});
        route(Command2, closeThenEmpty(outputs()));
    }

    Label Label1{this, "Label1", {240, 405, 1695, 255}, "输出功率（W）"};
    TextBox Text1{this, "Text1", {1980, 360, 975, 300}, "150"};
    Label Label4{this, "Label4", {240, 885, 1695, 255}, "效率"};
    TextBox Text2{this, "Text2", {1980, 840, 975, 300}, "0.92"};
    Label Label5{this, "Label5", {240, 1365, 1695, 255}, "输出电压（V）"};
    TextBox Text3{this, "Text3", {1980, 1320, 975, 300}, "420"};
    Label Label6{this, "Label6", {240, 1845, 1695, 255}, "开关频率(Khz)"};
    TextBox Text4{this, "Text4", {1980, 1800, 975, 300}, "100"};
    Label Label7{this, "Label7", {240, 2325, 1695, 255}, "最低交流输入（V）"};
    TextBox Text6{this, "Text6", {1980, 2280, 975, 300}, "180"};
    Label Label8{this, "Label8", {3120, 405, 1455, 255}, "电感峰值电流(A)"};
    TextBox Text7{this, "Text7", {4620, 360, 1875, 300}};
    Label Label9{this, "Label9", {3120, 885, 1455, 255}, "电感增量电流(A)"};
    TextBox Text8{this, "Text8", {4620, 840, 1875, 300}};
    Label Label10{this, "Label10", {3120, 1365, 1455, 255}, "电感量(uH)"};
    TextBox Text5{this, "Text5", {4620, 1320, 1875, 300}};
    Button Command1{this, "Command1", {3480, 2235, 1095, 375}, "计算"};
    Button Command2{this, "Command2", {4920, 2235, 1095, 375}, "返回"};
    Label Label2{this, "Label2", {240, 2880, 1215, 255}, "所用公式:"};
    Label Label3{this, "Label3", {1200, 3180, 3255, 255}, "电感增量电流=电感峰值电流*0.2"};
    // Shows the peak current and inductance formulas; the 0.2 step between them is the text in
    // Label3 above.
    Picture Image1{this, "Image1", {1200, 3465, 3975, 1410}};

private:
    In Po{Text1}, eta{Text2}, Vo{Text3}, f{Text4}, Vn{Text6};

    void compute() {
        // Input power over the lowest AC voltage, with 1.414 for the peak of the sine: 150 / 0.92
        // / 180 * 1.414 is about 1.28 A. An efficiency or input voltage of zero would be a zero
        // divisor.
        put(Text7, Po / eta / Vn * 1.414);
        // The ripple is a fixed fifth of the peak, about 0.256 A. Label3 states the same 0.2, so
        // the two go together.
        put(Text8, R(Text7) * 0.2);
        // V over kHz * A is mH, so the final 1000 gives uH: 420 / 100 / 0.256 / 4 * 1000 is about
        // 4099. The result varies inversely with the ripple: a larger share in the step above
        // gives a smaller inductor.
        put(Text5, Vo / f / R(Text8) / 4 * 1000);
    }
};
ZEL_WINDOW(PfcInductor, "P");

// A single formula for forward, half-bridge and full-bridge supplies. The code has no choice of
// topology: the user makes the adjustment by entering a different duty cycle.
class OutputInductor : public PlainCalc {
public:
    explicit OutputInductor(Program& p) : PlainCalc(p, "lout", "输出电感", 6540, 4230) {
        formulaHeading(Label10);
        Image1.formula = "所需要的电感量=\\frac{初级最低直流电压*最大占空比}{变压器变化*开关频率*直流输出电流}";
        Image1.formulaPt = 10.5;
        Command1.onClick = [this] { compute(); };
        outputs({{Write, "Text7", " "}});
        route(Command2, closeThenEmpty(outputs()));
    }

    Label Label1{this, "Label1", {240, 405, 1935, 255}, "变压器变比（初：次）"};
    // The first row on screen is Text6, so the box numbers do not follow the layout; the names
    // tied to the boxes below keep the formula readable.
    TextBox Text6{this, "Text6", {2220, 360, 855, 300}, "8"};
    Label Label2{this, "Label2", {240, 885, 1935, 255}, "初级最低直流电压(V)"};
    TextBox Text1{this, "Text1", {2220, 840, 855, 300}, "280"};
    Label Label3{this, "Label3", {240, 1365, 1935, 255}, "直流输出电流(A)"};
    TextBox Text3{this, "Text3", {2220, 1320, 855, 300}, "5"};
    Label Label4{this, "Label4", {240, 1845, 1935, 255}, "开关频率(Khz)"};
    TextBox Text4{this, "Text4", {2220, 1800, 855, 300}, "20"};
    Label Label5{this, "Label5", {240, 2325, 1935, 255}, "最大占空比"};
    TextBox Text5{this, "Text5", {2220, 2280, 855, 300}, "0.44"};
    Label Label6{this, "Label6", {3600, 600, 2295, 255}, "所需要的电感量(uH)"};
    TextBox Text7{this, "Text7", {3600, 900, 2415, 300}};
    Button Command1{this, "Command1", {3600, 1560, 1095, 375}, "计算"};
    Button Command2{this, "Command2", {4920, 1560, 1095, 375}, "返回"};
    // Tells the user to double the duty cycle for half and full bridges. compute() does not do it,
    // and adding it there would count it twice for anyone who follows this note.
    Label Label8{this, "Label8", {120, 2760, 6360, 255},
                 "本程序适合正激式电源，半桥和全桥，计算半桥和全桥时要把最大占空比乘2"};
    Label Label10{this, "Label10", {240, 3120, 1215, 255}, "所用公式:"};
    Picture Image1{this, "Image1", {240, 3405, 5595, 780}};

private:
    In n{Text6}, Vdc{Text1}, Io{Text3}, f{Text4}, D{Text5};

    // The factor 5000 is not in the picture's formula, which shows the quantities only. With the
    // defaults, 280 / 8 * 5000 * 0.44 / 20 / 5 = 770 uH. The result is proportional to the duty
    // cycle, so entering 0.88 for a bridge gives 1540. Turns ratio, frequency and output current
    // are divisors and must not be zero.
    void compute() { put(Text7, Vdc / n * 5000 * D / f / Io); }
};
ZEL_WINDOW(OutputInductor, "lout");

// Finds the turns that keep the core at or below the given flux density at peak current; one
// formula, one output box.
class InductorTurns : public PlainCalc {
public:
    explicit InductorTurns(Program& p) : PlainCalc(p, "diangq", "电感圈数计算", 4110, 4530) {
        formulaHeading(Label10);
        Image1.formula = "圈数=\\frac{峰值电流*电感量}{有效面积*最大磁饱和强度}";
        Image1.formulaPt = 10.5;
        Command1.onClick = [this] { compute(); };
        outputs({{Write, "Text5", ""}});
        route(Command2, closeThenEmpty(outputs()));
    }

    // The boxes stand 360 apart and 375 high: each overlaps the next by 15.
    Label Label1{this, "Label1", {120, 300, 1935, 255}, "峰值电流（A）"};
    TextBox Text1{this, "Text1", {2160, 240, 1215, 375}, "3"};
    Label Label2{this, "Label2", {120, 660, 1935, 255}, "电感量（uH）"};
    TextBox Text2{this, "Text2", {2160, 600, 1215, 375}, "30"};
    Label Label3{this, "Label3", {120, 1020, 1935, 255}, "有效面积（mm2）"};
    TextBox Text3{this, "Text3", {2160, 960, 1215, 375}, "144"};
    Label Label4{this, "Label4", {120, 1380, 1935, 255}, "最大磁饱和强度（T）"};
    // This box is 390 high, not 375 like those above it. It is the last in the column, so nothing
    // below is overlapped.
    TextBox Text4{this, "Text4", {2160, 1320, 1215, 390}, "0.3"};
    Button Command1{this, "Command1", {840, 1920, 855, 375}, "计算"};
    Button Command2{this, "Command2", {2160, 1920, 855, 375}, "返回"};
    Label Label5{this, "Label5", {120, 2580, 855, 255}, "圈数 "};
    TextBox Text5{this, "Text5", {1020, 2520, 2295, 375}};
    Label Label10{this, "Label10", {120, 3060, 1215, 255}, "所用公式:"};
    Picture Image1{this, "Image1", {120, 3375, 3795, 930}};

private:
    In Ipk{Text1}, L{Text2}, Ae{Text3}, B{Text4};

    // A * uH over mm2 * T is a plain number, so no unit factor appears: 3 * 30 / 144 / 0.3 is
    // about 2.08 turns. The fraction is kept, and rounding to whole turns is left to the user;
    // rounding down would raise the flux density above the value entered.
    void compute() { put(Text5, Ipk * L / Ae / B); }
};
ZEL_WINDOW(InductorTurns, "diangq");

// Works from turns, core area and inductance to the air gap in mm, with a single output box.
class InductorGap : public PlainCalc {
public:
    explicit InductorGap(Program& p) : PlainCalc(p, "lg", "电感气隙计算", 5745, 3735) {
        formulaHeading(Label10);
        Image1.formula = "气隙=\\frac{1.27*圈数^2 *有效截面积}{电感量}";
        Image1.formulaPt = 10.5;
        Command1.onClick = [this] { compute(); };
        outputs({{Write, "Text4", " "}});
        // Here the output is emptied first and the window closes afterwards, the reverse of the
        // other calculators in this group. Swapping in closeThenEmpty would change the order of
        // the moves.
        route(Command2, emptyThenClose(outputs()));
    }

    Label Label1{this, "Label1", {240, 405, 1755, 255}, "圈数"};
    TextBox Text1{this, "Text1", {2040, 360, 855, 300}, "20"};
    Label Label2{this, "Label2", {240, 885, 1755, 255}, "有效截面积（mm2）"};
    TextBox Text2{this, "Text2", {2040, 840, 855, 300}, "144"};
    Label Label3{this, "Label3", {240, 1365, 1755, 255}, "电感量(uH)"};
    TextBox Text3{this, "Text3", {2040, 1320, 855, 300}, "560"};
    Label Label4{this, "Label4", {2985, 885, 885, 255}, "气隙(mm)"};
    TextBox Text4{this, "Text4", {3870, 840, 1815, 300}};
    Button Command1{this, "Command1", {1200, 1860, 1095, 375}, "计算"};
    Button Command2{this, "Command2", {2760, 1860, 1095, 375}, "返回"};
    Label Label10{this, "Label10", {240, 2460, 1215, 255}, "所用公式:"};
    Picture Image1{this, "Image1", {240, 2775, 3615, 780}};

private:
    In N{Text1}, Ae{Text2}, L{Text3};

    // The turns appear twice to form the square, and 0.001 scales mm2 and uH to mm: 20 * 20 * 144
    // / 560 * 0.00127 is about 0.131 mm. The flyback window's gap step has the same form but uses
    // 0.4 * 3.14 = 1.256 in place of 1.27, so equal inputs differ by about 1 percent between the
    // two.
    void compute() { put(Text4, N * 1.27 * 0.001 * N * Ae / L); }
};
ZEL_WINDOW(InductorGap, "lg");

}  // namespace
}  // namespace zel

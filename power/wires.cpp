// SPDX-License-Identifier: GPL-3.0-or-later
// Strand count of round wire and layer count of copper strip.
#include "power/calc.h"

namespace zel {
namespace {

// Two calculator windows that turn a current and a current density into a conductor count, as
// strands of round wire or layers of strip. Command1 runs compute(), which divides the copper area
// needed by the area of one conductor and puts the quotient in Text5 without rounding it up. Their
// return routes differ in order: WireWindow closes and then empties Text5, StripWindow empties it
// first.
class WireWindow : public PlainCalc {
public:
    explicit WireWindow(Program& p) : PlainCalc(p, "daoxian", "导线计算", 6240, 3960) {
        formulaHeading(Label10);
        Image2.formula = "导线根数=\\frac{4*通过电流}{电流密度*∏*导线直径^{2}}";
        Command1.onClick = [this] { compute(); };
        outputs({{Write, "Text5", ""}});
        route(Command2, closeThenEmpty(outputs()));
    }

    Label Label1{this, "Label1", {240, 360, 1695, 255}, "通过电流(A)"};
    TextBox Text1{this, "Text1", {2040, 240, 855, 375}, "2"};
    Label Label2{this, "Label2", {240, 840, 1695, 255}, "导线直径(mm2)"};
    TextBox Text2{this, "Text2", {2040, 720, 855, 375}, "0.64"};
    Label Label4{this, "Label4", {240, 1320, 1695, 255}, "电流密度(A/mm2)"};
    TextBox Text4{this, "Text4", {2040, 1200, 855, 375}, "7"};
    Label Label5{this, "Label5", {3120, 360, 855, 255}, "导线根数"};
    TextBox Text5{this, "Text5", {4080, 240, 1935, 375}};
    Button Command1{this, "Command1", {3120, 1200, 975, 375}, "计算"};
    Button Command2{this, "Command2", {4320, 1200, 975, 375}, "返回"};
    Label Label10{this, "Label10", {240, 1800, 1335, 255}, "所用公式:"};
    Picture Image2{this, "Image2", {240, 2160, 5775, 975}};

private:
    void compute() {
        In I{Text1}, d{Text2}, J{Text4};
        // I / J is the copper area needed and πd²/4 that of one strand, which brings the 4 on top
        // and divides by d twice. By default 8 / 7 / 3.14 / 0.64 / 0.64 is about 0.89, so one
        // strand is enough.
        put(Text5, I * 4 / J / 3.14 / d / d);
    }
};
ZEL_WINDOW(WireWindow, "daoxian");

class StripWindow : public PlainCalc {
public:
    explicit StripWindow(Program& p) : PlainCalc(p, "tongdai", "铜带计算", 6255, 4140) {
        formulaHeading(Label10);
        Image1.formula = "铜带层数=\\frac{通过电流}{铜带宽度*铜带厚度*电流密度}";
        Command1.onClick = [this] { compute(); };
        outputs({{Write, "Text5", " "}});
        route(Command2, emptyThenClose(outputs()));
    }

    Label Label1{this, "Label1", {240, 360, 1695, 255}, "通过电流(A)"};
    TextBox Text1{this, "Text1", {2040, 240, 855, 375}, "2"};
    Label Label2{this, "Label2", {240, 840, 1695, 255}, "铜带宽度(mm)"};
    TextBox Text2{this, "Text2", {2040, 720, 855, 375}, "23"};
    Label Label3{this, "Label3", {240, 1320, 1695, 255}, "铜带厚度(mm)"};
    TextBox Text3{this, "Text3", {2040, 1200, 855, 375}, "0.2"};
    Label Label4{this, "Label4", {240, 1800, 1695, 255}, "电流密度(A/mm2)"};
    TextBox Text4{this, "Text4", {2040, 1680, 855, 375}, "7"};
    Label Label5{this, "Label5", {3120, 360, 855, 255}, "铜带层数"};
    TextBox Text5{this, "Text5", {4080, 240, 1935, 375}};
    Button Command1{this, "Command1", {3120, 1680, 975, 375}, "计算"};
    Button Command2{this, "Command2", {4320, 1680, 975, 375}, "返回"};
    Label Label10{this, "Label10", {240, 2280, 1335, 255}, "所用公式:"};
    Picture Image1{this, "Image1", {240, 2640, 5775, 975}};

private:
    void compute() {
        In I{Text1}, w{Text2}, t{Text3}, J{Text4};
        // Width times thickness is the area of one layer: 23 × 0.2 = 4.6 mm² carries 32.2 A at 7
        // A/mm², so 2 A need about 0.062 of a layer.
        put(Text5, I / w / J / t);
    }
};
ZEL_WINDOW(StripWindow, "tongdai");

}  // namespace
}  // namespace zel

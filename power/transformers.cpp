// SPDX-License-Identifier: GPL-3.0-or-later
// Forward, half-bridge and full-bridge transformer turns; drive transformer turns.
#include "power/calc.h"

namespace zel {
namespace {

// The three turns windows differ only in size, the primary factor k, the
// picture and the kind of "返回".
class Turns : public PlainCalc {
protected:
    // Filled by position in the braces of the derived classes, so a new or moved field means
    // editing each of those lists.
    struct Design {
        const char* name;
        int clientW, clientH;
        double k;
        const char* formula;
        int formulaH;
        bool opensModule;  // "返回" opens the module window between the close and the emptying
    };

public:
    // d refers to a temporary that is gone once this constructor has finished. What is needed
    // later has to be copied, as k is, and the handlers must not capture d. Its name serves as
    // both window name and caption.
    Turns(Program& p, const Design& d) : PlainCalc(p, d.name, d.name, d.clientW, d.clientH), k(d.k) {
        formulaHeading(Label10);
        Image1.formula = d.formula;
        Image1.formulaPt = 10.5;
        // Replaces the height given where Image1 is declared, as the half-bridge picture is lower.
        Image1.place.h = d.formulaH;
        Command1.onClick = [this] { primary(); };
        Command3.onClick = [this] { secondary(); };
        outputs({{Write, "Text6", " "}, {Write, "Text8", " "}});
        // Has to follow the outputs() call above, whose list both routes take.
        route(Command2, d.opensModule ? closeOpenModuleThenEmpty(outputs()) : closeThenEmpty(outputs()));
    }

    Label Label1{this, "Label1", {240, 420, 1965, 255}, "输入电压（V）"};
    TextBox Text1{this, "Text1", {2220, 360, 855, 375}, "420"};
    Label Label2{this, "Label2", {240, 900, 1965, 255}, "开关频率（KHz）"};
    TextBox Text2{this, "Text2", {2220, 840, 855, 375}, "20"};
    Label Label3{this, "Label3", {240, 1380, 1965, 255}, "最大占空比"};
    TextBox Text3{this, "Text3", {2220, 1320, 855, 375}, "0.44"};
    Label Label4{this, "Label4", {240, 1860, 1965, 255}, "最大磁饱和强度（T）"};
    TextBox Text4{this, "Text4", {2220, 1800, 855, 375}, "0.3"};
    Label Label5{this, "Label5", {240, 2340, 1965, 255}, "磁材有效截面（mm2）"};
    TextBox Text5{this, "Text5", {2220, 2280, 855, 375}, "144"};
    Button Command1{this, "Command1", {1200, 2880, 1095, 375}, "计算"};
    Label Label6{this, "Label6", {240, 3540, 855, 255}, "初级圈数"};
    TextBox Text6{this, "Text6", {1200, 3480, 1875, 375}};
    Line Line1{this, "Line1", 3240, 240, 3240, 3960};
    Label Label7{this, "Label7", {3360, 420, 1215, 255}, "输出电压（V）"};
    TextBox Text7{this, "Text7", {4620, 360, 1440, 375}, "48"};
    Label Label8{this, "Label8", {3360, 900, 855, 255}, "次级圈数"};
    TextBox Text8{this, "Text8", {4260, 840, 1800, 375}};
    Button Command3{this, "Command3", {3480, 1440, 1095, 375}, "计算"};
    Button Command2{this, "Command2", {4800, 1440, 1095, 375}, "返回"};
    Label Label10{this, "Label10", {240, 4080, 1095, 300}, "所用公式:"};
    Picture Image1{this, "Image1", {240, 4440, 5595, 1725}};

private:
    // Bound once per window and not per click. They stand below the boxes because members are
    // initialised in declaration order.
    In Vin{Text1}, f{Text2}, D{Text3}, B{Text4}, Ae{Text5}, Vo{Text7};
    Num k;

    // k = 1000 settles the units, as kHz times mm² is 10³ × 10⁻⁶ in SI. The default texts give 420
    // × 1000 × 0.44 / 20 / 0.3 / 144, about 213.9; the formula does not round to whole turns.
    void primary() { put(Text6, Vin * k * D / f / B / Ae); }
    // Uses the primary turns shown in Text6, so Command1 has to be pressed before Command3, and
    // again after an input changes. From 213.9 turns, 48 × 213.9 / 420 / 0.44 is about 55.6.
    void secondary() { put(Text8, Vo * R(Text6) / Vin / D); }
};

// Raw literals, so the backslashes of the fraction and line-break marks are not doubled.
const char* const kTurnsFormula =
    R"(初级圈数=\frac{输入电压*最大占空比}{开关频率*最大磁饱和强度*磁材有效截面积}\\次级圈数=\frac{输出电压*初级圈数}{输入电压*最大占空比})";
const char* const kHalfBridgeFormula =
    R"(初级圈数=\frac{500*输入电压*最大占空比}{开关频率*最大磁饱和强度*磁材有效截面积}\\次级圈数=\frac{输出电压*初级圈数}{输入电压*最大占空比})";

// Opens the module window on return; apart from that, its name and its size it matches FullBridge.
class Forward : public Turns {
public:
    explicit Forward(Program& p)
        : Turns(p, {"正激变压器", 6420, 7350, 1000, kTurnsFormula, 1725, true}) {}
};
ZEL_WINDOW(Forward, "正激变压器");

// The factor 500 halves the primary turns against the other two windows, to about 106.9 for the
// same inputs. secondary() scales with Text6, so its result is halved too.
class HalfBridge : public Turns {
public:
    explicit HalfBridge(Program& p)
        : Turns(p, {"半桥变压器", 6735, 6765, 500, kHalfBridgeFormula, 1560, false}) {}
};
ZEL_WINDOW(HalfBridge, "半桥变压器");

class FullBridge : public Turns {
public:
    explicit FullBridge(Program& p)
        : Turns(p, {"全桥变压器", 6180, 6945, 1000, kTurnsFormula, 1725, false}) {}
};
ZEL_WINDOW(FullBridge, "全桥变压器");

// The button roles are swapped against the turns windows: Command2 calculates and Command1
// returns.
class Drive : public PlainCalc {
public:
    explicit Drive(Program& p) : PlainCalc(p, "qudongbyq", "驱动变压器", 5925, 3585) {
        formulaHeading(Label6);
        Image1.formula = R"(圈数=\frac{电压*0.25}{最大磁饱和强度*有效截面积*开关频率})";
        Image1.formulaPt = 10.5;
        Command2.onClick = [this] { put(Text5, V / B / Ae / f * 100000 * 0.25); };
        outputs({{Write, "Text5", " "}});
        route(Command1, closeThenEmpty(outputs()));
    }

    Label Label1{this, "Label1", {240, 300, 1755, 255}, "电压（V）"};
    TextBox Text1{this, "Text1", {2040, 240, 780, 375}, "15"};
    Label Label2{this, "Label2", {240, 780, 1755, 255}, "开关频率（KHz）"};
    TextBox Text2{this, "Text2", {2040, 720, 780, 375}, "20"};
    Label Label3{this, "Label3", {240, 1260, 1755, 255}, "最大磁饱和强度"};
    TextBox Text3{this, "Text3", {2040, 1200, 780, 375}, "0.3"};
    Label Label4{this, "Label4", {240, 1740, 1755, 255}, "有效截面积（mm2）"};
    TextBox Text4{this, "Text4", {2040, 1680, 780, 375}, "5"};
    Label Label5{this, "Label5", {3000, 780, 495, 255}, "圈数"};
    TextBox Text5{this, "Text5", {3540, 720, 2160, 375}};
    Button Command2{this, "Command2", {3000, 1200, 1095, 375}, "计算"};
    Button Command1{this, "Command1", {4320, 1200, 1335, 375}, "返回"};
    Label Label6{this, "Label6", {240, 2160, 1095, 300}, "所用公式:"};
    Picture Image1{this, "Image1", {240, 2520, 5235, 780}};

private:
    In V{Text1}, f{Text2}, B{Text3}, Ae{Text4};
};
ZEL_WINDOW(Drive, "qudongbyq");

}  // namespace
}  // namespace zel

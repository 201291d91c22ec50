// SPDX-License-Identifier: GPL-3.0-or-later
// TL431 feedback divider and optocoupler current, and its formula window.
#include "power/calc.h"

namespace zel {
namespace {

// Three separate TL431 calculations in one window, and a second window that displays their
// formulas. Each calculation has its own button, input boxes and result boxes. No figures pass
// from estimate() to verify(), so the resistor values to be checked are entered in Text5 to Text7.
// The emptying list is shared and spans the results of all three. Command5 opens the formula
// window by its name, gs431.
class Tl431Window : public PlainCalc {
public:
    explicit Tl431Window(Program& p) : PlainCalc(p, "TL431", "TL431电阻计算", 6480, 7005) {
        Command5.font = song(10.5);
        Image1.resource = "tl431.svg";
        Command1.onClick = [this] { estimate(); };
        Command2.onClick = [this] { verify(); };
        Command3.onClick = [this] { optoCurrent(); };
        route(Command5, {{Open, "gs431"}});
        outputs({{Write, "Text2", " "}, {Write, "Text3", " "}, {Write, "Text4", " "}, {Write, "Text8", " "},
                 {Write, "Text9", " "}, {Write, "Text12", " "}});
        route(Command4, closeThenEmpty(outputs()));
    }

    // 分压估计
    Label Label5{this, "Label5", {240, 120, 735, 255}, "分压估计"};
    Line Line1{this, "Line1", 1035, 240, 3240, 240};
    Line Line2{this, "Line2", 3240, 240, 3240, 2880};
    Line Line3{this, "Line3", 120, 2880, 3240, 2880};
    Line Line4{this, "Line4", 120, 375, 120, 2880};
    Label Label1{this, "Label1", {240, 600, 1215, 255}, "输出电压(V)"};
    TextBox Text1{this, "Text1", {1560, 480, 1455, 375}, "12"};
    Button Command1{this, "Command1", {1560, 960, 975, 375}, "计算"};
    Label Label2{this, "Label2", {240, 1560, 1215, 255}, "R1(K)"};
    TextBox Text2{this, "Text2", {1560, 1440, 1455, 375}, " "};
    Label Label3{this, "Label3", {240, 2040, 1215, 255}, "R2(K)"};
    TextBox Text3{this, "Text3", {1560, 1920, 1455, 375}, " "};
    Label Label4{this, "Label4", {240, 2520, 1215, 255}, "R3(K)"};
    TextBox Text4{this, "Text4", {1560, 2400, 1455, 375}, " "};

    // 分压验证
    Label Label10{this, "Label10", {240, 3000, 735, 255}, "分压验证"};
    Line Line5{this, "Line5", 1035, 3120, 3240, 3120};
    Line Line6{this, "Line6", 3240, 3120, 3240, 6240};
    Line Line7{this, "Line7", 120, 6240, 3240, 6240};
    Line Line8{this, "Line8", 120, 3255, 120, 6240};
    Label Label7{this, "Label7", {240, 3480, 1215, 255}, "R1(K)"};
    TextBox Text5{this, "Text5", {1560, 3360, 1455, 375}, "8.2"};
    Label Label8{this, "Label8", {240, 3960, 1215, 255}, "R2(K)"};
    TextBox Text6{this, "Text6", {1560, 3840, 1455, 375}, "1.5"};
    Label Label9{this, "Label9", {240, 4440, 1215, 255}, "R3(K)"};
    TextBox Text7{this, "Text7", {1560, 4320, 1455, 375}, "1"};
    Label Label6{this, "Label6", {240, 4920, 1455, 255}, "输出电压范围(V)"};
    Button Command2{this, "Command2", {1800, 4800, 975, 375}, "计算"};
    Label Label11{this, "Label11", {1200, 5400, 255, 255}, "从"};
    TextBox Text8{this, "Text8", {1560, 5280, 1455, 375}, " "};
    Label Label12{this, "Label12", {1200, 5880, 255, 255}, "到"};
    TextBox Text9{this, "Text9", {1560, 5760, 1455, 375}, " "};

    // 光耦电流
    Label Label13{this, "Label13", {3480, 120, 735, 255}, "光耦电流"};
    Line Line9{this, "Line9", 4275, 240, 6360, 240};
    Line Line10{this, "Line10", 6360, 240, 6360, 2160};
    Line Line11{this, "Line11", 3360, 2160, 6360, 2160};
    Line Line12{this, "Line12", 3360, 375, 3360, 2160};
    Label Label14{this, "Label14", {3480, 540, 1215, 255}, "输出电压(V)"};
    TextBox Text11{this, "Text11", {4800, 420, 1335, 375}, "12"};
    Label Label15{this, "Label15", {3480, 960, 1215, 255}, "R5(K)"};
    TextBox Text10{this, "Text10", {4800, 840, 1335, 375}, "0.47"};
    Button Command3{this, "Command3", {4800, 1260, 975, 375}, "计算"};
    Label Label16{this, "Label16", {3480, 1800, 1215, 255}, "光耦电流(mA)"};
    TextBox Text12{this, "Text12", {4800, 1680, 1335, 375}, " "};

    Button Command4{this, "Command4", {4440, 2280, 975, 375}, "返回"};
    Picture Image1{this, "Image1", {3960, 2760, 1995, 4170}};
    Button Command5{this, "Command5", {240, 6480, 1335, 375}, "所用公式"};

private:
    void estimate() {
        In Vo{Text1};
        // R3 and R2 are preset to 1 K and 1.5 K, together 2.5 K. With the TL431's 2.5 V reference
        // across them the divider carries 1 mA, so each volt above 2.5 V needs 1 K in R1. Any
        // other pair must still add up to 2.5, or the subtraction below no longer yields R1.
        Text4.setText("1");
        Text3.setText("1.5");
        // 12 V gives 12 − 1 − 1.5 = 9.5 K. R() reads the two boxes set above, so they must be
        // filled first; an output below 2.5 V gives a negative result.
        put(Text2, Vo - R(Text4) - R(Text3));
    }

    void verify() {
        In R1{Text5}, R2{Text6}, R3{Text7};
        // R3 counts fully in the lower leg with R2, which is the low end of the range: 10.7 × 2.5
        // / 2.5 = 10.7 V by default.
        put(Text8, (R2 + R1 + R3) * 2.5 / (R3 + R2));
        // Here R3 is out of the divider, the high end: 9.7 × 2.5 / 1.5, about 16.17 V. With R3 at
        // 0 both ends coincide.
        put(Text9, (R2 + R1) * 2.5 / R2);
    }

    void optoCurrent() {
        In Vo2{Text11}, R5{Text10};
        // Volts over kilohms give milliamperes directly: (12 − 4.3) / 0.47 is about 16.4 mA.
        put(Text12, (Vo2 - 4.3) / R5);
    }
};
ZEL_WINDOW(Tl431Window, "TL431");

// Built on Window and not PlainCalc, as it has no results to empty. It has no button either;
// PowerModule's exit route closes it by name.
class Tl431Formulas : public Window {
public:
    explicit Tl431Formulas(Program& p) : Window(p, "gs431", "TL431公式 ", 4665, 4635) {
        formulaHeading(Label10);
        // The 1.5 and 1 repeat the texts that estimate() writes, so a change there has to be made
        // here too.
        Image1.formula = "分压估计\\\\R2=1.5\\\\R3=1\\\\R1=输出电压（V）−R2（K）−R3（K）";
        Image3.formula = "分压验证";
        Image2.formula =
            "电压范围从V1=\\frac{2.5×(R1+R2+R3)}{R2+R3}\\\\"
            "电压范围到v2=\\frac{2.5×(R1+R2)}{R2}\\\\"
            "光耦电流=\\frac{输出电压−4.3}{R5}";
    }

    Label Label10{this, "Label10", {120, 120, 1335, 255}, "所用公式:"};
    // Image1 and Image3 are wider than the window; their text lies in the left part.
    Picture Image1{this, "Image1", {120, 480, 5400, 1215}};
    Line Line1{this, "Line1", 0, 1800, 4665, 1800};
    Picture Image3{this, "Image3", {120, 1920, 5400, 375}};
    Picture Image2{this, "Image2", {120, 2400, 4425, 2160}};
};
ZEL_WINDOW(Tl431Formulas, "gs431");

}  // namespace
}  // namespace zel

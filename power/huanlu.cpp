// SPDX-License-Identifier: GPL-3.0-or-later
// Current-mode loop compensation and its two formula windows.
#include "power/calc.h"

namespace zel {
namespace {

// Takes ten circuit values and derives gain, crossover, pole and zero, then the compensation parts
// C2, R3 and C1 from those. Two links open the formula and ESR windows beside it; their moves
// contain no Close, so this window and its results stay.
class LoopCompensation : public PlainCalc {
public:
    explicit LoopCompensation(Program& p) : PlainCalc(p, "huanlu", "环路控制", 7965, 8310) {
        Image1.resource = "huanlu-circuit.svg";
        Image1.stretch = true;
        Command3.font = song(10.5);
        Command1.onClick = [this] { compute(); };
        // Box numbers do not separate inputs from outputs here: Text1, Text2 and Text12 are
        // results, while Text3 to Text11 and Text13 are inputs that must stay off this list.
        outputs({{Write, "Text14", ""}, {Write, "Text15", ""}, {Write, "Text16", ""}, {Write, "Text17", ""},
                 {Write, "Text18", ""}, {Write, "Text19", ""}, {Write, "Text1", ""}, {Write, "Text2", ""},
                 {Write, "Text12", ""}});
        route(Command2, closeThenEmpty(outputs()));
        // The target is the name that LoopFormulas passes to its base and to ZEL_WINDOW; all three
        // strings have to change together.
        route(Command3, {{Open, "环路公式"}});
        // A label used as a link: its text asks how to find the ESR, and EsrHint holds the answer.
        route(Label22, {{Open, "gongs"}});
    }

    Label Label1{this, "Label1", {120, 285, 1695, 255}, "初级直流电压(v)"};
    TextBox Text3{this, "Text3", {1860, 240, 1095, 300}, "300"};
    Label Label2{this, "Label2", {120, 705, 1695, 255}, "输出电压(v)"};
    TextBox Text4{this, "Text4", {1860, 660, 1095, 300}, "5"};
    Label Label3{this, "Label3", {120, 1125, 1695, 255}, "运放参考电压(V)"};
    TextBox Text5{this, "Text5", {1860, 1080, 1095, 300}, "2.5"};
    Label Label4{this, "Label4", {120, 1545, 1695, 255}, "开关频率(kHz)"};
    TextBox Text6{this, "Text6", {1860, 1500, 1095, 300}, "50"};
    Label Label5{this, "Label5", {120, 1965, 1695, 255}, "变压器初级圈数(T)"};
    TextBox Text7{this, "Text7", {1860, 1920, 1095, 300}, "60"};
    Label Label6{this, "Label6", {120, 2385, 1695, 255}, "变压器次级圈数((T)"};
    TextBox Text8{this, "Text8", {1860, 2340, 1095, 300}, "3"};
    Label Label7{this, "Label7", {120, 2805, 1695, 255}, "输出电容esr(mR)"};
    TextBox Text9{this, "Text9", {1860, 2760, 1095, 300}, "150"};
    Label Label8{this, "Label8", {120, 3225, 1695, 255}, "输出电流(A)"};
    TextBox Text10{this, "Text10", {1860, 3180, 1095, 300}, "2"};
    Label Label9{this, "Label9", {120, 3645, 1695, 255}, "输出电容总容量(uF)"};
    TextBox Text11{this, "Text11", {1860, 3600, 1095, 300}, "470"};
    Label Label10{this, "Label10", {120, 4065, 1695, 255}, "R1(K)"};
    TextBox Text13{this, "Text13", {1860, 4020, 1095, 300}, "4.7"};
    // Ends at 120 + 4875 = 4995, just above the result rows that start at 5160.
    Picture Image1{this, "Image1", {3240, 120, 4530, 4875}};

    Label Label11{this, "Label11", {120, 5205, 1335, 255}, "电源增益"};
    TextBox Text14{this, "Text14", {1500, 5160, 1995, 300}};
    Label Label12{this, "Label12", {120, 5625, 1335, 255}, "穿越频率(khz)"};
    TextBox Text15{this, "Text15", {1500, 5580, 1995, 300}};
    Label Label13{this, "Label13", {120, 6045, 1335, 255}, "极点(khz)"};
    TextBox Text16{this, "Text16", {1500, 6000, 1995, 300}};
    Label Label14{this, "Label14", {3600, 5205, 1335, 255}, "Rlaod(r)"};
    TextBox Text17{this, "Text17", {4980, 5160, 2175, 300}};
    Label Label15{this, "Label15", {3600, 5625, 1335, 255}, "需要提升的增益"};
    TextBox Text18{this, "Text18", {4980, 5580, 2175, 300}};
    Label Label16{this, "Label16", {3600, 6045, 1335, 255}, "零点(khz)"};
    TextBox Text19{this, "Text19", {4980, 6000, 2175, 300}};
    Label Label17{this, "Label17", {3600, 6465, 1335, 255}, "C2(nF)="};
    TextBox Text12{this, "Text12", {4980, 6420, 2175, 300}};
    Label Label18{this, "Label18", {3600, 6885, 1335, 255}, "C1(uF)="};
    TextBox Text1{this, "Text1", {4980, 6840, 2175, 300}};
    Label Label19{this, "Label19", {3600, 7305, 1335, 255}, "R3(K)="};
    TextBox Text2{this, "Text2", {4980, 7260, 2175, 300}};

    Button Command1{this, "Command1", {120, 6540, 975, 375}, "计算"};
    Button Command2{this, "Command2", {1200, 6540, 975, 375}, "返回"};
    Button Command3{this, "Command3", {2280, 6540, 1215, 375}, "所用公式"};
    Label Label22{this, "Label22", {120, 7140, 2775, 255}, "我怎样知道电容的ESR？请点击"};
    Label Label21{this, "Label21", {120, 7920, 4335, 255}, "注意：本软件的计算适用于电流型控制的变换器。"};

private:
    // The names follow the circuit, so they are offset from the box numbers: the list starts at
    // Text3, and R1 is Text13, not Text12.
    In Vin{Text3}, Vo{Text4}, Vref{Text5}, fs{Text6}, Np{Text7}, Ns{Text8};
    In esr{Text9}, Io{Text10}, Co{Text11}, R1{Text13};

    void compute() {
        // The input minus output voltage is squared by repeating the factor: 295 * 295 * 3 / 300 /
        // 60 / 2.5 is about 5.80.
        put(Text14, (Vin - Vo) * (Vin - Vo) * Ns / Vin / Np / Vref);
        // Crossover is fixed at a fifth of the switching frequency: 50 kHz gives 10 kHz. Label1 in
        // LoopFormulas quotes the same 0.2.
        put(Text15, fs * 0.2);
        // Comes before Text16, which divides by this load resistance: 5 / 2 = 2.5 ohm. An output
        // current of zero has no load resistance to give.
        put(Text17, Vo / Io);
        // 6.28 stands for 2 * pi, and 1000 turns 1 / (ohm * uF) into kHz: 1000 / 2.5 / 470 / 6.28
        // is about 0.136 kHz.
        put(Text16, 1000 / R(Text17) / Co / 6.28);
        // Uses three boxes filled above, so it cannot move up: 10 / 0.1355 / 5.80 is about 12.7.
        put(Text18, R(Text15) / R(Text16) / R(Text14));
        // Same form as the pole, but the ESR is in mOhm, so the factor grows from 1000 to 1000000.
        // The defaults give about 2.26 kHz.
        put(Text19, 1000000 / Co / esr / 6.28);
        // kOhm and kHz in the divisor call for 1000 to reach nF: 1000 / 4.7 / 12.72 / 6.28 / 2.26
        // is about 1.18 nF.
        put(Text12, 1000 / R1 / R(Text18) / 6.28 / R(Text19));
        // R3 is in kOhm like R1, since the gain has no unit: 12.72 * 4.7 is about 59.8. It has to
        // precede the next line, which divides by it.
        put(Text2, R(Text18) * R1);
        put(Text1, 1000 / R(Text16) / R(Text2) / 6.28);
    }
};
ZEL_WINDOW(LoopCompensation, "huanlu");

// Static text and pictures only, so it derives from Window directly: there are no outputs to empty
// and no button to route.
class LoopFormulas : public Window {
public:
    explicit LoopFormulas(Program& p) : Window(p, "环路公式", "环路公式", 6495, 5910) {
        formulaHeading(Label10);
        Label1.font = song(10.5);
        // The adjacent literals join into one string. Four backslashes in the source are two in
        // the string, the TeX row break, so the seven formulas stand in seven rows. They repeat
        // the steps of LoopCompensation::compute() without its unit factors, and a change there
        // needs one here.
        Image1.formula =
            "Rlaod=\\frac{输出电压}{输出电流}\\\\"
            "电源增益=\\frac{(初级直流电压-输出电压)^{2}*变压器次级圈数}{级直流电压*变压器初级圈数*运放参考电压}\\\\"
            "极点=\\frac{1}{Rlaod*输出电容总容量*2∏}\\\\"
            "需要提升的增益=\\frac{穿越频率}{极点*电源增益}\\\\"
            "C2=\\frac{1}{R1*需要提升的增益*2∏*零点}\\\\"
            "零点=\\frac{1}{输出电容总容量*输出电容esr*2∏}\\\\"
            "C1=\\frac{1}{极点*R3*2∏}";
        Image1.formulaPt = 10.5;
    }

    Label Label10{this, "Label10", {240, 120, 1215, 255}, "所用公式:"};
    // Too narrow for both formulas: they wrap onto two lines.
    Label Label1{this, "Label1", {240, 480, 2655, 735}, "穿越频率=开关频率*0.2     R3=需要提升的增益* R1\r\n"};
    Picture Image1{this, "Image1", {240, 1260, 5955, 4530}};
};
ZEL_WINDOW(LoopFormulas, "环路公式");

// A help text with a formula picture, reached from Label22 of the loop window. It computes
// nothing, so Command1 only closes it.
class EsrHint : public Window {
public:
    explicit EsrHint(Program& p) : Window(p, "gongs", "公式", 5340, 5955) {
        Label1.font = fontOf("新宋体", 12);
        Image2.formula = "\\it{Resr=\\frac{2πfc}{Q}}\\\\\\it{Q=\\frac{1}{tgθ}}";
        Image2.formulaPt = 20;
        Image2.latinFace = "Times New Roman";
        Image2.formulaAlign = Align::Center;
        // The name is written out here, so it has to match the one passed to the base constructor
        // above.
        route(Command1, {{Close, "gongs"}});
    }

    Label Label1{this, "Label1", {600, 360, 4095, 975},
                 "电容的esr可以用LCR数字电桥测试，测出电容的Q值就可以，或者查电容生产厂家提供的损耗角正切值"};
    Picture Image2{this, "Image2", {518, 1560, 4305, 3300}};
    Button Command1{this, "Command1", {2123, 5220, 1095, 375}, "返回"};
};
ZEL_WINDOW(EsrHint, "gongs");

}  // namespace
}  // namespace zel

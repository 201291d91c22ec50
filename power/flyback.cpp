// SPDX-License-Identifier: GPL-3.0-or-later
// Flyback transformer calculator.
#include "power/calc.h"

namespace zel {
namespace {

// Works in two stages with a button each. Command1 runs compute(), which fills the transformer,
// primary and secondary boxes from the design conditions; Command3 runs filter(), which takes the
// ripple voltage left in Text28 and attenuates it. The boxes themselves carry the intermediate
// results from step to step, so the order of the writes is part of the calculation.
class Flyback : public PlainCalc {
public:
    explicit Flyback(Program& p) : PlainCalc(p, "反激变压器", "反激变压器", 10965, 7620) {
        // These five are the group headings; the loop replaces formulaHeading(), since this window
        // has no formula label.
        for (Label* heading : {&Label22, &Label21, &Label20, &Label37, &Label38}) {
            heading->font = song(12).b();
            heading->foreColor = color::Blue;
        }
        Command1.font = song(10.5);
        Command4.font = song(10.5);
        Command1.onClick = [this] { compute(); };
        Command3.onClick = [this] { filter(); };
        // Covers the outputs of both stages. Text20, Text21, Text22 and Text27 are missing from
        // the run of numbers because they are inputs, and emptying them would wipe their defaults.
        // The emptying texts are one or two blanks, so a test for an empty string would not match
        // them.
        outputs({{Write, "Text10", " "}, {Write, "Text11", " "}, {Write, "Text12", " "}, {Write, "Text13", " "},
                 {Write, "Text14", " "}, {Write, "Text15", " "}, {Write, "Text16", "  "}, {Write, "Text17", " "},
                 {Write, "Text18", "  "}, {Write, "Text19", " "}, {Write, "Text24", " "}, {Write, "Text23", " "},
                 {Write, "Text25", "  "}, {Write, "Text26", " "}, {Write, "Text28", "  "}, {Write, "Text31", " "},
                 {Write, "Text32", " "}});
        route(Command2, closeThenEmpty(outputs()));
    }

    // 设计条件
    Label Label22{this, "Label22", {240, 360, 1455, 300}, "设计条件："};
    // Lines are given by their two end points, unlike the position and size of other controls.
    // These four frame the group from (240, 720) to (3120, 6960); moving the group means changing
    // all four along with its controls.
    Line Line1{this, "Line1", 240, 720, 3120, 720};
    Line Line2{this, "Line2", 240, 720, 240, 6960};
    Line Line3{this, "Line3", 240, 6960, 3120, 6960};
    Line Line4{this, "Line4", 3120, 720, 3120, 6960};
    Label Label1{this, "Label1", {360, 1140, 1785, 255}, "输出功率（W）"};
    TextBox Text1{this, "Text1", {2160, 1080, 855, 375}, "20"};
    Label Label2{this, "Label2", {360, 1620, 1785, 255}, "输出电压（V）"};
    TextBox Text2{this, "Text2", {2160, 1560, 855, 375}, "12"};
    Label Label3{this, "Label3", {360, 2100, 1785, 255}, "效率"};
    TextBox Text3{this, "Text3", {2160, 2040, 855, 375}, "0.8"};
    Label Label4{this, "Label4", {360, 2580, 1785, 255}, "最低交流输入（V）"};
    TextBox Text4{this, "Text4", {2160, 2520, 855, 375}, "175"};
    Label Label23{this, "Label23", {360, 3060, 1785, 255}, "最高交流输入（V）"};
    TextBox Text20{this, "Text20", {2160, 3000, 855, 375}, "264"};
    Label Label24{this, "Label24", {360, 3480, 1785, 375}, "安全击穿电压余量（V）"};
    TextBox Text21{this, "Text21", {2160, 3480, 855, 375}, "150"};
    Label Label5{this, "Label5", {360, 4020, 1785, 255}, "电流波形系数"};
    TextBox Text5{this, "Text5", {2160, 3960, 855, 375}, "0.6"};
    Label Label6{this, "Label6", {360, 4500, 1785, 255}, "磁材饱和强度(T)"};
    TextBox Text6{this, "Text6", {2160, 4440, 855, 375}, "0.3"};
    Label Label7{this, "Label7", {360, 4980, 1785, 255}, "磁材横截面积(mm2)"};
    TextBox Text7{this, "Text7", {2160, 4920, 855, 375}, "83"};
    Label Label8{this, "Label8", {360, 5460, 1785, 255}, "开关频率(Khz)"};
    TextBox Text8{this, "Text8", {2160, 5400, 855, 375}, "50"};
    Label Label9{this, "Label9", {360, 5940, 1785, 255}, "最大占空比"};
    TextBox Text9{this, "Text9", {2160, 5880, 855, 375}, "0.4"};

    // 变压器参数
    Label Label21{this, "Label21", {3240, 360, 1695, 300}, "变压器参数："};
    Line Line5{this, "Line5", 3240, 720, 6720, 720};
    Line Line6{this, "Line6", 3240, 720, 3240, 3360};
    Line Line7{this, "Line7", 3240, 3360, 6720, 3360};
    Line Line8{this, "Line8", 6720, 720, 6720, 3360};
    Label Label10{this, "Label10", {3360, 1020, 1545, 255}, "初级电感量(uH)"};
    TextBox Text10{this, "Text10", {4920, 960, 1695, 375}};
    Label Label11{this, "Label11", {3360, 1500, 1545, 255}, "次级电感量(uH)"};
    TextBox Text11{this, "Text11", {4920, 1440, 1695, 375}};
    Label Label12{this, "Label12", {3360, 1980, 1545, 255}, "初级圈数(T)"};
    TextBox Text12{this, "Text12", {4920, 1920, 1695, 375}};
    Label Label13{this, "Label13", {3360, 2460, 1545, 255}, "次级圈数(T)"};
    TextBox Text13{this, "Text13", {4920, 2400, 1695, 375}};
    Label Label14{this, "Label14", {3360, 2940, 1545, 255}, "磁隙宽度(mm)"};
    TextBox Text14{this, "Text14", {4920, 2880, 1695, 375}};

    // 初级参数
    Label Label20{this, "Label20", {3240, 3600, 1455, 300}, "初级参数："};
    Line Line9{this, "Line9", 3240, 3960, 6720, 3960};
    Line Line10{this, "Line10", 3240, 3960, 3240, 6960};
    Line Line11{this, "Line11", 3240, 6960, 6720, 6960};
    Line Line12{this, "Line12", 6720, 3960, 6720, 6960};
    Label Label15{this, "Label15", {3360, 4140, 1545, 255}, "初级电流平均值(A)"};
    TextBox Text15{this, "Text15", {4920, 4080, 1695, 375}};
    Label Label16{this, "Label16", {3360, 4620, 1545, 255}, "初级电流峰值(A)"};
    TextBox Text16{this, "Text16", {4920, 4560, 1695, 375}};
    Label Label27{this, "Label27", {3360, 5100, 1545, 255}, "初级电流有效值(A)"};
    TextBox Text24{this, "Text24", {4920, 5040, 1695, 375}};
    Label Label17{this, "Label17", {3360, 5580, 1545, 255}, "导通时间(us)"};
    TextBox Text17{this, "Text17", {4920, 5520, 1695, 375}};
    Label Label18{this, "Label18", {3360, 6060, 1545, 255}, "开关管耐压>(V)"};
    TextBox Text18{this, "Text18", {4920, 6000, 1695, 375}};
    Label Label19{this, "Label19", {3360, 6540, 1545, 255}, "反射电压(V)"};
    TextBox Text19{this, "Text19", {4920, 6480, 1695, 375}};

    // 次极参数
    Label Label37{this, "Label37", {6840, 360, 1455, 300}, "次极参数："};
    Line Line13{this, "Line13", 6840, 720, 10680, 720};
    Line Line14{this, "Line14", 6840, 720, 6840, 3360};
    Line Line15{this, "Line15", 6840, 3360, 10680, 3360};
    Line Line16{this, "Line16", 10680, 720, 10680, 3360};
    Label Label26{this, "Label26", {6960, 1140, 1905, 255}, "次级电流值峰(A)"};
    TextBox Text23{this, "Text23", {8880, 1080, 1695, 375}};
    Label Label28{this, "Label28", {6960, 1620, 1905, 255}, "次级电流有效峰(A)"};
    TextBox Text25{this, "Text25", {8880, 1560, 1695, 375}};
    Label Label29{this, "Label29", {6960, 2100, 1905, 255}, "输出纹波电流p-p(A)"};
    TextBox Text26{this, "Text26", {8880, 2040, 1695, 375}};
    Label Label31{this, "Label31", {6960, 2580, 1905, 255}, "输出纹波电压p-p(mV)"};
    TextBox Text28{this, "Text28", {8880, 2520, 1695, 375}};

    // 滤波器参数
    Label Label38{this, "Label38", {6840, 3600, 1695, 300}, "滤波器参数："};
    Line Line17{this, "Line17", 6840, 3960, 10680, 3960};
    Line Line18{this, "Line18", 6840, 3960, 6840, 6960};
    Line Line19{this, "Line19", 6840, 6960, 10680, 6960};
    Line Line20{this, "Line20", 10680, 3960, 10680, 6960};
    Label Label25{this, "Label25", {7080, 4260, 1425, 255}, "输出电感柱(uH)"};
    // An input although it stands among the results: filter() uses it, compute() does not.
    TextBox Text22{this, "Text22", {8520, 4200, 735, 375}, "3"};
    Label Label30{this, "Label30", {7080, 4680, 1425, 375}, "输出电容ESR(moh)"};
    TextBox Text27{this, "Text27", {8520, 4680, 735, 375}, "100"};
    Label Label32{this, "Label32", {7080, 5340, 1545, 255}, "衰减倍数"};
    TextBox Text31{this, "Text31", {8640, 5280, 1935, 375}};
    Label Label33{this, "Label33", {7080, 5760, 1035, 375}, "衰减后纹波p-p(mV)"};
    TextBox Text32{this, "Text32", {8640, 5760, 1935, 375}};
    Button Command3{this, "Command3", {8280, 6360, 1095, 375}, "计算"};

    Button Command1{this, "Command1", {4320, 7020, 1095, 495}, "计算"};
    Button Command2{this, "Command2", {5760, 7020, 1095, 495}, "返回"};
    Button Command4{this, "Command4", {8160, 7020, 1335, 495}, "所用公式"};

protected:
    void onLoad() override {
        // Keeps the emptying of the outputs, which this override would otherwise drop.
        PlainCalc::onLoad();
        Command4.setEnabled(false);
    }

private:
    // Names follow the formulas, not the box numbers: the lowest AC input is Text4, but the
    // highest is Text20.
    In Po{Text1}, Vo{Text2}, eta{Text3}, Vn{Text4}, Vx{Text20}, Vm{Text21}, K{Text5}, Bs{Text6}, Ae{Text7},
        f{Text8}, D{Text9}, Lf{Text22}, ESR{Text27};

    void compute() {
        // Input power over the lowest rectified voltage, with 1.414 for the peak of the AC value:
        // 20 / 0.8 / 175 / 1.414 is about 0.101 A.
        put(Text15, Po / eta / Vn / 1.414);
        // Turns the average into the peak of a sloped pulse lasting D of the period: 0.101 / 0.4 /
        // (1 - 0.3) is about 0.361 A. A duty of 0 or a waveform factor of 2 makes a divisor zero.
        put(Text16, R(Text15) / D / (1 - K * 0.5));
        // Duty over kHz is ms, so 1000 gives us: 0.4 / 50 * 1000 = 8. It is written before Text10
        // and Text12, which both use it.
        put(Text17, D / f * 1000);
        put(Text10, R(Text17) * Vn * 1.414 / R(Text16));
        // V * us over mm2 * T is a plain number, so no factor is needed: 175 * 8 * 1.414 / 83 /
        // 0.3 is about 79.5 turns. The result is not rounded to whole turns, and the steps below
        // go on with the fraction.
        put(Text12, Vn * R(Text17) * 1.414 / Ae / Bs);
        // Follows from the volt-second balance of primary and secondary: 79.5 * 12 * 0.6 / (1.414
        // * 175 * 0.4) is about 5.78 turns.
        put(Text13, R(Text12) * Vo * (1 - D) / 1.414 / Vn / D);
        // Inductance scales with the square of the turns ratio: (5.78 / 79.5)^2 * 5486 uH is about
        // 29 uH.
        put(Text11, R(Text13) * R(Text13) * R(Text10) / R(Text12) / R(Text12));
        // 0.4 * 3.14 * 0.001 is the permeability of free space scaled for mm2, uH and a result in
        // mm; the defaults give about 0.12 mm.
        put(Text14, R(Text12) * R(Text12) * Ae / R(Text10) * 0.4 * 3.14 * 0.001);
        // Written ahead of Text18, which adds it in. The output voltage times the turns ratio is
        // about 165 V.
        put(Text19, R(Text12) * Vo / R(Text13));
        // Reflected voltage, margin and highest rectified input: 165 + 150 + 264 * 1.4 is about
        // 685 V. The factor here is 1.4, not the 1.414 used above.
        put(Text18, R(Text19) + Vm + Vx * 1.4);
        put(Text23, R(Text16) * R(Text12) / R(Text13));
        // Effective value of the sloped pulse. K * K / 3 - K + 1 is positive for every K, so the
        // root only needs a duty that is not negative. With K = 0.6 it is 0.52, and sqrt(0.52 *
        // 0.4) * 0.361 is about 0.165 A.
        put(Text24, pow((K * K / 3 - K + 1) * D, 0.5) * R(Text16));
        // Same shape for the secondary, which conducts for the remaining 1 - D: sqrt(0.52 * 0.6) *
        // 4.96 is about 2.77 A.
        put(Text25, pow((K * K / 3 - K + 1) * (1 - D), 0.5) * R(Text23));
        // Po / Vo is the DC output current. The difference of squares is negative if Text25 is
        // below it; the defaults give 2.77 against 1.67.
        put(Text26, pow(R(Text25) * R(Text25) - Po * Po / Vo / Vo, 0.5));
        // mOhm times A is already mV: 100 * 4.96 is about 496.
        put(Text28, ESR * R(Text23));
    }

    // Needs Text28 from an earlier compute(). Conversely, compute() does not touch Text31 and
    // Text32, so after new design conditions they keep the old figures until Command3 is pressed
    // again.
    void filter() {
        // The ESR over the choke's impedance at the switching frequency. The unit prefixes cancel:
        // 100 / 3 / 50 / 6.28 is about 0.106, which leaves about 52.7 mV of the 496.
        put(Text31, ESR / Lf / f / 6.28);
        put(Text32, R(Text28) * R(Text31));
    }
};
ZEL_WINDOW(Flyback, "反激变压器");

}  // namespace
}  // namespace zel

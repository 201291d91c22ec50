// SPDX-License-Identifier: GPL-3.0-or-later
// Skin effect, RC snubber and heat-sink temperature: one formula each.
#include "power/calc.h"

namespace zel {
namespace {

// Three calculator windows built on one pattern: the controls are members with default texts, the
// constructor wires the buttons, and a click on Command1 runs compute(). That method binds the
// input boxes to In values, evaluates its formula and hands the result to put(). The list given to
// outputs() names the result box with its emptying text. The formula pictures are separate
// strings, so a change in compute() has to be repeated there by hand.
class SkinEffect : public PlainCalc {
public:
    explicit SkinEffect(Program& p) : PlainCalc(p, "jfxyjs", "集肤效应计算", 5685, 4245) {
        // Base class and members are complete before a constructor body runs, so controls declared
        // further down can already be used here.
        formulaHeading(Label10);
        Image1.formula = "导线等效交流电阻=导线直流电阻×0.47×∏×导线直径×\\sqrt{交流电频率}";
        Image1.stretch = true;
        // The handler keeps a bare this pointer, so a copied or moved window would have a button
        // that calls back into the old object.
        Command1.onClick = [this] { compute(); };
        // The box is named by string, so renaming it means changing this entry as well; the
        // compiler does not compare them.
        outputs({{Write, "Text4", ""}});
        route(Command2, showModuleAndClose());
    }

    Label jfxyjs{this, "jfxyjs", {960, 240, 1335, 255}, "集肤效应计算"};
    Label Label1{this, "Label1", {960, 720, 1680, 255}, "导线直流电阻（Ω）"};
    TextBox Text1{this, "Text1", {2640, 600, 1695, 375}, "0.01"};
    Label Label2{this, "Label2", {960, 1200, 1680, 255}, "导线直径(cm)"};
    TextBox Text2{this, "Text2", {2640, 1080, 1695, 375}, "0.1"};
    Label Label3{this, "Label3", {960, 1680, 1680, 255}, "交流电频率(Hz)"};
    TextBox Text3{this, "Text3", {2640, 1560, 1695, 375}, "200000"};
    Button Command1{this, "Command1", {1440, 2040, 975, 375}, "计算"};
    Button Command2{this, "Command2", {2880, 2040, 975, 375}, "返回"};
    Label Label4{this, "Label4", {960, 2760, 1680, 255}, "导线等效交流电阻"};
    TextBox Text4{this, "Text4", {2640, 2640, 1695, 375}};
    Label Label10{this, "Label10", {120, 3240, 1335, 255}, "所用公式:"};
    Picture Image1{this, "Image1", {0, 3480, 5520, 705}};

private:
    void compute() {
        In Rdc{Text1}, d{Text2}, f{Text3};
        // With the default texts the root of 200000 is about 447.2 and the other factors give
        // 0.0014758, so Text4 gets about 0.66. π is taken as 3.14.
        put(Text4, pow(f, 0.5) * (Rdc * 0.47 * 3.14 * d));
    }
};
// The same name goes to PlainCalc and is what PowerModule's menu opens, so the three places have
// to agree.
ZEL_WINDOW(SkinEffect, "jfxyjs");

class Snubber : public PlainCalc {
public:
    explicit Snubber(Program& p) : PlainCalc(p, "xshljs", "吸收回路计算", 6600, 4440) {
        formulaHeading(Label10);
        Image1.formula = "R=\\frac{1}{f×c×2∏}";
        Image1.formulaPt = 16;
        Command1.onClick = [this] { compute(); };
        outputs({{Write, "Text3", ""}});
        route(Command2, showModuleAndClose());
    }

    Label jfxyjs{this, "jfxyjs", {240, 240, 1335, 255}, "吸收回路计算"};
    Label Label1{this, "Label1", {240, 720, 4095, 255}, "第一步：未加任何吸收回路时的f(K)"};
    TextBox Text1{this, "Text1", {4560, 600, 1695, 375}, "480"};
    Label Label2{this, "Label2", {240, 1080, 4095, 495},
                 "第二步：加一个瓷片电容直接并联调整电容的数值使f1=3f,此时C电容值为（uF）"};
    TextBox Text2{this, "Text2", {4560, 960, 1695, 375}, "0.001"};
    Button Command1{this, "Command1", {1800, 1800, 975, 375}, "计算"};
    Button Command2{this, "Command2", {3960, 1800, 975, 375}, "返回"};
    Label Label4{this, "Label4", {360, 2640, 2535, 255}, "与电容串联电阻R的值为(K)"};
    TextBox Text3{this, "Text3", {4440, 2520, 1695, 375}};
    Label Label10{this, "Label10", {360, 3240, 1065, 255}, "所用公式:"};
    Picture Image1{this, "Image1", {1440, 3240, 3375, 1155}};

private:
    void compute() {
        In f{Text1}, C{Text2};
        put(Text3, Num(1000) / (f * 6.28 * C));
    }
};
ZEL_WINDOW(Snubber, "xshljs");

class HeatSink : public PlainCalc {
public:
    explicit HeatSink(Program& p) : PlainCalc(p, "srqwsjs", "散热器温升计算", 4590, 4260) {
        formulaHeading(Label10);
        Image1.formula = "散热器温度=室温+耗散功率×散热器热阻";
        Image1.stretch = true;
        Image1.draggable = true;
        Command1.onClick = [this] { compute(); };
        outputs({{Write, "Text4", ""}});
        route(Command2, showModuleAndClose());
    }

    Label jfxyjs{this, "jfxyjs", {360, 240, 1695, 255}, "散热器温升计算"};
    Label Label1{this, "Label1", {360, 720, 1935, 255}, "散热功率（W）"};
    TextBox Text1{this, "Text1", {2400, 600, 1695, 375}, "10"};
    Label Label2{this, "Label2", {360, 1200, 1935, 255}, "室温（度）"};
    TextBox Text2{this, "Text2", {2400, 1080, 1695, 375}, "25"};
    Label Label3{this, "Label3", {360, 1680, 1935, 255}, "散热器热阻（度/W）"};
    TextBox Text3{this, "Text3", {2400, 1560, 1695, 375}, "0.2"};
    Button Command1{this, "Command1", {1080, 2040, 975, 375}, "计算"};
    Button Command2{this, "Command2", {2640, 2040, 975, 375}, "返回"};
    Label Label4{this, "Label4", {480, 2760, 1815, 255}, "散热器温度"};
    TextBox Text4{this, "Text4", {2400, 2640, 1695, 375}};
    Label Label10{this, "Label10", {360, 3240, 1335, 255}, "所用公式:"};
    Picture Image1{this, "Image1", {240, 3600, 4335, 615}};

private:
    void compute() {
        In P{Text1}, Ta{Text2}, Rth{Text3};
        // The product is the rise above room temperature: 25 + 0.2 × 10 gives 27, and zero power
        // gives the room temperature itself.
        put(Text4, Ta + Rth * P);
    }
};
ZEL_WINDOW(HeatSink, "srqwsjs");

}  // namespace
}  // namespace zel

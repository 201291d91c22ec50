// SPDX-License-Identifier: GPL-3.0-or-later
// Control-to-output pages: forward and flyback converter.
#include <initializer_list>
#include <string>

#include "loop/page.h"

namespace zel {
namespace {

// Common look and road of the two pages; each computes its gain, fp and fesr when it loads
// and again, from the boxes as they stand, before its 下一步 moves on.
class OutputPage : public LoopPage {
public:
    using LoopPage::LoopPage;

protected:
    // Base and two pages that turn converter data into gain, fp and fesr. Each page passes its
    // controls and a path flag to design(), which sets the look and wires the buttons, while
    // compute() reads the input boxes and fills hidden result boxes. Moving on opens the
    // compensator choice and leaves the flag there, so that page knows where its 上一步 leads. The
    // results page later copies Text7 to Text9 of both pages by name, so those boxes must keep
    // their numbers.
    virtual void compute() = 0;
    void onLoad() override { compute(); }

    // Call it from the derived constructor's body, once the controls exist. The flag must be "0"
    // or "1": the compensator choice compares it as a number and returns to the forward page for 0
    // and to the flyback page for 1.
    void design(Label& formulas, std::initializer_list<Picture*> pictures, std::initializer_list<TextBox*> results,
                Button& back, Button& next, const char* flag) {
        formulas.font = song(12);
        formulas.foreColor = color::Blue;
        for (Picture* p : pictures) {
            p->formulaPt = 10.5;
            p->latinFace = "Times New Roman";
        }
        // Hidden boxes still hold their text, which is all the results page needs.
        for (TextBox* t : results) t->designVisible = false;
        route(back, {{Hide, name()}, {Open, "hlsj"}});
        // The path flag is written once sjbchl is open, so after its load step.
        Moves road = moves({{Open, "sjbchl"}, {Write, "sjbchl.Text1", flag}, {Hide, name()}});
        // road is local to design(), so the handler takes a copy. Computing first means that the
        // boxes are up to date before any other window is opened.
        next.onClick = [this, road] {
            compute();
            run(road);
        };
    }

    // Hides the captions beside the result boxes, which design() does not receive; without this
    // call they would stand next to nothing.
    static void hiddenLabels(std::initializer_list<Label*> labels) {
        for (Label* l : labels) l->designVisible = false;
    }
};

// The forward converter works with the output inductor and capacitor, and so asks for L where the
// flyback page asks for the load resistance and output voltage.
class ForwardOutput : public OutputPage {
public:
    explicit ForwardOutput(Program& p) : OutputPage(p, "sjms", "正激环路设计", 9840, 7005) {
        Image1.resource = "loop-heading.svg";
        Image2.resource = "loop-forward.svg";
        // The formula strings are only drawn; compute() holds the arithmetic on its own, so the
        // two have to be changed together.
        Image3.formula = "增益 = 20 × log(\\frac{输入电压 × 次级圈数}{初级圈数 × 三角波电压})";
        Image4.formula = "fp = \\frac{1}{(输出电感 × 输出电容)^{0.5} × 2∏}";
        Image5.formula = "fesr = \\frac{1}{电容ESR × 输出电容 × 2∏}";
        // The three lists select formula pictures, result boxes and buttons by role, and "0" marks
        // this page as the forward path.
        design(Label12, {&Image3, &Image4, &Image5}, {&Text7, &Text8, &Text9}, Command2, Command3, "0");
        hiddenLabels({&Label8, &Label9, &Label10});
    }

    Picture Image1{this, "Image1", {-360, 120, 5400, 315}};
    Label Label1{this, "Label1", {480, 540, 1200, 255}, "次级圈数(T)"};
    TextBox Text1{this, "Text1", {1680, 480, 615, 375}, "10"};
    Label Label2{this, "Label2", {480, 900, 1200, 255}, "初级圈数(T)"};
    TextBox Text2{this, "Text2", {1680, 840, 615, 375}, "100"};
    Label Label3{this, "Label3", {480, 1260, 1200, 255}, "输入电压(V)"};
    TextBox Text3{this, "Text3", {1680, 1200, 615, 375}, "300"};
    Label Label4{this, "Label4", {480, 1620, 1200, 255}, "三角波电压(V)"};
    TextBox Text10{this, "Text10", {1680, 1560, 615, 375}, "1.7"};
    Label Label5{this, "Label5", {2400, 540, 1200, 255}, "输出电感(uH)"};
    TextBox Text4{this, "Text4", {3600, 480, 615, 375}, "220"};
    Label Label6{this, "Label6", {2400, 900, 1200, 255}, "输出电容(uF)"};
    TextBox Text5{this, "Text5", {3600, 840, 615, 375}, "860"};
    Label Label7{this, "Label7", {2400, 1260, 1200, 255}, "电容ESR(R)"};
    TextBox Text6{this, "Text6", {3600, 1200, 615, 375}, "0.03"};
    Label Label12{this, "Label12", {4320, 480, 1095, 285}, "所用公式"};
    Picture Image3{this, "Image3", {4320, 840, 6780, 1095}};
    Picture Image4{this, "Image4", {5280, 1800, 4335, 930}};
    Picture Image5{this, "Image5", {5280, 2760, 3915, 930}};
    Picture Image2{this, "Image2", {240, 2040, 4875, 4200}};
    Label Label8{this, "Label8", {5520, 4080, 615, 270}, "增益"};
    // The initial text is a placeholder that compute() replaces when the page loads.
    TextBox Text7{this, "Text7", {6240, 4080, 1095, 270}, "Text7"};
    Label Label9{this, "Label9", {5520, 4440, 615, 270}, "fp"};
    TextBox Text8{this, "Text8", {6240, 4440, 1095, 270}, "Text8"};
    Label Label10{this, "Label10", {5520, 4800, 615, 270}, "fesr"};
    TextBox Text9{this, "Text9", {6240, 4800, 1095, 270}, "Text9"};
    Button Command2{this, "Command2", {2520, 6360, 1095, 375}, "上一步"};
    Button Command3{this, "Command3", {3960, 6360, 1095, 375}, "下一步"};

private:
    // Binds each input to its box by number, not by position on the page: Vramp comes from Text10,
    // although it is the fourth box in the first column. Np, Vramp, C and ESR are divisors and
    // must not be zero.
    void compute() override {
        In Ns{Text1}, Np{Text2}, Vin{Text3}, Vramp{Text10}, L{Text4}, C{Text5}, ESR{Text6};
        // With the initial values, 10 × 300 / 100 / 1.7 is about 17.65, and 20 times its logarithm
        // about 24.93. The argument of the logarithm must be positive.
        put(Text7, log10(Ns * Vin / Np / Vramp) * 20);
        put(Text8, Num(1) / pow(C * L * 1e-9, 0.5) / 6.28);
        // 6.28 is 2∏ rounded, and the million converts uF to F, so the result is in Hz. For C =
        // 860 and ESR = 0.03 it is 159236 / 25.8, about 6172.
        put(Text9, Num(1000000) / 6.28 / C / ESR);
    }
};
ZEL_WINDOW(ForwardOutput, "sjms");

// Same layout and result boxes as the forward page, but Text4 holds the load resistance here
// instead of the inductance, and Text11 adds the output voltage.
class FlybackOutput : public OutputPage {
public:
    explicit FlybackOutput(Program& p) : OutputPage(p, "fjhlsj", "反激设计模式", 9975, 6975) {
        Image1.resource = "loop-heading.svg";
        Image2.resource = "loop-flyback.svg";
        Image3.formula = "增益 = \\frac{20 × log(输入电压 － 输出电压)^{2} × 次级圈数}{初级圈数 × 输入电压 × 三角波电压}";
        Image4.formula = "fp = \\frac{1}{负载电阻 × 输出电容 × 2∏}";
        Image5.formula = "fesr = \\frac{1}{电容ESR × 输出电容 × 2∏}";
        // "1" marks the flyback path; otherwise the roles match those on the forward page.
        design(Label12, {&Image3, &Image4, &Image5}, {&Text7, &Text8, &Text9}, Command2, Command3, "1");
        hiddenLabels({&Label9, &Label10, &Label11});
    }

    Picture Image1{this, "Image1", {120, 135, 5400, 315}};
    Label Label1{this, "Label1", {600, 555, 1200, 255}, "次级圈数(T)"};
    TextBox Text1{this, "Text1", {1800, 495, 615, 375}, "10"};
    Label Label2{this, "Label2", {600, 915, 1200, 255}, "初级圈数(T)"};
    TextBox Text2{this, "Text2", {1800, 855, 615, 375}, "100"};
    Label Label3{this, "Label3", {600, 1275, 1200, 255}, "输入电压(V)"};
    TextBox Text3{this, "Text3", {1800, 1215, 615, 375}, "300"};
    Label Label4{this, "Label4", {600, 1620, 1200, 255}, "三角波电压(V)"};
    TextBox Text10{this, "Text10", {1800, 1560, 615, 375}, "1.7"};
    Label Label5{this, "Label5", {2640, 540, 1200, 255}, "输出电压(V)"};
    TextBox Text11{this, "Text11", {3840, 480, 615, 390}, "3"};
    Label Label6{this, "Label6", {2640, 915, 1200, 255}, "负载电阻(r)"};
    TextBox Text4{this, "Text4", {3840, 855, 615, 375}, "3"};
    Label Label7{this, "Label7", {2640, 1275, 1200, 255}, "输出电容(uF)"};
    TextBox Text5{this, "Text5", {3840, 1215, 615, 375}, "470"};
    Label Label8{this, "Label8", {2640, 1635, 1200, 255}, "电容ESR(R)"};
    TextBox Text6{this, "Text6", {3840, 1575, 615, 375}, "0.03"};
    Label Label12{this, "Label12", {4680, 600, 1095, 285}, "所用公式"};
    Picture Image3{this, "Image3", {4680, 1080, 5400, 930}};
    Picture Image4{this, "Image4", {5520, 1920, 3915, 930}};
    Picture Image5{this, "Image5", {5520, 2880, 3915, 930}};
    Picture Image2{this, "Image2", {360, 2055, 4875, 4200}};
    Label Label9{this, "Label9", {5640, 4080, 615, 270}, "增益"};
    TextBox Text7{this, "Text7", {6360, 4080, 1095, 270}, "Text7"};
    Label Label10{this, "Label10", {5640, 4440, 615, 270}, "fp"};
    TextBox Text8{this, "Text8", {6360, 4440, 1095, 270}, "Text8"};
    Label Label11{this, "Label11", {5640, 4800, 615, 270}, "fesr"};
    TextBox Text9{this, "Text9", {6360, 4800, 1095, 270}, "Text9"};
    Button Command2{this, "Command2", {2640, 6375, 1095, 375}, "上一步"};
    Button Command3{this, "Command3", {4080, 6375, 1095, 375}, "下一步"};

private:
    // The same box numbers serve other quantities than on the forward page, so a line copied from
    // one compute() to the other needs its inputs checked. C, R and ESR must not be zero.
    void compute() override {
        In Ns{Text1}, Np{Text2}, Vin{Text3}, Vramp{Text10}, Vout{Text11}, R{Text4}, C{Text5}, ESR{Text6};
        put(Text7, pow(log10(Vin - Vout), 2) * 20 * Ns / (Vin * Np * Vramp));
        // The load resistance and the output capacitor set fp: 159236 / 470 / 3 is about 112.9 Hz
        // with the initial values.
        put(Text8, Num(1000000) / 6.28 / C / R);
        // Differs from fp only in the resistance. With 0.03 in place of 3 the result is 100 times
        // higher, about 11293 Hz.
        put(Text9, Num(1000000) / 6.28 / C / ESR);
    }
};
ZEL_WINDOW(FlybackOutput, "fjhlsj");

}  // namespace
}  // namespace zel

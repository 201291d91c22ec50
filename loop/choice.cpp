// SPDX-License-Identifier: GPL-3.0-or-later
// Choice pages: the converter and the compensator.
#include "loop/page.h"

namespace zel {
namespace {

// Two choice pages steer the loop design: the first picks the converter and opens its output page,
// the second picks the compensator and opens its calculation page. Both preselect their first
// option on load and swap pictures as options are clicked. The options are read only when 下一步 is
// clicked, and the results page reads the same options later by name, so their names and order
// matter beyond this code. The second page also holds a hidden flag that remembers which converter
// page led to it, so that 上一步 can return there.
class ConverterChoice : public LoopPage {
public:
    explicit ConverterChoice(Program& p) : LoopPage(p, "hlsj", "选择环路", 6540, 4455) {
        Label3.font = song(12);
        Label1.font = song(10.5);
        Label2.font = song(10.5);
        Image1.resource = "loop-hlsj-forward.svg";
        Image2.resource = "loop-hlsj-flyback.svg";
        Command1.tabIndex = 0;
        Command2.tabIndex = 1;
        Option1.tabIndex = 2;
        Option2.tabIndex = 3;
        // Each handler sets both pictures, since they occupy nearly the same place and only the
        // chosen converter's may show.
        Option1.onClick = [this] {
            Image1.setVisible(true);
            Image2.setVisible(false);
        };
        Option2.onClick = [this] {
            Image2.setVisible(true);
            Image1.setVisible(false);
        };
        route(Command1, {{Open, "dyhlsj"}, {Hide, "hlsj"}});
        // The options are tested at click time; with neither set, no move runs and the page stays.
        Command2.onClick = [this] {
            if (Option1.value()) run(toForward_);
            if (Option2.value()) run(toFlyback_);
        };
    }

    Label Label3{this, "Label3", {720, 600, 2655, 375}, "请选择你的电路形式"};
    Option Option1{this, "Option1", {720, 1200, 375, 255}};
    Label Label1{this, "Label1", {1320, 1200, 2655, 255}, "电压型控制正激式变换器"};
    Option Option2{this, "Option2", {720, 1800, 375, 180}};
    Label Label2{this, "Label2", {1320, 1800, 2655, 255}, "电压型控制反激式变换器"};
    Picture Image1{this, "Image1", {600, 2280, 5400, 930}};
    Picture Image2{this, "Image2", {720, 2280, 5400, 630}};
    Button Command1{this, "Command1", {3600, 3720, 975, 375}, "上一步"};
    Button Command2{this, "Command2", {4800, 3720, 975, 375}, "下一步"};

protected:
    void onLoad() override {
        // Hiding comes before the option is set, so a picture shown as a result of setting it is
        // not hidden again.
        Image2.setVisible(false);
        Image1.setVisible(false);
        Option1.setValue(true);
    }

private:
    const Moves toForward_ = moves({{Open, "sjms"}, {Hide, "hlsj"}});
    const Moves toFlyback_ = moves({{Open, "fjhlsj"}, {Hide, "hlsj"}});
};
ZEL_WINDOW(ConverterChoice, "hlsj");

class CompensatorChoice : public LoopPage {
public:
    explicit CompensatorChoice(Program& p) : LoopPage(p, "sjbchl", "设计补偿环路", 6105, 6495) {
        Label1.font = song(12);
        // Both arrays run in the order of options_: entry i belongs to option i. For i = 2 that is
        // Option3, with its description in Image3 and its circuit in Image7.
        const char* descriptions[] = {"loop-sjbchl-text1.svg", "loop-sjbchl-text2.svg", "loop-sjbchl-text3.svg",
                                      "loop-sjbchl-text4.svg"};
        const char* circuits[] = {"loop-sjbchl-circuit1.svg", "loop-sjbchl-circuit2.svg",
                                  "loop-sjbchl-circuit3.svg", "loop-sjbchl-circuit4.svg"};
        for (int i = 0; i < 4; ++i) {
            options_[i]->font = song(10.5);
            options_[i]->tabIndex = i;
            pictures_[i]->resource = descriptions[i];
            pictures_[i + 4]->resource = circuits[i];
            // i is captured by value, so each handler keeps its own index after the loop ends.
            options_[i]->onClick = [this, i] { showPicturesOf(i); };
        }
        Command1.tabIndex = 4;
        Command2.tabIndex = 5;
        Text1.tabIndex = 6;
        // The box is storage, not input: the output pages write the flag into it and back() reads
        // it.
        Text1.designVisible = false;
        Command1.onClick = [this] { back(); };
        Command2.onClick = [this] {
            // The page is hidden first and the options are read afterwards; hiding is not closing,
            // so the results page can still ask for them too.
            run(leave_);
            for (int i = 0; i < 4; ++i)
                if (options_[i]->value()) run(toCompensator_[i]);
        };
    }

    Label Label1{this, "Label1", {360, 120, 1455, 255}, "选择补偿器"};
    Option Option1{this, "Option1", {360, 480, 1935, 255}, "单极点补偿器"};
    Option Option2{this, "Option2", {360, 720, 3615, 255}, "具有带宽增益限制的单极点补偿器"};
    Option Option3{this, "Option3", {360, 960, 2295, 255}, "零点--极点补偿器"};
    Option Option4{this, "Option4", {360, 1200, 4095, 255}, "双零点--双极点补偿器反激式变换器"};
    Picture Image1{this, "Image1", {360, 1560, 5400, 1245}};
    Picture Image2{this, "Image2", {360, 1560, 5400, 1560}};
    Picture Image3{this, "Image3", {360, 1560, 5400, 1560}};
    Picture Image4{this, "Image4", {360, 1560, 5400, 1560}};
    Picture Image5{this, "Image5", {360, 3120, 4155, 3165}};
    Picture Image6{this, "Image6", {360, 3120, 4170, 3120}};
    Picture Image7{this, "Image7", {360, 3120, 4170, 3120}};
    Picture Image8{this, "Image8", {360, 3120, 4185, 3135}};
    Button Command1{this, "Command1", {4680, 5280, 975, 375}, "上一步"};
    Button Command2{this, "Command2", {4680, 5880, 975, 375}, "下一步"};
    TextBox Text1{this, "Text1", {120, 5640, 180, 375}, "Text1"};  // path flag: 0 forward, 1 flyback

protected:
    void onLoad() override { Option1.setValue(true); }

private:
    // These pointers lead into this same object, so a copied page would still point at the
    // controls of the old one. The order fixes the option index used throughout the class.
    Option* options_[4] = {&Option1, &Option2, &Option3, &Option4};
    // The first four are descriptions and the last four circuits; the offset of 4 between the
    // halves is relied on wherever pictures are paired.
    Picture* pictures_[8] = {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8};

    // Description i and circuit i + 4 shown, the six others hidden, in picture order.
    void showPicturesOf(int i) {
        // For i = 1 only k = 1 and k = 5 pass, which leaves Image2 and Image6 visible.
        for (int k = 0; k < 8; ++k) pictures_[k]->setVisible(k == i || k == i + 4);
    }

    const Moves leave_ = moves({{Hide, "sjbchl"}});
    // Indexed like options_, so a new or moved option needs its target at the same position.
    const Moves toCompensator_[4] = {moves({{Open, "补偿计算"}}), moves({{Open, "bcjs2"}}),
                                     moves({{Open, "bcjs3"}}), moves({{Open, "bcjs4"}})};
    const Moves toForward_ = moves({{Open, "sjms"}});
    const Moves toFlyback_ = moves({{Open, "fjhlsj"}});
    // A flag the road never writes: stay on this page rather than leave no window shown.
    const Moves stay_ = moves({{Open, "sjbchl"}});

    // Hides the page, then follows the flag: 0 leads to the forward page, 1 to the flyback page.
    // Exactly one of the three tests holds for any double, NaN included, so some window is opened
    // again in each case; a flag of 2, for example, brings this page back.
    void back() {
        run(leave_);
        double flag = Num(In{Text1}).value();
        if (flag == 0) run(toForward_);
        if (flag == 1) run(toFlyback_);
        if (flag != 0 && flag != 1) run(stay_);
    }
};
ZEL_WINDOW(CompensatorChoice, "sjbchl");

}  // namespace
}  // namespace zel

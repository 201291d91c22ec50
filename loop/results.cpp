// SPDX-License-Identifier: GPL-3.0-or-later
// Results page: the control-to-output and compensator results side by side.
#include <initializer_list>
#include <string>

#include "loop/page.h"

namespace zel {
namespace {

// Gathers the outcome of the whole loop design on one page when it loads. It copies the results of
// both converter pages, shows only the set that belongs to the chosen converter, and then fills
// the lower rows from the chosen compensator page. Both choices are read from the option buttons
// of the earlier pages, so those pages and their result boxes are addressed by name here and a
// renumbered box must be followed in the lists below.
class Results : public LoopPage {
public:
    explicit Results(Program& p) : LoopPage(p, "xsjg", "显示结果", 5190, 4605) {
        Image2.resource = "loop-xsjg-heading.svg";
        Image1.resource = "loop-xsjg-rows.svg";
        Image5.resource = "loop-xsjg-stable.svg";
        // Despite its caption 关闭, the button ends the program, not just this window.
        Command1.onClick = [this] { program().end(); };
    }

    Picture Image2{this, "Image2", {360, 120, 5400, 630}};
    Picture Image1{this, "Image1", {360, 720, 5400, 2190}};
    Label Label1{this, "Label1", {3000, 720, 255, 255}, "db"};
    Label Label2{this, "Label2", {3000, 1080, 255, 255}, "Hz"};
    Label Label5{this, "Label5", {3000, 1440, 255, 255}, "Hz"};
    Label Label6{this, "Label6", {2760, 2040, 255, 255}, "db"};
    Label Label3{this, "Label3", {2760, 2280, 255, 255}, "Hz"};
    Label Label4{this, "Label4", {2760, 2640, 255, 255}, "Hz"};
    TextBox Text1{this, "Text1", {3360, 600, 1455, 375}};
    TextBox Text2{this, "Text2", {3360, 960, 1455, 375}};
    TextBox Text3{this, "Text3", {3360, 1320, 1455, 375}};
    // Text4 to Text6 lie almost on top of Text1 to Text3, so only one of the two sets may be
    // visible at a time.
    TextBox Text4{this, "Text4", {3360, 720, 1455, 375}};
    TextBox Text5{this, "Text5", {3360, 1080, 1455, 375}};
    TextBox Text6{this, "Text6", {3360, 1320, 1455, 375}};
    TextBox Text7{this, "Text7", {3360, 1920, 1455, 375}};
    TextBox Text8{this, "Text8", {3360, 2280, 1455, 375}};
    TextBox Text9{this, "Text9", {3360, 2640, 1455, 375}};
    Picture Image5{this, "Image5", {1320, 3120, 5400, 630}};
    Button Command1{this, "Command1", {3360, 3840, 975, 375}, "关闭"};

protected:
    void onLoad() override {
        // Copies both converters regardless of the choice; the visibility set next decides which
        // values are seen.
        run(outputRows_);
        if (isSet(forward_)) {
            setAll({&Text4, &Text5, &Text6}, false);
            setAll({&Text1, &Text2, &Text3}, true);
        }
        if (isSet(flyback_)) {
            setAll({&Text1, &Text2, &Text3}, false);
            setAll({&Text4, &Text5, &Text6}, true);
        }
        // Fills Text7 to Text9 from the page whose option is set; with none set they keep their
        // text.
        for (const Compensator& c : compensators_)
            if (isSet(c.option)) run(c.rows);
    }

private:
    // Rows 1 to 3 of both converters, then rows 5 to 7 of the compensator whose option is set.
    const Moves outputRows_ = moves({{Copy, "Text1", "sjms.Text7"},
                                     {Copy, "Text2", "sjms.Text8"},
                                     {Copy, "Text3", "sjms.Text9"},
                                     {Copy, "Text4", "fjhlsj.Text7"},
                                     {Copy, "Text5", "fjhlsj.Text8"},
                                     {Copy, "Text6", "fjhlsj.Text9"}});
    const std::string forward_ = named("hlsj.Option1");
    const std::string flyback_ = named("hlsj.Option2");
    // Ties an option button to the copies to run when it is set.
    struct Compensator {
        std::string option;
        Moves rows;
    };
    // The sources differ because the result boxes start at another number on each page: Text4,
    // Text5, Text6 and Text8 in turn. The targets stay Text7 to Text9, in the order gain, zero,
    // pole.
    const Compensator compensators_[4] = {
        {named("sjbchl.Option1"),
         moves({{Copy, "Text7", "补偿计算.Text4"}, {Copy, "Text8", "补偿计算.Text5"}, {Copy, "Text9", "补偿计算.Text6"}})},
        {named("sjbchl.Option2"),
         moves({{Copy, "Text7", "bcjs2.Text5"}, {Copy, "Text8", "bcjs2.Text6"}, {Copy, "Text9", "bcjs2.Text7"}})},
        {named("sjbchl.Option3"),
         moves({{Copy, "Text7", "bcjs3.Text6"}, {Copy, "Text8", "bcjs3.Text7"}, {Copy, "Text9", "bcjs3.Text8"}})},
        {named("sjbchl.Option4"),
         moves({{Copy, "Text7", "bcjs4.Text8"}, {Copy, "Text8", "bcjs4.Text9"}, {Copy, "Text9", "bcjs4.Text10"}})},
    };

    static void setAll(std::initializer_list<Control*> boxes, bool on) {
        for (Control* c : boxes) c->setVisible(on);
    }
};
ZEL_WINDOW(Results, "xsjg");

}  // namespace
}  // namespace zel

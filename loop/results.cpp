// Results page: the control-to-output and compensator results side by side.
#include <initializer_list>

#include "loop/page.h"

namespace zel {
namespace {

// Gathers figures that other pages have already worked out and computes nothing itself. On load it
// copies the converter results into two sets of boxes, shows the set matching the chosen
// converter, and then fills the lower three rows from the chosen compensator's page. Windows and
// boxes are found by name, so this page depends on the names used across the loop module.
class Results : public LoopPage {
public:
    explicit Results(Program& p) : LoopPage(p, "xsjg", "显示结果", 5190, 4605) {
        Image2.resource = "loop-xsjg-heading.svg";
        Image1.resource = "loop-xsjg-rows.svg";
        Image5.resource = "loop-xsjg-stable.svg";
        // Ends the whole program, not just this window.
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
    // Text4 to Text6 overlap Text1 to Text3 on screen, so the two sets must never be visible
    // together.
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
        // Both sets are copied whichever converter was chosen; the options below decide only which
        // one is seen.
        copy(Text1, "sjms", "Text7");
        copy(Text2, "sjms", "Text8");
        copy(Text3, "sjms", "Text9");
        copy(Text4, "fjhlsj", "Text7");
        copy(Text5, "fjhlsj", "Text8");
        copy(Text6, "fjhlsj", "Text9");
        if (isSet("hlsj", "Option1")) {
            setAll({&Text4, &Text5, &Text6}, false);
            setAll({&Text1, &Text2, &Text3}, true);
        }
        if (isSet("hlsj", "Option2")) {
            setAll({&Text1, &Text2, &Text3}, false);
            setAll({&Text4, &Text5, &Text6}, true);
        }
        // The box names differ because each page numbers its results after its inputs: three
        // inputs put them at Text4, seven at Text8.
        if (isSet("sjbchl", "Option1")) copyRows("补偿计算", "Text4", "Text5", "Text6");
        if (isSet("sjbchl", "Option2")) copyRows("bcjs2", "Text5", "Text6", "Text7");
        if (isSet("sjbchl", "Option3")) copyRows("bcjs3", "Text6", "Text7", "Text8");
        if (isSet("sjbchl", "Option4")) copyRows("bcjs4", "Text8", "Text9", "Text10");
    }

private:
    void copy(Control& to, const char* window, const char* box) { to.setText(win(window).find(box)->text()); }

    // Argument order is fixed by the rows: gain, zero, pole. Text is copied as it stands, so a
    // phrase such as "无极点" passes through.
    void copyRows(const char* window, const char* db, const char* zero, const char* pole) {
        copy(Text7, window, db);
        copy(Text8, window, zero);
        copy(Text9, window, pole);
    }

    static void setAll(std::initializer_list<Control*> boxes, bool on) {
        for (Control* c : boxes) c->setVisible(on);
    }
};
ZEL_WINDOW(Results, "xsjg");

}  // namespace
}  // namespace zel

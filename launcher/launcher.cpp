// SPDX-License-Identifier: GPL-3.0-or-later
// Start window, about box and help window.
#include "app/model.h"

namespace zel {
namespace {

// Three windows work together here: a start window that leads to one of three modules, an about
// box and a help window. The text of the combo box decides which module login() opens, and the
// start window is then hidden, not closed. The menu items open the other two windows by route and
// leave the start window showing. Moves address windows by the name given to the constructor and
// to ZEL_WINDOW, so a rename must reach both places and the moves that use it.
class StartWindow : public Window {
public:
    explicit StartWindow(Program& p) : Window(p, "ks", "欢迎使用Zelvaro    V9.0", 7785, 6750) {
        font = song(10.5);
        border = Border::Sizeable;
        minButton = true;
        taskbar = true;
        Label3.font = song(12);
        Label3.foreColor = color::Blue;
        Combo1.font = song(9);
        Label1.font = song(15.75);
        Label1.foreColor = color::Red;
        Command1.onClick = [this] { login(); };
        退出.onClick = [this] { program().end(); };
        route(help, {{Open, "帮助1"}});
        route(关于, {{Open, "gy"}});
    }

    Label Label3{this, "Label3", {1560, 4080, 1455, 255}, "请选择模块"};
    Combo Combo1{this, "Combo1", {3240, 4080, 2055, 300}, {"电源模块", "PFC模块", "环路模块"}};
    Label Label1{this, "Label1", {5520, 3960, 255, 375}, "*"};
    Button Command1{this, "Command1", {3360, 4920, 1095, 375}, "登录"};
    MenuItem 文件{this, "文件", "文件"};
    // The parent item is passed by address, so it is declared above its children and already built
    // when they are.
    MenuItem 退出{this, "退出", "退出", &文件};
    MenuItem 帮助{this, "帮助", "帮助"};
    MenuItem help{this, "help", "help", &帮助};
    MenuItem 关于{this, "关于", "关于", &帮助};

protected:
    // The single space matches none of the three entries; login() tests for exactly this text to
    // tell that nothing has been chosen yet.
    void onLoad() override { Combo1.setText(" "); }

private:
    const Moves toPower_ = moves({{Open, "Zelvaro"}, {Hide, "ks"}});
    const Moves toPfc_ = moves({{Open, "PFC"}, {Hide, "ks"}});
    const Moves toLoop_ = moves({{Open, "dyhlsj"}, {Hide, "ks"}});

    // The strings must equal the entries of Combo1 character for character. A text that is neither
    // an entry nor the single space passes all four tests without effect.
    void login() {
        if (Combo1.text() == "电源模块") run(toPower_);
        if (Combo1.text() == "PFC模块") run(toPfc_);
        if (Combo1.text() == "环路模块") run(toLoop_);
        if (Combo1.text() == " ") messageBox("请选择您要进入的模块");
    }
};
ZEL_WINDOW(StartWindow, "ks");

class AboutBox : public Window {
public:
    explicit AboutBox(Program& p) : Window(p, "gy", "关于...", 5490, 3225) {
        Image1.resource = "icon-keys.svg";
        Image1.stretch = true;
        Label3.font = song(12);
        Label1.font = song(12);
        Label2.font = song(11.25).u();
        Label2.foreColor = color::Blue;
        Label2.autoSize = true;
        Label2.handCursor = true;
        Command1.font = song(12);
        // Opens the start window before closing this one, so a window is there throughout the
        // change.
        route(Command1, {{Open, "ks"}, {Close, "gy"}});
    }

    Picture Image1{this, "Image1", {600, 720, 480, 480}};
    Label Label3{this, "Label3", {1320, 720, 3255, 975}, "Zelvaro  V9.0"};
    Label Label1{this, "Label1", {1320, 1800, 735, 255}, "网址："};
    Label Label2{this, "Label2", {2040, 1800, 2400, 225}, "www.zelvaro.example"};
    Button Command1{this, "Command1", {2160, 2400, 1095, 375}, "确定"};
};
ZEL_WINDOW(AboutBox, "gy");

// Adjacent literals join into one string; the line breaks are written out as \r\n, and Text1 of
// the help window takes it as its initial text.
const char* const kHelpText =
    "二、使用说明\r\n"
    "\r\n"
    " 2、软件使用范围：\r\n"
    "    本软件包括PFC，环路设计，常规电感，变压器3个模块，30多个计算页面，80多条计算公式，基本函盖了开关电源的所有内容。\r\n"
    "\r\n"
    "    《Zelvaro模块》是计算开关电源的变压器圈数，电感的圈数，电感气隙的\r\n"
    "大小，电感量等，输入输出电容的容量，开关电源的环路控制计算，导线粗细，\r\n"
    "铜带大小，和EMI的差模共模等。\r\n"
    "\r\n"
    "    《PFC模块》可以计算PFC电源的电感圈数，电感的圈数，电感气隙的大小，\r\n"
    "电感量等，输入输出电容的容量，PFC电源的环路控制计算，乘法器,限流回路,前\r\n"
    "馈乘方等\r\n";

class HelpWindow : public Window {
public:
    explicit HelpWindow(Program& p) : Window(p, "帮助1", "帮助", 8655, 6195) {
        icon = "icon-keys.svg";
        Label1.font = song(14.25);
        Text1.font = song(12);
        // The help text spans many lines, and is there to be read and scrolled, not edited.
        Text1.multiLine = true;
        Text1.readOnly = true;
    }

    Label Label1{this, "Label1", {1800, 120, 4935, 375}, "请用4个小箭头的方向键查看和翻页"};
    TextBox Text1{this, "Text1", {0, 480, 8655, 5775}, kHelpText};
};
ZEL_WINDOW(HelpWindow, "帮助1");

}  // namespace
}  // namespace zel

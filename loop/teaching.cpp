// SPDX-License-Identifier: GPL-3.0-or-later
// Teaching mode: the preface and the three step pages.
#include "loop/page.h"

namespace zel {
namespace {

// Four windows form a short walk through the teaching pictures, from hlzs to zs1, zs2 and zs3.
// Each one builds its pictures and buttons in the member initialisers, then names the picture
// resources and routes the buttons in the constructor body, which runs once those members exist. A
// button's moves hide the current window and open another by name, so the strings in the routes
// are what link the pages.
class Preface : public LoopPage {
public:
    explicit Preface(Program& p) : LoopPage(p, "hlzs", "教学模式", 5985, 5250) {
        Image1.resource = "loop-hlzs.svg";
        route(Command1, {{Open, "dyhlsj"}, {Hide, "hlzs"}});
        route(Command2, {{Hide, "hlzs"}, {Open, "zs1"}});
    }

    Picture Image1{this, "Image1", {240, 120, 5400, 4680}};
    Button Command1{this, "Command1", {3240, 4680, 975, 375}, "上一步"};
    Button Command2{this, "Command2", {4560, 4680, 975, 375}, "下一步"};
};
ZEL_WINDOW(Preface, "hlzs");

class StepOne : public LoopPage {
public:
    explicit StepOne(Program& p) : LoopPage(p, "zs1", "知识1", 5970, 6270) {
        Image2.resource = "loop-zs1-text.svg";
        Image1.resource = "loop-zs1-diagram.svg";
        // The captions, not the numbers, give the direction: here Command1 goes forward, Command2
        // goes to dyhlsj and Command3 goes back, while on hlzs Command1 goes back and Command2
        // forward.
        route(Command1, {{Hide, "zs1"}, {Open, "zs2"}});
        route(Command2, {{Hide, "zs1"}, {Open, "dyhlsj"}});
        route(Command3, {{Hide, "zs1"}, {Open, "hlzs"}});
    }

    Picture Image2{this, "Image2", {240, 0, 5400, 3435}};
    Picture Image1{this, "Image1", {240, 3480, 5565, 2070}};
    Button Command3{this, "Command3", {1800, 5760, 1095, 375}, "上一步"};
    Button Command1{this, "Command1", {3120, 5760, 1095, 375}, "下一步"};
    Button Command2{this, "Command2", {4440, 5760, 1095, 375}, "返回主菜单"};
};
ZEL_WINDOW(StepOne, "zs1");

class StepTwo : public LoopPage {
public:
    explicit StepTwo(Program& p) : LoopPage(p, "zs2", "知识2", 5985, 4155) {
        Image1.resource = "loop-zs2.svg";
        route(Command1, {{Hide, "zs2"}, {Open, "zs3"}});
        route(Command2, {{Hide, "zs2"}, {Open, "dyhlsj"}});
        route(Command3, {{Hide, "zs2"}, {Open, "zs1"}});
    }

    Picture Image1{this, "Image1", {120, 0, 5400, 3120}};
    Button Command3{this, "Command3", {1920, 3600, 975, 375}, "上一步"};
    Button Command1{this, "Command1", {3120, 3600, 975, 375}, "下一步"};
    Button Command2{this, "Command2", {4320, 3600, 1095, 375}, "返回主菜单"};
};
ZEL_WINDOW(StepTwo, "zs2");

class StepThree : public LoopPage {
public:
    explicit StepThree(Program& p) : LoopPage(p, "zs3", "知识3", 5865, 4110) {
        Image1.resource = "loop-zs3.svg";
        // The walk ends here, so there is no Command1; Command2 and Command3 keep the roles they
        // have on zs1 and zs2.
        route(Command2, {{Open, "dyhlsj"}, {Hide, "zs3"}});
        route(Command3, {{Open, "zs2"}, {Hide, "zs3"}});
    }

    Picture Image1{this, "Image1", {240, 120, 5400, 3435}};
    Button Command3{this, "Command3", {3120, 3600, 975, 375}, "上一步"};
    Button Command2{this, "Command2", {4320, 3600, 1095, 375}, "返回主菜单"};
};
ZEL_WINDOW(StepThree, "zs3");

}  // namespace
}  // namespace zel

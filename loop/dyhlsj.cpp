// SPDX-License-Identifier: GPL-3.0-or-later
// Loop module window.
#include "loop/page.h"

namespace zel {
namespace {

// Menu window of the loop module: its items lead to the converter choice, to the teaching part or
// back to the start window. Only the way back closes this window; the other two hide it.
class LoopModule : public LoopPage {
public:
    explicit LoopModule(Program& p) : LoopPage(p, "dyhlsj", "Zelvaro-环路专题", 7815, 6780) {
        route(设计模式, {{Open, "hlsj"}, {Hide, "dyhlsj"}});
        route(教学模式, {{Open, "hlzs"}, {Hide, "dyhlsj"}});
        route(退出, {{Open, "ks"}, {Close, "dyhlsj"}});
    }

    MenuItem 设计部分{this, "设计部分", "设计部分"};
    MenuItem 设计模式{this, "设计模式", "设计模式", &设计部分};
    MenuItem 教学部分{this, "教学部分", "教学部分"};
    MenuItem 教学模式{this, "教学模式", "教学模式", &教学部分};
    MenuItem 退出{this, "退出", "退出"};

protected:
    // Applied at load, after the constructor's client size.
    void onLoad() override { setOuterSize(7905, 7440); }
};
ZEL_WINDOW(LoopModule, "dyhlsj");

}  // namespace
}  // namespace zel

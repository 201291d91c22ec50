// Loop module window.
#include "app/model.h"

namespace zel {
namespace {

class LoopModule : public Window {
public:
    explicit LoopModule(Program& p) : Window(p, "dyhlsj", "Zelvaro-环路专题", 7815, 6780) {
        icon = "icon-loop.svg";
        退出.onClick = [this] {
            win("ks").open();
            close();
        };
    }

    MenuItem 退出{this, "退出", "退出"};

protected:
    void onLoad() override { setOuterSize(7905, 7440); }
};
ZEL_WINDOW(LoopModule, "dyhlsj");

}  // namespace
}  // namespace zel

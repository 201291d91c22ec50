// Power-supply module window.
#include "app/model.h"

namespace zel {
namespace {

class PowerModule : public Window {
public:
    explicit PowerModule(Program& p) : Window(p, "Zelvaro", "Zelvaro ", 7815, 6780) {
        退出.onClick = [this] { leave(); };
    }

    MenuItem 退出{this, "退出", "退出"};

protected:
    void onLoad() override { setOuterSize(7905, 7440); }

private:
    void leave() {
        close();
        win("ks").close();
        for (const char* name : {"gs431", "环路公式"})
            if (Window* w = program().find(name)) w->close();
        win("ks").open();
    }
};
ZEL_WINDOW(PowerModule, "Zelvaro");

}  // namespace
}  // namespace zel

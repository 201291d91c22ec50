// PFC module window.
#include "app/model.h"

namespace zel {
namespace {

class PfcModule : public Window {
public:
    explicit PfcModule(Program& p) : Window(p, "PFC", "PFCZelvaro", 7815, 7080) {
        退出.onClick = [this] {
            win("ks").open();
            close();
        };
    }

    MenuItem 退出{this, "退出", "退出"};

protected:
    void onLoad() override { setOuterSize(7905, 7440); }
};
ZEL_WINDOW(PfcModule, "PFC");

}  // namespace
}  // namespace zel

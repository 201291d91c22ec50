// SPDX-License-Identifier: GPL-3.0-or-later
// Power-supply module window.
#include <string>
#include <utility>

#include "app/model.h"

namespace zel {
namespace {

// The menu window from which the calculators are reached. The constructor attaches the routes:
// each item in the table opens one window, addressed by its name string, while 退出 runs a series of
// closes and then an open. Headings such as 变压器设计 only group the items below them and get no
// route. A new calculator needs both a MenuItem member and a table entry.
class PowerModule : public Window {
public:
    explicit PowerModule(Program& p) : Window(p, "Zelvaro", "Zelvaro ", 7815, 6780) {
        // The second column has to match the target's registered window name, for example tx for
        // CopperWire; a misspelling still compiles.
        const std::pair<MenuItem*, const char*> opens[] = {
            {&反激电源, "反激变压器"}, {&正激电源, "正激变压器"}, {&半桥电源, "半桥变压器"},
            {&全桥电源, "全桥变压器"}, {&驱动变压器, "qudongbyq"}, {&PFC电感, "P"},
            {&输出电感, "lout"}, {&电感圈数计算, "diangq"}, {&电感气隙计算, "lg"},
            {&输入电容, "cin"}, {&输出电容, "cout"}, {&电流型控制环路, "huanlu"},
            {&铜线计算, "daoxian"}, {&铜带计算, "tongdai"}, {&铜线电阻, "tx"},
            {&铜带电阻, "td"}, {&TL431计算, "TL431"}, {&集肤效应计算, "jfxyjs"},
            {&吸收回路计算, "xshljs"}, {&差模扼流圈, "gongm"}, {&共模扼流圈, "chamo"},
            {&散热器, "srqwsjs"},
        };
        for (auto& [item, target] : opens) route(*item, {{Open, target}});
        // ks is both closed and opened in this list, so its close has to stay ahead of the final
        // open.
        route(退出, {{Close, "Zelvaro"}, {Close, "ks"}, {Close, "gs431"}, {Close, "环路公式"}, {Open, "ks"}});
    }

    // A parent stands before the items that take its address, so it is already constructed when
    // they are.
    MenuItem 变压器设计{this, "变压器设计", "变压器设计"};
    MenuItem 反激电源{this, "反激电源", "反激电源", &变压器设计};
    MenuItem 正激电源{this, "正激电源", "正激电源", &变压器设计};
    MenuItem 半桥电源{this, "半桥电源", "半桥电源", &变压器设计};
    MenuItem 全桥电源{this, "全桥电源", "全桥电源", &变压器设计};
    MenuItem 驱动变压器{this, "驱动变压器", "驱动变压器", &变压器设计};
    MenuItem 电感设计{this, "电感设计", "电感设计"};
    MenuItem PFC电感{this, "PFC电感", "PFC电感", &电感设计};
    MenuItem 输出电感{this, "输出电感", "输出电感", &电感设计};
    MenuItem 电感圈数计算{this, "电感圈数计算", "电感圈数计算", &电感设计};
    MenuItem 电感气隙计算{this, "电感气隙计算", "电感气隙计算", &电感设计};
    MenuItem 电容设计{this, "电容设计", "电容设计"};
    MenuItem 输入电容{this, "输入电容", "输入电容", &电容设计};
    MenuItem 输出电容{this, "输出电容", "输出电容", &电容设计};
    MenuItem 环路控制{this, "环路控制", "环路控制"};
    MenuItem 电流型控制环路{this, "电流型控制环路", "电流型控制环路", &环路控制};
    MenuItem 导线计算{this, "导线计算", "导线计算"};
    MenuItem 铜线计算{this, "铜线计算", "铜线计算", &导线计算};
    MenuItem 铜带计算{this, "铜带计算", "铜带计算", &导线计算};
    MenuItem 电阻计算{this, "电阻计算", "电阻计算"};
    MenuItem 铜线电阻{this, "铜线电阻", "铜线电阻", &电阻计算};
    MenuItem 铜带电阻{this, "铜带电阻", "铜带电阻", &电阻计算};
    MenuItem TL431计算{this, "TL431计算", "TL431计算", &电阻计算};
    MenuItem 集肤效应计算{this, "集肤效应计算", "集肤效应计算", &电阻计算};
    MenuItem 吸收回路计算{this, "吸收回路计算", "吸收回路计算", &电阻计算};
    MenuItem EMI设计{this, "EMI设计", "EMI设计"};
    MenuItem 差模扼流圈{this, "差模扼流圈", "差模扼流圈", &EMI设计};
    MenuItem 共模扼流圈{this, "共模扼流圈", "共模扼流圈", &EMI设计};
    MenuItem 散热器{this, "散热器", "散热器"};
    MenuItem 退出{this, "退出", "退出"};

protected:
    void onLoad() override { setOuterSize(7905, 7440); }
};
ZEL_WINDOW(PowerModule, "Zelvaro");

}  // namespace
}  // namespace zel

// SPDX-License-Identifier: GPL-3.0-or-later
// PFC module window and the circuit picture windows.
#include "app/model.h"

namespace zel {
namespace {

// Offers the menu of the PFC module and the windows that show its circuit pictures. The menu leads
// into the calculation pages through gl, opens tu1, tu2 and tu3 by name, and leaves by opening ks
// and closing itself. The three picture windows share CircuitWindow and differ in size, placement
// and resource.
class PfcModule : public Window {
public:
    explicit PfcModule(Program& p) : Window(p, "PFC", "PFCZelvaro", 7815, 7080) {
        // Nine of the ten entries under 计算 start disabled, which leaves 主功率元件计算 as the entry to
        // the chain; the other pages are reached from there with their own buttons.
        for (MenuItem* item : {&限流设置, &限流回路, &前馈乘方器, &前馈乘法器, &乘法器非线校正, &电流补偿环路,
                               &电压补偿环路, &振荡定时电阻, &振荡定时电容})
            item->designEnabled = false;
        route(主功率元件计算, {{Open, "gl"}});
        // Takes the handler as it stands at this moment, so it has to come after the route call
        // above.
        限流设置.onClick = 主功率元件计算.onClick;
        route(看图说明1, {{Open, "tu1"}});
        route(看图说明3, {{Open, "tu3"}});
        route(看图说明2, {{Open, "tu2"}});
        route(退出, {{Open, "ks"}, {Close, "PFC"}});
    }

    MenuItem 计算{this, "计算", "计算"};
    MenuItem 主功率元件计算{this, "主功率元件计算", "主功率元件计算", &计算};
    MenuItem 限流设置{this, "主功率元件计算", "限流设置", &计算};  // element 1 of 主功率元件计算
    MenuItem 限流回路{this, "限流回路", "限流回路", &计算};
    MenuItem 前馈乘方器{this, "前馈乘方器", "前馈乘方器", &计算};
    MenuItem 前馈乘法器{this, "前馈乘法器", "前馈乘法器", &计算};
    MenuItem 乘法器非线校正{this, "乘法器非线校正", "乘法器非线校正", &计算};
    MenuItem 电流补偿环路{this, "电流补偿环路", "电流补偿环路", &计算};
    MenuItem 电压补偿环路{this, "电压补偿环路", "电压补偿环路", &计算};
    MenuItem 振荡定时电阻{this, "振荡定时电阻", "振荡定时电阻", &计算};
    MenuItem 振荡定时电容{this, "振荡定时电容", "振荡定时电容", &计算};
    MenuItem 看图说明{this, "看图说明", "看图说明"};
    MenuItem 看图说明1{this, "看图说明1", "看图说明1", &看图说明};
    MenuItem 看图说明3{this, "看图说明3", "看图说明3", &看图说明};
    MenuItem 看图说明2{this, "看图说明2", "看图说明2", &看图说明};
    MenuItem 退出{this, "退出", "退出"};

protected:
    // The outer size is 90 twips wider and 360 higher than the client size given to the
    // constructor.
    void onLoad() override { setOuterSize(7905, 7440); }
};
ZEL_WINDOW(PfcModule, "PFC");

// A stored circuit picture at 15 twips to the pixel, cut off at the client area.
class CircuitWindow : public Window {
protected:
    CircuitWindow(Program& p, const char* name, const char* caption, int clientW, int clientH, Rect place,
                  const char* resource)
        : Window(p, name, caption, clientW, clientH), Image1(this, "Image1", place) {
        Image1.resource = resource;
    }

public:
    Picture Image1;
};

// The picture is 9450 high in a client area of 8625, so the lowest 825 twips, or 55 pixels, are
// cut off.
class Tu1 : public CircuitWindow {
public:
    explicit Tu1(Program& p)
        : CircuitWindow(p, "tu1", "图1", 10395, 8625, {0, 0, 10365, 9450}, "pfc-circuit.svg") {}
};
ZEL_WINDOW(Tu1, "tu1");

// The same picture moved 840 twips up, a strip left empty on the left.
class Tu2 : public CircuitWindow {
public:
    // With the top at -840 the picture ends at 8610, inside the 8625 client height, so this window
    // shows the lower end that tu1 cuts off.
    explicit Tu2(Program& p)
        : CircuitWindow(p, "tu2", "图2", 10620, 8625, {240, -840, 10365, 9450}, "pfc-circuit.svg") {}
};
ZEL_WINDOW(Tu2, "tu2");

// Uses another picture, which fits in height and loses 45 twips, or 3 pixels, at the right edge.
class Tu3 : public CircuitWindow {
public:
    explicit Tu3(Program& p) : CircuitWindow(p, "tu3", "图3", 8880, 6285, {0, 0, 8925, 6270}, "pfc-upper.svg") {}
};
ZEL_WINDOW(Tu3, "tu3");

}  // namespace
}  // namespace zel

// SPDX-License-Identifier: GPL-3.0-or-later
// Base of the power-supply module's calculator windows.
#pragma once
#include <string>
#include <utility>

#include "app/model.h"

namespace zel {

class CalcWindow : public Window {
public:
    CalcWindow(Program& p, std::string name, std::string caption, int clientW, int clientH)
        : Window(p, std::move(name), std::move(caption), clientW, clientH) {}

protected:
    // The kinds of "返回" as moves; `outputs` are the window's emptying writes in order.
    Moves closeThenEmpty(const Moves& outputs) const { return join({{Close, name()}}, outputs); }
    Moves closeOpenModuleThenEmpty(const Moves& outputs) const {
        return join({{Close, name()}, {Open, "Zelvaro"}}, outputs);
    }
    Moves emptyThenClose(const Moves& outputs) const { return join(outputs, {{Close, name()}}); }
    Moves showModuleAndClose() const { return {{Open, "Zelvaro"}, {Close, name()}}; }

private:
    static Moves join(Moves first, const Moves& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    }
};

// The red "所用公式:" label over a window's formula pictures.
inline void formulaHeading(Label& label) {
    label.font = song(10.5);
    label.foreColor = color::Red;
}

// A calculator window whose load empties the outputs that its "返回" may empty too.
class PlainCalc : public CalcWindow {
public:
    using CalcWindow::CalcWindow;

protected:
    // The outputs as writes of their emptying texts, in writing order.
    void outputs(Moves writes) { outputs_ = moves(std::move(writes)); }
    const Moves& outputs() const { return outputs_; }

    void onLoad() override { run(outputs_); }

private:
    Moves outputs_;
};

}  // namespace zel

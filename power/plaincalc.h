// Calculator windows whose load empties their outputs and whose 返回 is one of
// the four kinds, with the same outputs and texts.
#pragma once
#include <string>
#include <utility>

#include "power/calc.h"

namespace zel {

// The red "所用公式:" label over a window's formula pictures.
inline void formulaHeading(Label& label) {
    label.font = song(10.5);
    label.foreColor = color::Red;
}

class PlainCalc : public CalcWindow {
public:
    PlainCalc(Program& p, std::string name, std::string caption, int clientW, int clientH, Back kind)
        : CalcWindow(p, std::move(name), std::move(caption), clientW, clientH), kind_(kind) {}

protected:
    // The 返回 button; the outputs with their emptying texts, in writing order.
    void outputs(Button& ret, Empties list) {
        outputs_ = std::move(list);
        ret.onClick = [this] { back(kind_, outputs_); };
    }

    void onLoad() override { empty(outputs_); }

private:
    Back kind_;
    Empties outputs_;
};

}  // namespace zel

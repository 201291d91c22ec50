// SPDX-License-Identifier: GPL-3.0-or-later
// Step pages of the PFC design chain: the controls they share, the load step and
// the copies of the carried inputs when a page is opened again.
#pragma once
#include <string>
#include <utility>

#include "app/model.h"

namespace zel::pfc {

// "根据以上计算请填如实际可行数值" above the actual-value boxes.
class Prompt : public Label {
public:
    Prompt(Window* w, Rect place);
};

// "所用公式：" above the formula pictures.
class FormulaHeading : public Label {
public:
    FormulaHeading(Window* w, Rect place);
};

// An input box that the load fills from an earlier page; the user cannot type into it.
class CarriedBox : public TextBox {
public:
    CarriedBox(Window* w, std::string name, Rect place, std::string text);
};

// A formula picture in the formula notation.
class Formula : public Picture {
public:
    Formula(Window* w, std::string name, Rect place, const char* notation);
};

// A page of the chain. Its load step writes a blank into each output and copies the
// carried inputs from earlier pages, in the page's own order. While it is loaded, a
// change of a source box is carried at once, and a carried text that changed
// empties the outputs, as opening the page again does.
class StepPage : public Window {
protected:
    StepPage(Program& p, std::string name, std::string caption, int clientW, int clientH)
        : Window(p, std::move(name), std::move(caption), clientW, clientH) {}

    // The compute button; the load step's moves.
    void steps(Button& compute, Moves load);
    virtual void compute() = 0;

    void onLoad() override { run(load_); }
    // Opened again: the carried inputs copied anew; the outputs emptied when one of them changed.
    void onReopen() override;

private:
    bool carry(const Move& copy);  // whether the carried text changed
    void emptyOutputs();
    Moves load_;
};

}  // namespace zel::pfc

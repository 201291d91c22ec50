// Step pages of the PFC design chain: the controls they share, the chain moves
// and the carried inputs.
#pragma once
#include <string>
#include <utility>
#include <vector>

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

class StepPage : public Window {
protected:
    // What the load does first: empty the outputs, or copy the carried inputs.
    enum class LoadOrder { EmptyThenCarry, CarryThenEmpty };

    StepPage(Program& p, std::string name, std::string caption, int clientW, int clientH,
             LoadOrder order = LoadOrder::EmptyThenCarry)
        : Window(p, std::move(name), std::move(caption), clientW, clientH), order_(order) {}

    // Wires the compute button, "上一步" and "下一步"/"结束"; outputs in emptying order.
    void steps(Button& compute, Button& back, Button& next, std::vector<Control*> outputs);
    virtual void compute() = 0;

    void onLoad() override;
    // Opened again: the carried inputs copied anew; outputs emptied when one of them changed.
    void onReopen() override;

private:
    void clearOutputs();  // one blank into each output
    bool carry();         // this page's rows of the carry table, in order; true when a text changed

    LoadOrder order_;
    std::vector<Control*> outputs_;
};

}  // namespace zel::pfc

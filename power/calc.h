// Base of the power-supply module's calculator windows.
#pragma once
#include <utility>
#include <vector>

#include "app/model.h"

namespace zel {

class CalcWindow : public Window {
public:
    CalcWindow(Program& p, std::string name, std::string caption, int clientW, int clientH)
        : Window(p, std::move(name), std::move(caption), clientW, clientH) {}

protected:
    // The outputs and their emptying texts, in the order they are written.
    using Empties = std::vector<std::pair<Control*, const char*>>;

    enum class Back {
        CloseThenEmpty,            // close, then empty (the writes reload it hidden)
        CloseOpenModuleThenEmpty,  // close, open the module window, then empty
        EmptyThenClose,
        ShowModuleAndClose,
        CloseOnly,
    };

    static void empty(const Empties& outputs) {
        for (auto& [box, text] : outputs) box->setText(text);
    }

    void back(Back kind, const Empties& outputs = {}) {
        switch (kind) {
        case Back::CloseThenEmpty:
            close();
            empty(outputs);
            break;
        case Back::CloseOpenModuleThenEmpty:
            close();
            win("Zelvaro").open();
            empty(outputs);
            break;
        case Back::EmptyThenClose:
            empty(outputs);
            close();
            break;
        case Back::ShowModuleAndClose:
            win("Zelvaro").open();
            close();
            break;
        case Back::CloseOnly:
            close();
            break;
        }
    }
};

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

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

}  // namespace zel

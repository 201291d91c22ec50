// Base of the loop module's windows: the module icon and the page moves.
#pragma once
#include <string>
#include <utility>

#include "app/model.h"

namespace zel {

class LoopPage : public Window {
public:
    LoopPage(Program& p, std::string name, std::string caption, int clientW, int clientH)
        : Window(p, std::move(name), std::move(caption), clientW, clientH) {
        icon = "icon-loop.svg";
    }

protected:
    void show(const char* name) { win(name).open(); }
    void hideThenShow(const char* name) {
        hide();
        show(name);
    }
    void showThenHide(const char* name) {
        show(name);
        hide();
    }

    // The option `option` of window `window` (loads that window when needed).
    bool isSet(const char* window, const char* option) {
        return static_cast<Option*>(win(window).find(option))->value();
    }
};

}  // namespace zel

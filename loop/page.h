// SPDX-License-Identifier: GPL-3.0-or-later
// Base of the loop module's windows: the module icon.
#pragma once
#include <cstdio>
#include <cstdlib>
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
    // Whether the option button `ref` is set (loads its window when needed).
    bool isSet(const std::string& ref) const {
        Control& c = box(ref);
        if (c.kind() != ControlKind::Option) {
            std::fprintf(stderr, "window %s: not an option button: %s\n", name().c_str(), ref.c_str());
            std::abort();
        }
        return static_cast<Option&>(c).value();
    }
};

}  // namespace zel

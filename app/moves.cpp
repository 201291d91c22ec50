// SPDX-License-Identifier: GPL-3.0-or-later
// Moves between windows and the checked lookups of windows and boxes by name.
#include <cstdio>
#include <cstdlib>

#include "model.h"

namespace zel {

// Carries out window and box operations in list order, and resolves the names they use. moves()
// and named() record names while handlers are being set up, so Program::unknownName can find one
// that matches nothing without running a move; box() aborts on such a name.
void Window::run(const Moves& moves) {
    for (const Move& m : moves) run(m);
}

void Window::run(const Move& m) {
    switch (m.kind) {
    case Open: win(m.target).open(); break;
    case Hide: win(m.target).hide(); break;
    case Close: win(m.target).close(); break;
    case Load: win(m.target).load(); break;
    case Write: box(m.target).setText(m.arg); break;
    case Copy: {
        // The source is read, and loaded if need be, before the target is written.
        std::string text = box(m.arg).text();
        box(m.target).setText(text);
        break;
    }
    }
}

// Write names one box and Copy two, since its arg is the source box; the other kinds name a
// window. Duplicates are kept.
Window::Moves Window::moves(Moves m) {
    for (const Move& move : m) {
        if (move.kind == Write || move.kind == Copy) {
            namedBoxes_.push_back(move.target);
            if (move.kind == Copy) namedBoxes_.push_back(move.arg);
        } else {
            namedWindows_.push_back(move.target);
        }
    }
    return m;
}

void Window::route(Control& c, Moves m) {
    c.onClick = [this, m = moves(std::move(m))] { run(m); };
}

std::string Window::named(std::string ref) {
    namedBoxes_.push_back(ref);
    return ref;
}

// A plain name is sought in this window. "Main.Total" splits at the first dot into window Main and
// box Total; an unknown window gives null.
Control* Window::findBox(const std::string& ref) const {
    auto dot = ref.find('.');
    if (dot == std::string::npos) return find(ref);
    Window* w = program_.find(ref.substr(0, dot));
    return w ? w->find(ref.substr(dot + 1)) : nullptr;
}

Control& Window::box(const std::string& ref) const {
    Control* c = findBox(ref);
    if (!c) {
        std::fprintf(stderr, "window %s: unknown box: %s\n", name_.c_str(), ref.c_str());
        std::abort();
    }
    return *c;
}

// Windows are checked before boxes, and the first name that fails is returned.
std::string Program::unknownName(const Window& w) const {
    for (const std::string& name : w.namedWindows())
        if (!find(name)) return name;
    for (const std::string& ref : w.namedBoxes())
        if (!w.findBox(ref)) return ref;
    return {};
}

}  // namespace zel

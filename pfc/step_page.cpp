// SPDX-License-Identifier: GPL-3.0-or-later
#include "pfc/step_page.h"

namespace zel::pfc {

Prompt::Prompt(Window* w, Rect place) : Label(w, "Label13", place, "根据以上计算请填如实际可行数值") {
    font = song(12).b();
    foreColor = color::Blue;
}

FormulaHeading::FormulaHeading(Window* w, Rect place) : Label(w, "Label15", place, "所用公式：") {
    font = song(12);
    foreColor = color::Blue;
}

CarriedBox::CarriedBox(Window* w, std::string name, Rect place, std::string text)
    : TextBox(w, std::move(name), place, std::move(text)) {
    designEnabled = false;
}

Formula::Formula(Window* w, std::string name, Rect place, const char* notation)
    : Picture(w, std::move(name), place) {
    formula = notation;
}

void StepPage::steps(Button& computeButton, Moves load) {
    load_ = moves(std::move(load));
    computeButton.onClick = [this] { compute(); };
}

void StepPage::onReopen() {
    bool changed = false;
    for (const Move& m : load_) {
        if (m.kind != Copy) continue;
        Control& target = box(m.target);
        std::string before = target.peekText();
        run(m);
        changed = changed || target.peekText() != before;
    }
    if (!changed) return;
    for (const Move& m : load_)
        if (m.kind == Write) run(m);
}

}  // namespace zel::pfc

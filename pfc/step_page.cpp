// SPDX-License-Identifier: GPL-3.0-or-later
#include "pfc/step_page.h"

namespace zel::pfc {

// Builds the shared step-page controls and keeps the carried inputs current. steps stores a page's
// moves, ties the button to compute and watches the source of each Copy. When a copy changes the
// target text, the Write moves run again and blank the outputs; onReopen applies the same rule
// when a page is opened again.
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
    // The watcher captures m by value, so it does not depend on the storage of load_.
    for (const Move& m : load_) {
        if (m.kind != Copy) continue;
        // A source without a dot is a box of this page: on gl, Text1 becomes gl.Text1.
        const std::string source = m.arg.find('.') == std::string::npos ? name() + "." + m.arg : m.arg;
        program().watch(source, [this, m] {
            if (loaded() && !loading() && carry(m)) emptyOutputs();
        });
    }
}

bool StepPage::carry(const Move& copy) {
    Control& target = box(copy.target);
    const std::string before = target.peekText();
    run(copy);
    return target.peekText() != before;
}

void StepPage::emptyOutputs() {
    for (const Move& m : load_)
        if (m.kind == Write) run(m);
}

void StepPage::onReopen() {
    bool changed = false;
    // carry stands before || so that one change does not keep the later copies from running.
    for (const Move& m : load_)
        if (m.kind == Copy) changed = carry(m) || changed;
    if (changed) emptyOutputs();
}

}  // namespace zel::pfc

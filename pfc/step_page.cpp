#include "pfc/step_page.h"

#include <cstdlib>

namespace zel::pfc {

namespace {

// Carried inputs, in the order the loads copy them: target page and box, source page and box.
struct Carry {
    const char* page;
    const char* box;
    const char* fromPage;
    const char* fromBox;
};

const Carry kCarries[] = {
    {"xldz", "Text1", "gl", "Text12"},
    {"xldz", "Text2", "gl", "Text4"},
    {"xldz", "Text3", "gl", "Text5"},
    {"qkcf", "Text1", "gl", "Text3"},
    {"qkcf", "Text9", "gl", "Text2"},
    {"qkcfq", "Text1", "gl", "Text11"},
    {"fxxpz", "Text1", "qkcfq", "Text3"},
    {"dlbch", "Text1", "xldz", "Text5"},
    {"dlbch", "Text2", "gl", "Text4"},
    {"dlbch", "Text3", "gl", "Text5"},
    {"dlbch", "Text4", "gl", "Text12"},
    {"dybch", "Text1", "gl", "Text1"},
    {"dybch", "Text2", "gl", "Text3"},
    {"dybch", "Text3", "gl", "Text13"},
    {"dybch", "Text4", "gl", "Text5"},
    {"zddsdz", "Text1", "gl", "Text2"},
    {"zddsdz", "Text2", "qkcfq", "Text3"},
    {"zddsdr", "Text2", "zddsdz", "Text5"},
};

enum class Move { Open, Load, Hide, Close };

struct Statement {
    Move move;
    const char* window;
};

// The page chain: what "上一步" and "下一步" ("结束") do, statement by statement.
struct Link {
    const char* page;
    std::vector<Statement> back;
    std::vector<Statement> next;
};

const std::vector<Link>& chain() {
    using M = Move;
    static const std::vector<Link> links = {
        {"gl", {{M::Open, "PFC"}, {M::Hide, "gl"}}, {{M::Hide, "gl"}, {M::Open, "xldz"}}},
        {"xldz", {{M::Load, "gl"}, {M::Open, "gl"}, {M::Hide, "xldz"}}, {{M::Hide, "xldz"}, {M::Open, "XL"}}},
        {"XL", {{M::Hide, "XL"}, {M::Load, "xldz"}, {M::Open, "xldz"}}, {{M::Hide, "XL"}, {M::Open, "qkcf"}}},
        {"qkcf", {{M::Hide, "qkcf"}, {M::Load, "XL"}, {M::Open, "XL"}}, {{M::Hide, "qkcf"}, {M::Open, "qkcfq"}}},
        {"qkcfq", {{M::Load, "qkcf"}, {M::Open, "qkcf"}, {M::Hide, "qkcfq"}},
         {{M::Hide, "qkcfq"}, {M::Open, "fxxpz"}}},
        {"fxxpz", {{M::Hide, "fxxpz"}, {M::Open, "qkcfq"}}, {{M::Hide, "fxxpz"}, {M::Open, "dlbch"}}},
        {"dlbch", {{M::Open, "fxxpz"}, {M::Hide, "dlbch"}}, {{M::Hide, "dlbch"}, {M::Open, "dybch"}}},
        {"dybch", {{M::Hide, "dybch"}, {M::Open, "dlbch"}}, {{M::Hide, "dybch"}, {M::Open, "zddsdz"}}},
        {"zddsdz", {{M::Open, "dybch"}, {M::Hide, "zddsdz"}}, {{M::Hide, "zddsdz"}, {M::Open, "zddsdr"}}},
        {"zddsdr", {{M::Open, "zddsdz"}, {M::Hide, "zddsdr"}}, {{M::Hide, "zddsdr"}, {M::Open, "PFC"}}},
    };
    return links;
}

const Link& linkOf(const std::string& page) {
    for (const Link& l : chain())
        if (page == l.page) return l;
    std::abort();
}

void run(Window& from, const std::vector<Statement>& statements) {
    for (const Statement& s : statements) {
        Window& w = from.win(s.window);
        switch (s.move) {
        case Move::Open: w.open(); break;
        case Move::Load: w.load(); break;
        case Move::Hide: w.hide(); break;
        case Move::Close: w.close(); break;
        }
    }
}

}  // namespace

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

void StepPage::steps(Button& computeButton, Button& back, Button& next, std::vector<Control*> outputs) {
    outputs_ = std::move(outputs);
    computeButton.onClick = [this] { compute(); };
    back.onClick = [this] { run(*this, linkOf(name()).back); };
    next.onClick = [this] { run(*this, linkOf(name()).next); };
}

void StepPage::onLoad() {
    if (order_ == LoadOrder::CarryThenEmpty) {
        carry();
        clearOutputs();
    } else {
        clearOutputs();
        carry();
    }
}

void StepPage::clearOutputs() {
    for (Control* box : outputs_) box->setText(" ");
}

void StepPage::onReopen() {
    if (carry()) clearOutputs();
}

bool StepPage::carry() {
    bool changed = false;
    for (const Carry& c : kCarries) {
        if (name() != c.page) continue;
        Control* target = find(c.box);
        Control* source = win(c.fromPage).find(c.fromBox);
        if (!target || !source) std::abort();
        std::string text = source->text();
        if (target->peekText() == text) continue;
        target->setText(text);
        changed = true;
    }
    return changed;
}

}  // namespace zel::pfc

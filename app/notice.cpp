// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/notice.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace zel {

namespace {

bool isBox(const Control& c) { return c.kind() == ControlKind::TextBox || c.kind() == ControlKind::Combo; }

bool overlaps(int a0, int a1, int b0, int b1) { return std::min(a1, b1) > std::max(a0, b0); }

// What the user meets beside a box: visible controls, and the hidden ones
// too when the box itself is hidden (a hidden result box keeps its label).
bool standsWith(const Control& c, const Control& box) { return c.peekVisible() || !box.peekVisible(); }

// Whether another box stands in the band between a label and the box.
bool boxBetween(const Window& w, const Control& box, const Rect& band) {
    for (const Control* c : w.controls()) {
        if (c == &box || !isBox(*c) || !standsWith(*c, box)) continue;
        const Rect& r = c->place;
        if (overlaps(r.x, r.x + r.w, band.x, band.x + band.w) && overlaps(r.y, r.y + r.h, band.y, band.y + band.h))
            return true;
    }
    return false;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Drops line breaks, a trailing unit in brackets (and a bracket left open
// before it), a trailing colon, "=", ">" and blanks.
std::string caption(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }), s.end());
    const std::string original = s;
    bool changed = true;
    while (changed && !s.empty()) {
        changed = false;
        for (const char* tail : {" ", "：", ":", "=", "＝", ">", "(", "（"}) {
            if (endsWith(s, tail)) {
                s.erase(s.size() - std::string(tail).size());
                changed = true;
            }
        }
        for (auto [open, close] : {std::pair<const char*, const char*>{"(", ")"}, {"（", "）"}}) {
            if (!endsWith(s, close)) continue;
            size_t at = s.rfind(open);
            if (at != std::string::npos && at > 0) {
                s.erase(at);
                changed = true;
            }
        }
    }
    size_t first = s.find_first_not_of(' ');
    s = first == std::string::npos ? "" : s.substr(first);
    return s.empty() ? original : s;
}

// A group's title ("所用公式", "设计条件：", "请输入数值:") is set bold or larger
// than the window's font; it names no single box.
bool isHeading(const Control& label) {
    const Font f = label.font;
    return f.bold || f.size > label.owner().font.size;
}

// A word that only joins or opens a range ("从 [box]", "[box] 到 [box]"): the
// range's own label names the box with it.
bool isConnective(const Control& label) {
    const std::string c = caption(label.peekText());
    for (const char* word : {"从", "到", "至", "~", "～", "-"})
        if (c == word) return true;
    return false;
}

bool mayName(const Control& c, const Control& box) {
    return c.kind() == ControlKind::Label && standsWith(c, box) && !c.peekText().empty() && !isHeading(c);
}

constexpr int kSlack = 60;      // labels may overlap their box a little
constexpr int kMaxAbove = 700;  // a label above stands close over its box

// The label left of `b` in its row: the one standing beside it (its
// vertical middle within the row's height) before one that only overlaps the
// row, then the nearest; none when a box stands between.
const Control* labelLeftOf(const Control& box, const Rect& b) {
    const Window& w = box.owner();
    const Control* best = nullptr;
    std::pair<bool, int> bestKey{true, INT_MAX};
    for (const Control* c : w.controls()) {
        if (c == &box || !mayName(*c, box)) continue;
        const Rect& l = c->place;
        if (!overlaps(l.y, l.y + l.h, b.y, b.y + b.h) || l.x + l.w > b.x + kSlack || l.x >= b.x) continue;
        const int gap = b.x - (l.x + l.w);
        const int middle2 = 2 * l.y + l.h;
        const std::pair<bool, int> key{middle2 < 2 * b.y || middle2 > 2 * (b.y + b.h), gap};
        if (key < bestKey && !boxBetween(w, box, Rect{l.x + l.w, b.y, std::max(0, gap), b.h})) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}

// The nearest label close over `b`, sharing some of its width.
const Control* labelAbove(const Control& box, const Rect& b) {
    const Window& w = box.owner();
    const Control* best = nullptr;
    int bestGap = kMaxAbove;
    for (const Control* c : w.controls()) {
        if (c == &box || !mayName(*c, box)) continue;
        const Rect& l = c->place;
        if (!overlaps(l.x, l.x + l.w, b.x, b.x + b.w) || l.y + l.h > b.y + kSlack || l.y >= b.y) continue;
        const int gap = b.y - (l.y + l.h);
        if (gap < bestGap && !boxBetween(w, box, Rect{b.x, l.y + l.h, b.w, std::max(0, gap)})) {
            best = c;
            bestGap = gap;
        }
    }
    return best;
}

// The label of the range a connective belongs to: that of the box before it in
// its row, else the first label over it that is no connective.
const Control* rangeLabel(const Control& connective, const Control& box) {
    const Window& w = connective.owner();
    const Rect& j = connective.place;
    const Control* before = nullptr;
    for (const Control* c : w.controls()) {
        if (c == &box || !isBox(*c) || !standsWith(*c, box)) continue;
        const Rect& r = c->place;
        if (!overlaps(r.y, r.y + r.h, j.y, j.y + j.h) || r.x + r.w > j.x + kSlack || r.x >= j.x) continue;
        if (!before || r.x > before->place.x) before = c;
    }
    if (before) {
        const Control* l = labelLeftOf(*before, before->place);
        if (!l) l = labelAbove(*before, before->place);
        return l && !isConnective(*l) ? l : nullptr;
    }
    for (const Control* l = labelAbove(box, j); l; l = labelAbove(box, l->place))
        if (!isConnective(*l)) return l;
    return nullptr;
}

// Whether a read accounts for a value: for a zero the zero reads, for a negative
// the negative ones; a number out of range always.
bool accountsFor(const StepRead& r, bool zero, bool negative) {
    return r.overflow || (zero && r.value == 0) || (negative && r.value < 0);
}

// The reads that explain a value of a step; else all of them, and then *all is set.
std::vector<const StepRead*> explaining(const std::vector<StepRead>& reads, bool zero, bool negative, bool* all) {
    std::vector<const StepRead*> out;
    for (const StepRead& r : reads)
        if (accountsFor(r, zero, negative)) out.push_back(&r);
    *all = out.empty();
    if (*all)
        for (const StepRead& r : reads) out.push_back(&r);
    return out;
}

}  // namespace

std::vector<const Control*> namingLabels(const Control& box) {
    const Control* l = labelLeftOf(box, box.place);
    if (!l) l = labelAbove(box, box.place);
    if (!l) return {};
    if (isConnective(*l))
        if (const Control* range = rangeLabel(*l, box)) return {range, l};
    return {l};
}

std::string labelOf(const Control& box) {
    const std::vector<const Control*> labels = namingLabels(box);
    if (labels.empty()) return box.name();
    if (labels.size() == 1) return caption(labels[0]->peekText());
    return caption(labels[0]->peekText()) + "（" + caption(labels[1]->peekText()) + "）";
}

NamedReads namedReads(const FaultRecord& f) {
    const bool zero = f.kind == FaultKind::DivideByZero || f.kind == FaultKind::LogDomain;
    const bool negative = f.kind == FaultKind::NegativeRoot || f.kind == FaultKind::LogDomain;
    NamedReads named;
    std::vector<const Control*> seen;
    auto once = [&](const Control* box) {
        if (std::find(seen.begin(), seen.end(), box) != seen.end()) return false;
        seen.push_back(box);
        return true;
    };
    // A result of this run is followed back to the reads that explain its value;
    // where none does, to the boxes its step read that the run did not write.
    std::function<void(const StepRead*, bool)> follow = [&](const StepRead* r, bool nested) {
        const StepResult* earlier = f.earlierResult(r->box);
        const bool result = earlier && !r->overflow;
        if ((result && nested) || !once(r->box)) return;
        if (!result) {
            named.typed.push_back(r);
            return;
        }
        named.results.push_back(r);
        bool all = false;
        for (const StepRead* source : explaining(earlier->reads, r->value == 0, r->value < 0, &all))
            follow(source, all);
    };
    bool all = false;
    for (const StepRead* r : explaining(f.reads, zero, negative, &all)) follow(r, false);
    // In the order of the design, the fault's own window first: the order of
    // reading within a formula is the compiler's.
    auto rank = [&](const StepRead* r) {
        const auto& cs = r->box->owner().controls();
        const long at = std::find(cs.begin(), cs.end(), r->box) - cs.begin();
        return std::make_pair(&r->box->owner() != f.window, at);
    };
    for (auto* list : {&named.typed, &named.results})
        std::stable_sort(list->begin(), list->end(),
                         [&](const StepRead* a, const StepRead* b) { return rank(a) < rank(b); });
    return named;
}

FaultNotice faultNotice(const FaultRecord& f) {
    FaultNotice n;
    auto add = [&](std::string piece) {
        n.text += piece;
        n.pieces.push_back(std::move(piece));
    };
    auto reading = [](const StepRead& r) {
        return r.overflow ? std::string("超出范围的数") : resultText(r.value);
    };
    add(f.output ? labelOf(*f.output) + " 未能算出：" : std::string("计算出错："));
    add(faultText(f.kind));
    const NamedReads named = namedReads(f);
    constexpr size_t kMost = 6;
    size_t count = 0;
    for (const StepRead* r : named.typed) {
        if (count == kMost) {
            add(" 等");
            break;
        }
        add(count++ ? "，" : "（");
        add(labelOf(*r->box) + " 读作 " + reading(*r));
        n.inputs.push_back(r->box);
    }
    // The results between them and the failed one: "由此 X 为 0".
    for (size_t i = 0; i < named.results.size() && i < kMost; ++i) {
        add(count++ ? "，" : "（");
        add((named.typed.empty() || i ? "" : "由此 ") + labelOf(*named.results[i]->box) + " 为 " +
            reading(*named.results[i]));
    }
    if (count) add("）");
    add("\n");
    add(f.output ? "此项及其后的结果未算出，" : "其后的结果未算出，");
    add("框中所留不是本次的结果");
    return n;
}

}  // namespace zel

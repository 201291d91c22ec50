// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/notice.h"

#include <algorithm>
#include <climits>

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

std::vector<const StepRead*> namedReads(const FaultRecord& f) {
    auto explains = [&](const StepRead& r) {
        if (r.overflow) return true;
        switch (f.kind) {
        case FaultKind::DivideByZero: return r.value == 0;
        case FaultKind::NegativeRoot: return r.value < 0;
        case FaultKind::LogDomain: return r.value <= 0;
        case FaultKind::Overflow: return false;
        }
        return false;
    };
    std::vector<const StepRead*> named;
    for (const StepRead& r : f.reads)
        if (explains(r)) named.push_back(&r);
    if (named.empty())
        for (const StepRead& r : f.reads) named.push_back(&r);
    // In the order of the design, the fault's own window first: the order of
    // reading within a formula is the compiler's.
    auto rank = [&](const StepRead* r) {
        const auto& cs = r->box->owner().controls();
        const long at = std::find(cs.begin(), cs.end(), r->box) - cs.begin();
        return std::make_pair(&r->box->owner() != f.window, at);
    };
    std::stable_sort(named.begin(), named.end(),
                     [&](const StepRead* a, const StepRead* b) { return rank(a) < rank(b); });
    return named;
}

FaultNotice faultNotice(const FaultRecord& f) {
    FaultNotice n;
    auto add = [&](std::string piece) {
        n.text += piece;
        n.pieces.push_back(std::move(piece));
    };
    add(f.output ? labelOf(*f.output) + " 未能算出：" : std::string("计算出错："));
    add(faultText(f.kind));
    const std::vector<const StepRead*> named = namedReads(f);
    constexpr size_t kMost = 6;
    for (size_t i = 0; i < named.size() && i < kMost; ++i) {
        add(i ? "，" : "（");
        add(labelOf(*named[i]->box) + " 读作 " +
            (named[i]->overflow ? std::string("超出范围的数") : resultText(named[i]->value)));
        n.inputs.push_back(named[i]->box);
    }
    if (named.size() > kMost) add(" 等");
    if (!named.empty()) add("）");
    add("\n");
    add(f.output ? "此项及其后的结果未算出，" : "其后的结果未算出，");
    add("框中所留不是本次的结果");
    return n;
}

}  // namespace zel

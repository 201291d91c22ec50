// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/formula.h"

#include <algorithm>
#include <cstring>

namespace zel {

// Turns a one-line formula text into positioned drawing items in two passes. The parser reads the
// text by recursive descent into a tree of nodes, and the layouter turns node lists into boxes,
// working from the innermost constructs outwards. A box holds items relative to the left end of
// its own baseline, and a larger box takes in a smaller one by copying its items with an offset.
// Since y grows downward, positions above a baseline are negative, while ascent and descent are
// both measured outwards from it. The entry point at the end runs both passes and moves the origin
// to the top left.
bool isChineseChar(char32_t c) {
    // U+FF1D, the full-width equals sign, falls in 0xFF00 to 0xFFEF and counts as Chinese; U+00D7
    // (×) and U+220F (∏) lie below 0x2E80 and take the Latin face.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

namespace {

// ---- Parsing ----------------------------------------------------------------

struct Node {
    enum class Type { Text, Break, Group, Frac, Sup, Sub, Sqrt };
    Type type = Type::Text;
    std::string text;        // Text
    std::vector<Node> a, b;  // Group, Sup, Sub, Sqrt: a; Frac: a over b
    bool italic = false, bold = false;
    // Relative to the enclosing size, so nested steps multiply: \big inside \big gives 1.44 times
    // the outer size.
    double scale = 1;  // Group
};
using Nodes = std::vector<Node>;

// Thrown by group() at any depth and caught only in parse(), so the outermost construct around the
// open brace is given up as a whole.
struct Unclosed {};  // a construct runs to the end of the text

// Deeper nesting is treated like an unclosed construct, which bounds the recursion here and in the
// layout that follows the same tree.
constexpr int kMaxDepth = 64;
constexpr double kStep = 1.2;     // \big, \small
constexpr double kScript = 0.7;   // powers and indices

class Parser {
public:
    // Keeps a reference, so the string must outlive the parser.
    explicit Parser(const std::string& s) : s_(s) {}

    // A construct left open draws as plain text from where it starts.
    Nodes parse() {
        Nodes out;
        size_t i = 0;
        while (i < s_.size()) {
            // Kept apart from i, because group() moves i forward before it may throw.
            size_t start = i;
            try {
                item(i, out, 0);
            } catch (const Unclosed&) {
                // The failing construct has added nothing to out, since nodes are pushed only once
                // complete. The whole remainder goes in unparsed: "ab\frac{1}{2" becomes one text
                // node holding exactly those characters, the finished {1} included.
                appendText(out, s_.substr(start));
                break;
            }
        }
        return out;
    }

private:
    const std::string& s_;

    bool at(size_t i, char c) const { return i < s_.size() && s_[i] == c; }

    static void appendText(Nodes& out, const std::string& t) {
        // Text arrives byte by byte, so joining it into one node is what puts the bytes of a
        // multi-byte character back together before splitText() decodes them.
        if (out.empty() || out.back().type != Node::Type::Text) out.emplace_back();
        out.back().text += t;
    }

    // s_[i] is '{'; leaves i after the matching '}'.
    Nodes group(size_t& i, int depth) {
        // This also catches a missing second group: in \frac{1}2 the '2' stands where '{' is
        // required, so the construct and all text after it become plain.
        if (depth > kMaxDepth || !at(i, '{')) throw Unclosed{};
        ++i;
        Nodes out;
        for (;;) {
            if (i >= s_.size()) throw Unclosed{};
            // Only an open group gives '}' a meaning; at the top level item() adds it as an
            // ordinary character.
            if (s_[i] == '}') {
                ++i;
                return out;
            }
            // The loop ends because item() consumes at least one byte or throws.
            item(i, out, depth);
        }
    }

    void item(size_t& i, Nodes& out, int depth) {
        char c = s_[i];
        if (c == '\\') {
            if (at(i + 1, '\\')) {
                out.emplace_back().type = Node::Type::Break;
                i += 2;
                return;
            }
            // strchr also matches the terminator of its search string, so without the last test a
            // NUL byte in the formula would pass as an escaped character.
            if (i + 1 < s_.size() && std::strchr("{}^_", s_[i + 1]) && s_[i + 1] != '\0') {
                appendText(out, std::string(1, s_[i + 1]));
                i += 2;
                return;
            }
            size_t j = i + 1;
            while (j < s_.size() && ((s_[j] >= 'a' && s_[j] <= 'z') || (s_[j] >= 'A' && s_[j] <= 'Z'))) ++j;
            std::string name = s_.substr(i + 1, j - i - 1);
            // On success j has moved past the groups. On false it still stands at the '{', so only
            // the backslash and name become text and the braces are parsed next as a group of
            // their own.
            if (at(j, '{') && command(name, j, out, depth)) {
                i = j;
                return;
            }
            appendText(out, s_.substr(i, j - i));
            i = j;
            return;
        }
        if ((c == '^' || c == '_') && at(i + 1, '{')) {
            size_t k = i + 1;
            Node n;
            n.type = c == '^' ? Node::Type::Sup : Node::Type::Sub;
            n.a = group(k, depth + 1);
            // The node holds just the raised or lowered content; its base is whatever element
            // precedes it, which line() works out.
            out.push_back(std::move(n));
            i = k;
            return;
        }
        // Bare braces change no style but make their content a single element, so a power after
        // them is raised over the whole group.
        if (c == '{') {
            Node n;
            n.type = Node::Type::Group;
            n.a = group(i, depth + 1);
            out.push_back(std::move(n));
            return;
        }
        appendText(out, std::string(1, c));
        ++i;
    }

    // A known command with its groups at s_[j]; false leaves the name as text.
    bool command(const std::string& name, size_t& j, Nodes& out, int depth) {
        Node n;
        // The two groups must touch: a blank between them fails the '{' check in group().
        if (name == "frac") {
            n.type = Node::Type::Frac;
            n.a = group(j, depth + 1);
            n.b = group(j, depth + 1);
        } else if (name == "sqrt") {
            n.type = Node::Type::Sqrt;
            n.a = group(j, depth + 1);
        } else if (name == "it" || name == "b" || name == "big" || name == "small") {
            n.type = Node::Type::Group;
            n.italic = name == "it";
            n.bold = name == "b";
            // The two steps are inverse, so \small inside \big comes back to the outer size.
            n.scale = name == "big" ? kStep : name == "small" ? 1 / kStep : 1;
            n.a = group(j, depth + 1);
        } else {
            return false;
        }
        out.push_back(std::move(n));
        return true;
    }
};

// Decodes one UTF-8 character at s[i]; a stray byte stands for itself.
char32_t decode(const std::string& s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length. For C3 A9, 0xC3 >> 5 is 6, so the length is 2; the mask 0x1F
    // leaves 3, and (3 << 6) | 0x29 is 0xE9, "é". A zero length marks a byte that cannot start a
    // character.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return b;
    }
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        auto cb = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is consumed when a continuation byte is wrong, so the next byte is
        // decoded afresh and the caller's loop still advances.
        if ((cb >> 6) != 2) {
            ++i;
            return b;
        }
        c = (c << 6) | (cb & 0x3F);
    }
    i += len;
    return c;
}

// ---- Layout -----------------------------------------------------------------

// A laid-out part; item coordinates are relative to its baseline's left end.
struct Box {
    double w = 0, asc = 0, desc = 0;
    std::vector<FormulaItem> items;
};

// Copies the items only; the caller updates the width and extents of the target box.
void place(Box& into, const Box& b, double dx, double dy) {
    for (FormulaItem it : b.items) {
        it.x += dx;
        it.y += dy;
        // Polyline points are held separately from x and y, so they need the same offset.
        for (auto& p : it.points) {
            p.first += dx;
            p.second += dy;
        }
        into.items.push_back(std::move(it));
    }
}

struct Style {
    double size;
    bool italic = false, bold = false;
};

class Layouter {
public:
    explicit Layouter(const FormulaMetrics& m) : m_(m) {}

    Box row(const Nodes& nodes, const Style& st, Align align) {
        // Starting with one line gives an empty formula, and the part after a trailing break, a
        // line of normal height.
        std::vector<Box> lines(1);
        Nodes cur;
        auto flush = [&] {
            lines.back() = line(cur, st);
            cur.clear();
        };
        for (const Node& n : nodes) {
            if (n.type == Node::Type::Break) {
                flush();
                lines.emplace_back();
            } else {
                cur.push_back(n);
            }
        }
        flush();
        // Alignment works between the lines of one row, so a single line needs none.
        if (lines.size() == 1) return lines[0];

        Box out;
        for (const Box& l : lines) out.w = std::max(out.w, l.w);
        double baseline = 0;
        for (size_t k = 0; k < lines.size(); ++k) {
            const Box& l = lines[k];
            // Each baseline drops by the previous descent, a gap of 0.2 em and the new ascent: at
            // size 10 with descent 2 and ascent 8 that is 2 + 2 + 8 = 12.
            if (k > 0) baseline += lines[k - 1].desc + 0.2 * st.size + l.asc;
            double dx = align == Align::Center ? (out.w - l.w) / 2 : align == Align::Right ? out.w - l.w : 0;
            place(out, l, dx, baseline);
        }
        // The baseline of the first line serves the whole block, so a multi-line group hangs down
        // from the line it stands in.
        out.asc = lines[0].asc;
        out.desc = baseline + lines.back().desc;
        return out;
    }

private:
    const FormulaMetrics& m_;

    FormulaFont font(const Style& st, bool chinese) const {
        FormulaFont f;
        f.chinese = chinese;
        f.size = st.size;
        f.italic = st.italic;
        f.bold = st.bold;
        return f;
    }
    // Extent of a plain line of text at this size, whichever face.
    double normalAsc(const Style& st) const {
        return std::max(m_.ascent(font(st, false)), m_.ascent(font(st, true)));
    }
    double normalDesc(const Style& st) const {
        return std::max(m_.descent(font(st, false)), m_.descent(font(st, true)));
    }
    static double rule(const Style& st) { return 0.06 * st.size; }

    Box text(const std::string& run, const FormulaFont& f) const {
        Box b;
        // Width comes from the run, but the extents come from the font, so runs in the same font
        // are equally high whatever their letters.
        b.w = m_.width(run, f);
        b.asc = m_.ascent(f);
        b.desc = m_.descent(f);
        FormulaItem it;
        it.kind = FormulaItem::Kind::Text;
        it.text = run;
        it.font = f;
        b.items.push_back(std::move(it));
        return b;
    }

    enum class Kind { Plain, Open, Close, Sup, Sub };
    struct Elem {
        Kind kind;
        Box box;
        // Positive for powers and negative for indices; the extents in box do not include it.
        double up = 0;  // baseline raised by
    };

    void splitText(const std::string& s, const Style& st, std::vector<Elem>& out) const {
        std::string run;
        bool chinese = false;
        auto flush = [&] {
            if (!run.empty()) out.push_back({Kind::Plain, text(run, font(st, chinese))});
            run.clear();
        };
        for (size_t i = 0; i < s.size();) {
            size_t start = i;
            char32_t c = decode(s, i);
            if (c == '(' || c == ')') {
                flush();
                // Each bracket becomes an element of its own so that line() can pair it and grow()
                // can replace it. Full-width brackets are not matched here and stay in the Chinese
                // run.
                out.push_back({c == '(' ? Kind::Open : Kind::Close, text(s.substr(start, 1), font(st, false))});
                continue;
            }
            bool cjk = isChineseChar(c);
            // The run has to be flushed before the flag changes, because flush picks the face from
            // the flag. "a中b" gives three runs.
            if (cjk != chinese) flush();
            chinese = cjk;
            run += s.substr(start, i - start);
        }
        flush();
    }

    Box line(const Nodes& nodes, const Style& st) {
        std::vector<Elem> el;
        for (const Node& n : nodes) {
            switch (n.type) {
            case Node::Type::Text: splitText(n.text, st, el); break;
            case Node::Type::Group: {
                Style inner{st.size * n.scale, st.italic || n.italic, st.bold || n.bold};
                el.push_back({Kind::Plain, row(n.a, inner, Align::Left)});
                break;
            }
            case Node::Type::Frac: el.push_back({Kind::Plain, frac(n, st)}); break;
            case Node::Type::Sqrt: el.push_back({Kind::Plain, sqrt(n, st)}); break;
            case Node::Type::Sup:
            case Node::Type::Sub: {
                // Scripts shrink relative to their surroundings, so a power within a power is
                // drawn at 0.49 of the base size.
                Style small{st.size * kScript, st.italic, st.bold};
                el.push_back({n.type == Node::Type::Sup ? Kind::Sup : Kind::Sub, row(n.a, small, Align::Left)});
                break;
            }
            case Node::Type::Break: break;
            }
        }

        const double nAsc = normalAsc(st), nDesc = normalDesc(st);
        std::vector<size_t> open;
        for (size_t i = 0; i < el.size(); ++i) {
            // This pass changes elements in place and adds or removes none, so the reference and
            // the saved indices stay valid.
            Elem& e = el[i];
            if (e.kind == Kind::Open) {
                open.push_back(i);
            } else if (e.kind == Kind::Close && !open.empty()) {
                size_t o = open.back();
                open.pop_back();
                // Going left to right, the inner brackets have already grown and the inner scripts
                // have their offsets, and a power after this ')' will see its new height. Brackets
                // without a partner keep their size.
                grow(el, o, i, st);
            } else if (e.kind == Kind::Sup || e.kind == Kind::Sub) {
                double bAsc = nAsc, bDesc = nDesc;
                // The base is just the element before, even if that is another script. At the
                // start of a line the normal extents stand in for it.
                if (i > 0) {
                    bAsc = el[i - 1].box.asc + el[i - 1].up;
                    bDesc = el[i - 1].box.desc - el[i - 1].up;
                }
                // A base no taller than a plain line gives the fixed offset; a taller one adds its
                // excess. At size 10, with normal ascent 8 and base ascent 13, a power rises by
                // 4.2 + 5 = 9.2.
                if (e.kind == Kind::Sup)
                    e.up = 0.42 * st.size + std::max(0.0, bAsc - nAsc);
                else
                    e.up = -(0.2 * st.size + std::max(0.0, bDesc - nDesc));
            }
        }

        Box out;
        if (el.empty()) {
            out.asc = nAsc;
            out.desc = nDesc;
        }
        for (const Elem& e : el) {
            // Raising an element means a smaller y, hence the minus sign.
            place(out, e.box, out.w, -e.up);
            out.w += e.box.w;
            out.asc = std::max(out.asc, e.box.asc + e.up);
            out.desc = std::max(out.desc, e.box.desc - e.up);
        }
        return out;
    }

    // Brackets el[o] and el[c] grow to enclose a part taller than one line.
    void grow(std::vector<Elem>& el, size_t o, size_t c, const Style& st) const {
        double cAsc = 0, cDesc = 0;
        for (size_t k = o + 1; k < c; ++k) {
            cAsc = std::max(cAsc, el[k].box.asc + el[k].up);
            cDesc = std::max(cDesc, el[k].box.desc - el[k].up);
        }
        const double nAsc = normalAsc(st), nDesc = normalDesc(st);
        // A slight excess is tolerated: with a normal height of 10, content of height 12 leaves
        // the brackets as they are and 13 makes them grow.
        if (cAsc + cDesc <= 1.2 * (nAsc + nDesc)) return;
        const double pad = 0.05 * st.size;
        const double top = std::max(cAsc, nAsc) + pad, bottom = std::max(cDesc, nDesc) + pad;
        for (size_t k : {o, c}) {
            Box& b = el[k].box;
            FormulaItem it;
            it.kind = FormulaItem::Kind::Bracket;
            it.text = b.items.front().text;
            it.font = b.items.front().font;
            it.w = std::max(b.w * 1.3, 0.3 * st.size);
            it.y = -top;
            it.h = top + bottom;
            it.thickness = rule(st) * 1.2;
            // Clears the old glyph, so its width, text and font must have been read before this.
            b = Box{};
            b.w = it.w;
            b.asc = top;
            b.desc = bottom;
            b.items.push_back(std::move(it));
        }
    }

    Box frac(const Node& n, const Style& st) {
        Box num = row(n.a, st, Align::Center), den = row(n.b, st, Align::Center);
        const double s = st.size, t = rule(st), axis = m_.axis(font(st, false));
        const double pad = 0.1 * s, side = 0.08 * s, gap = 0.08 * s;
        const double barW = std::max(num.w, den.w) + 2 * pad;
        Box out;
        FormulaItem bar;
        bar.kind = FormulaItem::Kind::Bar;
        bar.x = side;
        // The bar is centred on the math axis, which lies above the baseline.
        bar.y = -axis - t / 2;
        bar.w = barW;
        bar.h = t;
        out.items.push_back(bar);
        // At size 10 with axis 2.8, the bar is 0.6 thick and the gap 0.8. A numerator descent of 2
        // puts its baseline at -5.9, and a denominator ascent of 8 puts the other at 6.3.
        const double numBase = -axis - t / 2 - gap - num.desc;
        const double denBase = -axis + t / 2 + gap + den.asc;
        place(out, num, side + (barW - num.w) / 2, numBase);
        place(out, den, side + (barW - den.w) / 2, denBase);
        out.w = barW + 2 * side;
        out.asc = num.asc - numBase;
        out.desc = denBase + den.desc;
        return out;
    }

    Box sqrt(const Node& n, const Style& st) {
        Box arg = row(n.a, st, Align::Left);
        const double s = st.size, t = rule(st), gap = 0.1 * s, pad = 0.08 * s;
        const double top = -(arg.asc + gap + t / 2), bottom = arg.desc;
        const double h = bottom - top;
        // The sign is half an em wide and widens only once its height passes 1.5 em: at size 10, a
        // height of 25 gives 5.5.
        const double signW = 0.5 * s + 0.05 * std::max(0.0, h - 1.5 * s);
        const double tick = std::min(0.5 * h, 0.45 * s);
        const std::pair<double, double> p0{0.04 * s, bottom - tick * 0.8}, p1{0.04 * s + 0.2 * signW, bottom - tick},
            p2{0.5 * signW, bottom}, p3{signW, top}, p4{signW + pad + arg.w + pad, top};
        Box out;
        // The short stroke and the thick down stroke, then the long up stroke with the vinculum.
        for (const auto& [pts, width] : {std::pair{std::vector{p0, p1}, t}, std::pair{std::vector{p1, p2}, 2 * t},
                                         std::pair{std::vector{p2, p3, p4}, t}}) {
            // An item has one stroke width, so the sign needs three polylines; they share the end
            // points p1 and p2 to join up.
            FormulaItem sign;
            sign.kind = FormulaItem::Kind::Polyline;
            sign.thickness = width;
            sign.points = pts;
            out.items.push_back(sign);
        }
        // No vertical offset, so the root keeps the baseline of its argument.
        place(out, arg, signW + pad, 0);
        out.w = signW + pad + arg.w + pad + 0.05 * s;
        out.asc = -top + t / 2;
        out.desc = bottom + t / 2;
        return out;
    }
};

}  // namespace

FormulaLayout layoutFormula(const std::string& formula, double size, const FormulaMetrics& metrics, Align align) {
    Nodes nodes = Parser(formula).parse();
    Box b = Layouter(metrics).row(nodes, Style{size}, align);
    FormulaLayout out;
    out.width = b.w;
    out.height = b.asc + b.desc;
    Box shifted;
    // Moving the items down by the ascent puts the top of the box at y = 0, as the layout's
    // coordinates require.
    place(shifted, b, 0, b.asc);
    out.items = std::move(shifted.items);
    return out;
}

}  // namespace zel

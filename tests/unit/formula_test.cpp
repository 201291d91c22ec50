// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/formula.h"

using namespace zel;
using Kind = FormulaItem::Kind;

namespace {

// Lays out formula strings at a fixed em size with invented glyph widths, so that expected
// positions can be worked out by hand, and checks where the resulting items land. Tests get a
// layout from lay, then pick items by kind with of or by exact run text with textItem, so the
// strings they look up must match how the layout splits runs, spaces included. A text item's y is
// its baseline and y grows downwards: y - 0.8 * S is the top of a full-size run and y + 0.2 * S
// its bottom.
constexpr double S = 20;  // em size of the tests

// Each character of a Chinese run 1 em wide, of any other run 0.5 em.
class FakeMetrics : public FormulaMetrics {
public:
    double width(const std::string& run, const FormulaFont& f) const override {
        double chars = 0;
        // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are
        // skipped. "圈数" is six bytes but two characters, so as a Chinese run at size 20 it is 40
        // wide.
        for (char c : run) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return chars * (f.chinese ? 1 : 0.5) * f.size;
    }
    // Ascent and descent add up to one em, which makes a plain line exactly S high.
    double ascent(const FormulaFont& f) const override { return 0.8 * f.size; }
    double descent(const FormulaFont& f) const override { return 0.2 * f.size; }
};

FormulaLayout lay(const std::string& f, Align align = Align::Left) {
    static FakeMetrics m;
    return layoutFormula(f, S, m, align);
}

// Returns copies, so it can be called on a temporary layout. Item order is kept, and tests rely on
// it: the bar of an outer fraction comes before the bars nested in it.
std::vector<FormulaItem> of(const FormulaLayout& l, Kind k) {
    std::vector<FormulaItem> out;
    for (const auto& it : l.items)
        if (it.kind == k) out.push_back(it);
    return out;
}

// Returns the first run whose whole text matches, as a reference into the layout, so the layout
// must outlive its use. A miss records a failure without stopping the test; the static empty item
// gives the caller something valid to read on with.
const FormulaItem& textItem(const FormulaLayout& l, const std::string& text) {
    for (const auto& it : l.items)
        if (it.kind == Kind::Text && it.text == text) return it;
    ADD_FAILURE() << "no text run \"" << text << '"';
    static FormulaItem none;
    return none;
}

// Joins text runs in item order. Bars, root strokes and grown brackets add nothing, so a bracket
// shows up here while it is drawn as text.
std::string allText(const FormulaLayout& l) {
    std::string s;
    for (const auto& it : l.items)
        if (it.kind == Kind::Text) s += it.text;
    return s;
}

double widthOf(const FormulaItem& t) { return FakeMetrics().width(t.text, t.font); }

}  // namespace

TEST(Formula, SplitsTextIntoChineseAndLatinRuns) {
    FormulaLayout l = lay("初级圈数 = Vin＝（");
    ASSERT_EQ(of(l, Kind::Text).size(), 3u);
    EXPECT_TRUE(textItem(l, "初级圈数").font.chinese);
    EXPECT_FALSE(textItem(l, " = Vin").font.chinese);
    EXPECT_TRUE(textItem(l, "＝（").font.chinese);
    // Four Chinese characters take 4 em, the six Latin ones of " = Vin" 3 em and the two
    // full-width signs 2 em: 180 in all.
    EXPECT_DOUBLE_EQ(l.width, (4 + 3 + 2) * S);
    EXPECT_DOUBLE_EQ(textItem(l, " = Vin").x, 4 * S);
    EXPECT_DOUBLE_EQ(l.height, S);
}

struct BarCase {
    const char* name;
    // Exact texts of two runs, one from each side of the outer bar; wide is the one that decides
    // the bar's length.
    const char* formula;
    const char* wide;
    const char* narrow;
};

class FractionBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(FractionBar, SpansTheWiderPartWithTheNarrowerCentred) {
    FormulaLayout l = lay(GetParam().formula);
    auto bars = of(l, Kind::Bar);
    ASSERT_FALSE(bars.empty());
    const FormulaItem &bar = bars[0], &wide = textItem(l, GetParam().wide), &narrow = textItem(l, GetParam().narrow);
    EXPECT_LT(bar.x, wide.x);
    EXPECT_GT(bar.x + bar.w, wide.x + widthOf(wide));
    // The bar may overhang its wider part only a little. The bound has to cover the nested case
    // too, where the outer bar spans an inner fraction that is itself wider than "bbbbbb".
    EXPECT_LT(bar.w, widthOf(wide) + 0.6 * S);
    EXPECT_NEAR(narrow.x + widthOf(narrow) / 2, bar.x + bar.w / 2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Parts, FractionBar,
                         ::testing::Values(BarCase{"widerNumerator", "\\frac{Vin × Ton}{Ae}", "Vin × Ton", "Ae"},
                                           BarCase{"widerChineseDenominator", "x = \\frac{1}{输入电压}", "输入电压", "1"},
                                           BarCase{"nestedDenominator", "\\frac{a}{\\frac{bbbbbb}{c}}", "bbbbbb", "a"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Formula, FractionStacksNumeratorOverBarOverDenominator) {
    FormulaLayout l = lay("Np = \\frac{Vin}{Ae}");
    // Copied, because the vector returned by of is gone after this statement. A missing bar makes
    // at throw, which fails the test instead of reading past the end.
    const FormulaItem bar = of(l, Kind::Bar).at(0);
    const FormulaItem &num = textItem(l, "Vin"), &den = textItem(l, "Ae"), &left = textItem(l, "Np = ");
    EXPECT_LE(num.y + 0.2 * S, bar.y);
    EXPECT_GE(den.y - 0.8 * S, bar.y + bar.h);
    // The bar sits on the math axis of the surrounding line.
    EXPECT_NEAR(bar.y + bar.h / 2, left.y - 0.28 * S, 1e-9);
    EXPECT_GE(bar.x, left.x + widthOf(left));
}

TEST(Formula, NestedFractionsAddTheirHeights) {
    const double one = lay("\\frac{a}{b}").height;
    // The two lines alone take 2 em; the bar and its gaps come on top.
    EXPECT_GT(one, 2 * S);
    FormulaLayout down = lay("\\frac{1}{\\frac{a}{b}}"), up = lay("\\frac{\\frac{a}{b}}{1}");
    // Turning one part from a plain line into a fraction adds more than another em.
    EXPECT_GT(down.height, one + S);
    EXPECT_DOUBLE_EQ(up.height, down.height);
    // Inner bar below the outer one in the denominator, above it in the numerator.
    auto downBars = of(down, Kind::Bar), upBars = of(up, Kind::Bar);
    ASSERT_EQ(downBars.size(), 2u);
    ASSERT_EQ(upBars.size(), 2u);
    EXPECT_GT(downBars[1].y, downBars[0].y + S);
    EXPECT_LT(upBars[1].y, upBars[0].y - S);
    // Everything stays inside the layout's box.
    for (const auto* l : {&down, &up})
        for (const auto& it : l->items)
            if (it.kind == Kind::Text) {
                EXPECT_GE(it.y - 0.8 * S, -1e-9);
                EXPECT_LE(it.y + 0.2 * S, l->height + 1e-9);
            }
}

TEST(Formula, PowerIsRaisedAndSmallerIndexLowered) {
    FormulaLayout l = lay("Bs^{2}_{i}");
    const FormulaItem &base = textItem(l, "Bs"), &pow = textItem(l, "2"), &idx = textItem(l, "i");
    EXPECT_DOUBLE_EQ(pow.font.size, 0.7 * S);
    // "Bs" is two Latin characters, 1 em together, and the power starts right where it ends.
    EXPECT_DOUBLE_EQ(pow.x, 1 * S);
    EXPECT_LT(pow.y, base.y - 0.3 * S);
    EXPECT_GT(idx.y, base.y + 0.1 * S);
    EXPECT_DOUBLE_EQ(idx.font.size, 0.7 * S);
}

// Only a braced argument makes a script. Here the caret stays in the Latin run "^2 *", at full
// size and on the common baseline.
TEST(Formula, CaretWithoutBracesStaysOnTheLine) {
    FormulaLayout l = lay("1.27*圈数^2 *有效截面积");
    const FormulaItem& p = textItem(l, "^2 *");
    EXPECT_DOUBLE_EQ(p.y, textItem(l, "圈数").y);
    EXPECT_DOUBLE_EQ(p.font.size, S);
}

TEST(Formula, PowerOfATallBracketRisesToItsTop) {
    FormulaLayout l = lay("(\\frac{a}{b})^{2}");
    const FormulaItem &pow = textItem(l, "2"), &num = textItem(l, "a");
    EXPECT_LT(pow.y, num.y);
    // The power's own ascent is 0.8 of its reduced size, 11.2 here, so its baseline must lie at
    // least that far below the layout's top edge at 0.
    EXPECT_GE(pow.y - 0.7 * 0.8 * S, -1e-9);
}

TEST(Formula, BracketsGrowAroundTallerParts) {
    // Brackets around content one line high remain text, with or without a power behind them;
    // Bracket items appear when the content is taller.
    EXPECT_TRUE(of(lay("(输出电感 × 输出电容)^{0.5}"), Kind::Bracket).empty());
    // Looking up "(" alone works because a matched bracket is a run of its own even at text size.
    EXPECT_EQ(textItem(lay("(a × b)"), "(").font.size, S);

    FormulaLayout l = lay("1/(2∏ × \\frac{a}{b}) × L");
    auto br = of(l, Kind::Bracket);
    ASSERT_EQ(br.size(), 2u);
    EXPECT_EQ(br[0].text, "(");
    EXPECT_EQ(br[1].text, ")");
    const FormulaItem &num = textItem(l, "a"), &den = textItem(l, "b");
    // A bracket's y is its top edge, unlike a text item's, so y to y + h must cover the fraction
    // from numerator top to denominator bottom.
    for (const auto& b : br) {
        EXPECT_LE(b.y, num.y - 0.8 * S);
        EXPECT_GE(b.y + b.h, den.y + 0.2 * S);
    }
    EXPECT_LT(br[0].x + br[0].w, of(l, Kind::Bar).at(0).x + 1e-9);
    EXPECT_GT(br[1].x, textItem(l, "a").x);
    EXPECT_GT(textItem(l, " × L").x, br[1].x + br[1].w - 1e-9);

    // Brackets come in reading order: 0 and 3 are the outer pair, 1 and 2 the inner. The outer
    // pair is taller since it encloses the inner one.
    auto nested = of(lay("((\\frac{a}{b}))"), Kind::Bracket);
    ASSERT_EQ(nested.size(), 4u);
    EXPECT_GT(nested[0].h, nested[1].h);
    EXPECT_DOUBLE_EQ(nested[0].h, nested[3].h);
}

// A bracket without its partner stays text even beside a tall fraction.
TEST(Formula, UnmatchedBracketsAreText) {
    EXPECT_EQ(allText(lay(")a(\\frac{b}{c}")), ")a(bc");
    EXPECT_TRUE(of(lay(")a(\\frac{b}{c}"), Kind::Bracket).empty());
}

TEST(Formula, RootSignCoversItsArgument) {
    FormulaLayout l = lay("\\sqrt{\\frac{4∏ × 0.015}{f}}");
    auto strokes = of(l, Kind::Polyline);
    ASSERT_FALSE(strokes.empty());
    const auto& pts = strokes.back().points;
    ASSERT_GE(pts.size(), 2u);
    // The last stroke ends with the line over the argument, so its last two points must be level,
    // clear the numerator's top and reach across the fraction bar.
    const auto &a = pts[pts.size() - 2], &b = pts.back();
    const FormulaItem& num = textItem(l, "4∏ × 0.015");
    const FormulaItem bar = of(l, Kind::Bar).at(0);
    EXPECT_DOUBLE_EQ(a.second, b.second);
    EXPECT_LT(b.second, num.y - 0.8 * S);
    EXPECT_LE(a.first, bar.x);
    EXPECT_GE(b.first, bar.x + bar.w);
    EXPECT_GE(b.second, 0);
    for (const auto& s : strokes)
        for (const auto& p : s.points) EXPECT_GE(p.second, b.second - 1e-9);
}

TEST(Formula, LinesStackTopToBottom) {
    // The formula itself holds two backslashes, the line break. The spaces around it stay in the
    // runs, hence "a = b " and " c = ".
    FormulaLayout l = lay("a = b \\\\ c = \\frac{d}{e}");
    const FormulaItem &first = textItem(l, "a = b "), &second = textItem(l, " c = ");
    EXPECT_DOUBLE_EQ(first.x, 0);
    EXPECT_DOUBLE_EQ(second.x, 0);
    EXPECT_GT(textItem(l, "d").y - 0.8 * S, first.y + 0.2 * S);
    EXPECT_GT(l.height, 3 * S);
    // The fraction's line takes its text, the bar and 0.16 em of space beside the bar; the layout
    // is as wide as its widest line.
    EXPECT_DOUBLE_EQ(l.width, std::max(widthOf(first), widthOf(second) + of(l, Kind::Bar).at(0).w + 0.16 * S));

    FormulaLayout c = lay("a \\\\ bbbbb", Align::Center);
    EXPECT_DOUBLE_EQ(c.width, 3 * S);
    // "a " is 1 em and " bbbbb" 3 em wide, so centring moves the first line by (3 - 1) / 2 = 1 em.
    EXPECT_DOUBLE_EQ(textItem(c, "a ").x, S);
    EXPECT_DOUBLE_EQ(textItem(c, " bbbbb").x, 0);

    // Two breaks in a row leave an empty line that still takes up height.
    FormulaLayout empty = lay("a\\\\\\\\b");
    EXPECT_GT(textItem(empty, "b").y, textItem(empty, "a").y + 2 * S);
}

TEST(Formula, StylesSetItalicBoldAndSize) {
    FormulaLayout l = lay("\\it{Resr}\\b{Q}\\big{A}\\small{b}");
    EXPECT_TRUE(textItem(l, "Resr").font.italic);
    EXPECT_TRUE(textItem(l, "Q").font.bold);
    // A style ends with its group: the italic of "Resr" does not reach "Q".
    EXPECT_FALSE(textItem(l, "Q").font.italic);
    EXPECT_DOUBLE_EQ(textItem(l, "A").font.size, 1.2 * S);
    EXPECT_DOUBLE_EQ(textItem(l, "b").font.size, S / 1.2);
}

struct TextCase {
    const char* name;
    const char* formula;
    const char* text;  // all text runs, in order
};

class FormulaText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FormulaText, DrawsTheseCharacters) {
    FormulaLayout l = lay(GetParam().formula);
    EXPECT_EQ(allText(l), GetParam().text) << GetParam().formula;
    for (const auto& it : l.items)
        if (it.kind == Kind::Text) {
            EXPECT_GE(it.x, -1e-9);
            EXPECT_LE(it.x + widthOf(it), l.width + 1e-9);
        }
}

// Escapes, stray characters, and constructs left open (drawn as plain text from where they start).
INSTANTIATE_TEST_SUITE_P(
    Notation, FormulaText,
    ::testing::Values(TextCase{"escapes", "\\{a\\} \\^ \\_", "{a} ^ _"}, TextCase{"strayBrace", "a}b", "a}b"},
                      TextCase{"bareScripts", "x^2_1", "x^2_1"},
                      TextCase{"unknownCommand", "\\unknown{a}", "\\unknowna"},
                      TextCase{"fracWithoutBraces", "\\frac a", "\\frac a"},
                      TextCase{"trailingBackslash", "a\\", "a\\"}, TextCase{"bracedScript", "{ab}^{2}", "ab2"},
                      TextCase{"openDenominator", "x = \\frac{a}{b", "x = \\frac{a}{b"},
                      TextCase{"openRoot", "初级\\sqrt{1", "初级\\sqrt{1"},
                      TextCase{"unbracedDenominator", "\\frac{a}b", "\\frac{a}b"},
                      TextCase{"openScript", "a^{", "a^{"}, TextCase{"openGroups", "{{{", "{{{"},
                      TextCase{"closedThenOpen", "ok \\frac{1}{2} \\sqrt{\\frac{3}{4}", "ok 12 \\sqrt{\\frac{3}{4}"},
                      TextCase{"invalidUtf8", "\xff\xfe", "\xff\xfe"}, TextCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Formula, DeepNestingDoesNotOverflow) {
    std::string deep(5000, '{');
    deep += "x" + std::string(5000, '}');
    FormulaLayout l = lay(deep);
    // How many of the braces are drawn as text is left open; the innermost character must still be
    // there.
    EXPECT_NE(allText(l).find('x'), std::string::npos);
}

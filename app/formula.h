// SPDX-License-Identifier: GPL-3.0-or-later
// The formula notation of formula pictures.
//
// A formula is one line of text. Plain characters are drawn as they stand:
// Chinese in "宋体", everything else in the picture's Latin face. Constructs:
//   \frac{A}{B}   A over B with a bar as wide as the wider of the two
//   ^{A}          A raised as a power;  _{A}  A lowered as an index
//   \sqrt{A}      A under a root sign
//   \it{A}        A in italics;  \b{A}  A in bold
//   \big{A}       A one step larger;  \small{A}  one step smaller
//   \\            a new formula line (lines stack top to bottom)
//   \{ \} \^ \_  the characters themselves
//   {A}           A grouped, e.g. as the base of a power
// Brackets ( ) around a taller part grow to its height. Everything else,
// "×", "*", "∏", "=", "＝", "－", digits and blanks included, is plain text;
// so is "^" or "_" without a brace (a power written on the line: 圈数^2).
// A construct whose braces are not closed is drawn as plain text from its start.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/model.h"

namespace zel {

// The font of one text run: Chinese runs use "宋体", others the Latin face.
struct FormulaFont {
    bool chinese = false;
    double size = 16;  // em size, in the units of the metrics
    bool italic = false;
    bool bold = false;
};

// Text measurement for the layout; lengths in the units of FormulaFont::size.
class FormulaMetrics {
public:
    virtual ~FormulaMetrics() = default;
    virtual double width(const std::string& run, const FormulaFont& font) const = 0;
    virtual double ascent(const FormulaFont& font) const = 0;
    virtual double descent(const FormulaFont& font) const = 0;
    // Height of the math axis (fraction bars, the middle of "=") over the baseline.
    virtual double axis(const FormulaFont& font) const { return 0.28 * font.size; }
};

// One thing to draw. Coordinates grow right and down from the layout's top left.
struct FormulaItem {
    enum class Kind {
        Text,      // text at (x, y) = left end of its baseline, in font
        Bar,       // filled rectangle x, y, w, h (fraction bars)
        Polyline,  // stroked points (root signs), line width thickness
        Bracket,   // "(" or ")" in text, grown to fill x, y, w, h; stroke thickness
    };
    Kind kind = Kind::Text;
    std::string text;
    FormulaFont font;
    double x = 0, y = 0, w = 0, h = 0;
    double thickness = 0;
    std::vector<std::pair<double, double>> points;
};

struct FormulaLayout {
    double width = 0, height = 0;
    std::vector<FormulaItem> items;
};

// Lays out a formula at em size `size`; lines after "\\" are aligned per `align`.
FormulaLayout layoutFormula(const std::string& formula, double size, const FormulaMetrics& metrics,
                            Align align = Align::Left);

// True for characters drawn in the Chinese face: ideographs, CJK and full-width punctuation.
bool isChineseChar(char32_t c);

}  // namespace zel

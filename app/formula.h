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
//   \{ \} \\ \^ \_  the characters themselves
// Brackets ( ) around a taller part grow to its height. Everything else,
// "×", "*", "∏", "=", "＝", "－", digits and blanks included, is plain text.
#pragma once

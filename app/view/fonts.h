// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts of the windows: "宋体" and its kin mapped to a Song-style CJK face.
#pragma once
#include <QFont>

#include "app/model.h"

namespace zel {

// Installs the font substitutions and the application font. Call once after
// the QApplication exists and before the first window; returns false (after
// a warning on stderr) when no face with Chinese glyphs was found.
bool installFonts();

// Pixel size of a point size: layouts are laid out at 96 dots per inch.
int pixelsOfPoints(double points);

QFont qtFont(const Font& f);

// A stored SVG drawing whose bold Chinese texts name a face that has a bold,
// as the Song face has none.
QByteArray svgWithBoldFace(const QString& path);

}  // namespace zel

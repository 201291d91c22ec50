// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a picture's formula with QPainter.
#pragma once
#include <QPainter>
#include <QRectF>

#include "app/model.h"

namespace zel {

// Lays out pic.formula and draws it inside box (device pixels of the picture),
// stretched to fill box when pic.stretch, else at its size, fitted into box.
void paintFormula(QPainter& painter, const QRectF& box, const Picture& pic);

}  // namespace zel

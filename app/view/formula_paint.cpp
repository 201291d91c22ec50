#include "formula_paint.h"

namespace zel {

// Placeholder until the renderer lands: the notation as plain text.
void paintFormula(QPainter& painter, const QRectF& box, const Picture& pic) {
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(pic.formula));
}

}  // namespace zel

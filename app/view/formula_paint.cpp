// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula_paint.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "app/formula.h"

namespace zel {

namespace {

// Metrics of the faces a formula is drawn in; sizes are pixels. Kept for the
// process: their fonts' engines, and the glyphs drawn in them, stay cached.
class QtMetrics : public FormulaMetrics {
public:
    // Without a face name the Latin runs use Times New Roman; Chinese runs ignore this choice and
    // get theirs from family().
    explicit QtMetrics(const std::string& latinFace)
        : latin_(QString::fromStdString(latinFace.empty() ? "Times New Roman" : latinFace)) {}

    QString family(const FormulaFont& f) const { return f.chinese ? QStringLiteral("宋体") : latin_; }
    // Measuring and drawing both take their font from here, so glyphs land where the layout put
    // them. Qt rejects a pixel size of zero or less, hence the floor of 1; with hinting off,
    // advances stay in proportion when the painter is scaled.
    QFont font(const FormulaFont& f) const {
        QFont q(family(f));
        q.setPixelSize(std::max(1, qRound(f.size)));
        q.setItalic(f.italic);
        q.setBold(f.bold);
        q.setHintingPreference(QFont::PreferNoHinting);
        return q;
    }
    double width(const std::string& run, const FormulaFont& f) const override {
        return fm(f).horizontalAdvance(QString::fromStdString(run));
    }
    double ascent(const FormulaFont& f) const override { return fm(f).ascent(); }
    double descent(const FormulaFont& f) const override { return fm(f).descent(); }
    double axis(const FormulaFont& f) const override { return fm(f).strikeOutPos(); }

private:
    QString latin_;

    const QFontMetricsF& fm(const FormulaFont& f) const {
        using Key = std::tuple<QString, int, bool, bool>;
        static auto* kept = new std::map<Key, std::unique_ptr<QFontMetricsF>>;  // never freed
        // Sizes are rounded as in font(), so 12.2 and 12.4 share one entry; a new entry starts as
        // a null pointer and is filled once.
        auto& slot = (*kept)[{family(f), qRound(f.size), f.italic, f.bold}];
        if (!slot) slot = std::make_unique<QFontMetricsF>(font(f));
        return *slot;
    }
};

// A bracket grown to fill r: a crescent, thicker in its middle.
QPainterPath bracketPath(const FormulaItem& it) {
    const bool open = it.text != ")";
    const double w = it.w, h = it.h, t = it.thickness;
    // Takes distances from the bulging side: an opening bracket measures from its left edge, a
    // closing one is mirrored from its right. Any text but ")" counts as opening.
    auto X = [&](double dx) { return open ? it.x + dx : it.x + w - dx; };
    // Control points of a cubic whose middle lies at m with both ends at tip.
    const double tip = 0.85 * w, outer = 0.15 * w, inner = outer + 1.8 * t;
    // A cubic's middle is a quarter of its ends plus three quarters of its control points, solved
    // here for the control points. With w = 10 and t = 1 the tip is at 8.5, the outer middle at
    // 1.5 and the inner one at 3.3, so cOuter is about -0.83 and cInner 1.7: 1.8 thick in the
    // middle, 0.4 at the ends.
    const double cOuter = (outer - 0.25 * tip) / 0.75, cInner = (inner - 0.25 * (tip - 0.4 * t)) / 0.75;
    QPainterPath path;
    path.moveTo(X(tip), it.y);
    path.cubicTo(X(cOuter), it.y + 0.25 * h, X(cOuter), it.y + 0.75 * h, X(tip), it.y + h);
    path.lineTo(X(tip - 0.4 * t), it.y + h);
    path.cubicTo(X(cInner), it.y + 0.75 * h, X(cInner), it.y + 0.25 * h, X(tip - 0.4 * t), it.y);
    path.closeSubpath();
    return path;
}

}  // namespace

void paintFormula(QPainter& painter, const QRectF& box, const Picture& pic) {
    if (pic.formula.empty() || box.width() <= 0 || box.height() <= 0) return;
    QtMetrics metrics(pic.latinFace);
    const FormulaLayout lay = layoutFormula(pic.formula, pic.formulaPt * 96.0 / 72.0, metrics, pic.formulaAlign);
    if (lay.width <= 0 || lay.height <= 0) return;

    const double margin = 3;
    double sx, sy, x0, y0;
    if (pic.stretch) {
        sx = box.width() / lay.width;
        sy = box.height() / lay.height;
        x0 = box.left();
        y0 = box.top();
    } else {
        const double sides = pic.formulaAlign == Align::Center ? 2 * margin : margin;
        // The scale stops at 1, so a formula is shrunk but not enlarged. A centred layout 194 wide
        // in a box 103 wide has 103 - 6 = 97 to fill, which gives 0.5 if the height allows it.
        sx = sy = std::min({1.0, std::max(0.0, box.width() - sides) / lay.width, box.height() / lay.height});
        const double w = lay.width * sx;
        x0 = pic.formulaAlign == Align::Center  ? box.left() + (box.width() - w) / 2
             : pic.formulaAlign == Align::Right ? box.right() - margin - w
                                                : box.left() + margin;
        y0 = box.top() + (box.height() - lay.height * sy) / 2;
    }
    // A box no wider than its margins leaves a scale of 0, by which the line widths below would be
    // divided.
    if (sx <= 0 || sy <= 0) return;

    const QColor color(QRgb(0xFF000000u | pic.formulaColor));
    const double minLine = 1 / std::min(sx, sy);  // at least one device pixel
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Moved first and scaled second, so x0 and y0 count in box pixels while the items keep their
    // layout units.
    painter.translate(x0, y0);
    painter.scale(sx, sy);
    for (const FormulaItem& it : lay.items) {
        switch (it.kind) {
        case FormulaItem::Kind::Text:
            painter.setFont(metrics.font(it.font));
            painter.setPen(color);
            painter.drawText(QPointF(it.x, it.y), QString::fromStdString(it.text));
            break;
        case FormulaItem::Kind::Bar: {
            // A bar thinner than a pixel is thickened about its own middle: at sy = 0.5 a height
            // of 1 becomes 2, starts half a unit higher and covers one pixel.
            const double h = std::max(it.h, 1 / sy);
            painter.fillRect(QRectF(it.x, it.y + (it.h - h) / 2, it.w, h), color);
            break;
        }
        case FormulaItem::Kind::Polyline: {
            QPen pen(color, std::max(it.thickness, minLine));
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            QPolygonF poly;
            for (const auto& p : it.points) poly << QPointF(p.first, p.second);
            painter.drawPolyline(poly);
            break;
        }
        case FormulaItem::Kind::Bracket:
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawPath(bracketPath(it));
            painter.setBrush(Qt::NoBrush);
            break;
        }
    }
    painter.restore();
}

}  // namespace zel

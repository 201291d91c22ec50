// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include <QCloseEvent>
#include <QFile>
#include <QGlyphRun>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>
#include <QPixmap>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextLayout>
#include <cmath>

#include "fonts.h"
#include "formula_paint.h"
#include "picture_cache.h"

namespace zel {

namespace {

// A line of a label at its baseline, and its glyphs shaped as the line
// drawn on its own, placed with their top at origin.
struct TextLine {
    // Drawn in place of the glyphs when the font is underlined.
    QString text;
    QPointF baseline;
    QList<QGlyphRun> glyphs;
    QPointF origin;
};

// Everything the lines depend on. A new input to layOut must join this key, its comparison and its
// hash, or a label could get lines laid out for other settings.
struct LayoutKey {
    QString text;
    QFont font;
    qreal width;
    bool wrap;
    Align align;
    bool operator==(const LayoutKey& o) const {
        return text == o.text && width == o.width && wrap == o.wrap && align == o.align && font == o.font;
    }
};

// Covers the same fields as operator==, since QHash needs equal keys to have equal hashes.
size_t qHash(const LayoutKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.font, k.width, k.wrap, static_cast<int>(k.align));
}

// Lays out text in lines one em apart, the baseline 0.86 em below each
// line's top as in the Song faces. The same labels are laid out at every
// opening of their windows: the lines and their glyphs are kept.
QList<TextLine> layOut(const QString& text, const QFont& font, qreal width, bool wrap, Align align) {
    auto& kept = keptWhileApplicationLives<QHash<LayoutKey, QList<TextLine>>>();
    const LayoutKey key{text, font, width, wrap, align};
    auto found = kept.constFind(key);
    // The list is implicitly shared, so this copy is cheap, and the caller's lines survive a later
    // clear of the table.
    if (found != kept.cend()) return *found;

    QList<TextLine> lines;
    // The font must have its size set in pixels: for one set in points pixelSize is -1, and the
    // lines would step upwards.
    const int em = font.pixelSize();
    // At 12 pixels 10.32 rounds to 10, so the baselines lie at 10, 22, 34 and so on, whatever line
    // spacing the font itself asks for.
    const qreal ascent = std::round(em * 0.86);
    QTextOption opt;
    opt.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    QString plain = text;
    // Pairs go first; otherwise the lone '\r' rule would turn each "\r\n" into two line breaks.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    int y = 0;
    // An empty paragraph still yields one line, so blank lines keep their em of height.
    for (const QString& para : plain.split(QChar('\n'))) {
        QTextLayout layout(para, font);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Unwrapped, the line gets room enough to hold its whole paragraph. Alignment is
            // therefore worked out by hand against the real width: a line of 60 in a width of 100
            // starts at 20 when centred and at 40 when right-aligned. A line wider than the label
            // gets a negative x in both cases and loses its beginning.
            line.setLineWidth(wrap ? width : 1e6);
            const qreal used = line.naturalTextWidth();
            qreal x = 0;
            if (align == Align::Center) x = (width - used) / 2;
            if (align == Align::Right) x = width - used;
            const QString part = para.mid(line.textStart(), line.textLength());
            // Shaped a second time so that the glyph positions count from the start of this part
            // and not from its place in the paragraph.
            QTextLayout alone(part, font);
            alone.beginLayout();
            const QTextLine only = alone.createLine();
            alone.endLayout();
            // Glyph runs count from the top of their layout, with the baseline at the font's own
            // ascent. Subtracting that ascent brings both ways of drawing to the same baseline:
            // with y 0, ascent 10 and a font ascent of 11, the origin lies at -1.
            lines.push_back({part, QPointF(x, y + ascent), alone.glyphRuns(), QPointF(x, y + ascent - only.ascent())});
            y += em;
        }
        layout.endLayout();
    }
    // The whole table goes at once, and before the insertion, so the new entry stays.
    if (kept.size() >= 4096) kept.clear();  // texts that results write can be many
    kept.insert(key, lines);
    return lines;
}

}  // namespace

// Takes 0xRRGGBB and ignores the top byte: 0xFF8000 gives red 255, green 128, blue 0.
QColor rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// ---- LabelWidget ----

LabelWidget::LabelWidget(Label& label, QWidget* parent) : QWidget(parent), label_(label) {
    setFont(qtFont(label.font));
    // The automatic fill paints the palette's Window colour before paintEvent runs. A transparent
    // label goes without it, so what lies behind shows through.
    if (!label.transparent) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, rgb(label.backColor));
        setPalette(p);
    }
    if (label.handCursor) setCursor(Qt::PointingHandCursor);
}

// Only repaints: a caller that wants the widget to fit the new text has to resize it from
// textSize.
void LabelWidget::setText(const QString& t) {
    text_ = t;
    update();
}

// Measures the text unwrapped: the widest paragraph by one em for each. Two lines at 12 pixels are
// 24 high, or 26 when underlined. Empty text still counts as one line, of width 0.
QSize LabelWidget::textSize() const {
    QFontMetricsF fm(font());
    qreal w = 0;
    int lines = 0;
    QString plain = text_;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& para : plain.split(QChar('\n'))) {
        w = std::max(w, fm.horizontalAdvance(para));
        ++lines;
    }
    // An underline hangs below the last line's em.
    return QSize(static_cast<int>(std::ceil(w)), lines * font().pixelSize() + (font().underline() ? 2 : 0));
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(isEnabled() ? rgb(label_.foreColor) : palette().color(QPalette::Disabled, QPalette::WindowText));
    // An auto-sized label ignores both its word wrap and its alignment.
    const bool wrap = label_.wordWrap && !label_.autoSize;
    const Align align = label_.autoSize ? Align::Left : label_.align;
    // Glyph runs leave out the underline: underlined text is drawn as text.
    const bool asText = font().underline();
    for (const TextLine& line : layOut(text_, font(), width(), wrap, align)) {
        if (asText) {
            p.drawText(line.baseline, line.text);
        } else {
            for (const QGlyphRun& run : line.glyphs) p.drawGlyphRun(line.origin, run);
        }
    }
}

void LabelWidget::mousePressEvent(QMouseEvent* e) {
    // Pressing another button while the left one is held clears the flag, so that press no longer
    // ends in a click.
    pressed_ = e->button() == Qt::LeftButton;
    QWidget::mousePressEvent(e);
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* e) {
    bool hit = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (hit && clicked) clicked();
}

// ---- ResultEdit ----

QString shortenNumberText(const QString& text, const QFontMetrics& fm, int width) {
    // Text that fits comes back unchanged, which is how shortened() tells whether anything was
    // cut.
    if (fm.horizontalAdvance(text) <= width) return text;
    const QString dots = QStringLiteral("…");
    // The exponent is kept whole because cutting it would change the number's magnitude:
    // "1.23456789E-15" may become "1.2345…E-15". An 'E' at the very start is not taken for an
    // exponent.
    const int e = text.lastIndexOf(QChar('E'));
    const QString tail = e > 0 ? dots + text.mid(e) : dots;
    const QString head = e > 0 ? text.left(e) : text;
    // Tries the longest head first, so the first fit keeps the most digits.
    for (int n = head.size() - 1; n > 1; --n) {
        const QString s = head.left(n) + tail;
        if (fm.horizontalAdvance(s) <= width) return s;
    }
    // The last resort, returned even if it is still wider than width.
    return head.left(1) + tail;
}

ResultEdit::ResultEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { refresh(); });
}

void ResultEdit::setNote(const QString& note) {
    note_ = note;
    refresh();
}

QRect ResultEdit::textRect() const {
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    r = r.marginsRemoved(textMargins());
    return r.adjusted(2, 0, -2, 0);  // the line edit's own margin
}

// The shortened text is recomputed only when the text, the width or the font differs from the last
// call. Checking here means no setter has to invalidate it. text() itself keeps the full value.
QString ResultEdit::shownText() const {
    const QString t = text();
    const int width = textRect().width();
    if (t != shownFor_ || width != shownWidth_ || font() != shownFont_) {
        shown_ = shortenNumberText(t, fontMetrics(), width);
        shownFor_ = t;
        shownWidth_ = width;
        shownFont_ = font();
    }
    return shown_;
}

// Limited to the Normal echo mode, so that masked input is neither painted here in clear nor
// copied into the tool tip.
bool ResultEdit::shortened() const { return echoMode() == Normal && shownText() != text(); }

// The tool tip holds the note and, when the text is cut, the full text on a line below it.
// Whatever can change either the note, the text or the width has to end up here.
void ResultEdit::refresh() {
    QString tip = note_;
    if (shortened()) tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + text();
    if (tip != toolTip()) setToolTip(tip);
    update();
}

void ResultEdit::paintEvent(QPaintEvent* e) {
    // With the focus the line edit draws its full text, so that cursor and selection match what is
    // being edited.
    if (hasFocus() || !shortened()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.setFont(font());
    // Where the line edit draws its text: one pixel below the top, else centred.
    QRect r = textRect();
    if (alignment() & Qt::AlignTop) r.setTop(r.top() + 1);
    p.drawText(r, static_cast<int>(alignment()), shownText());
}

void ResultEdit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    // A new width can cut the text or let it fit again, which changes the tool tip too.
    refresh();
}

void ResultEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Gaining or losing the focus switches between the full and the shortened text, so the whole
    // field is repainted.
    update();
}

void ResultEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    update();
}

// ---- PushButton ----

void PushButton::initStyleOption(QStyleOptionButton* option) const {
    // Equal palettes of different buttons are replaced by one kept copy, so that they share their
    // data and their QPalette::cacheKey, which differs between palettes built separately even when
    // their colours match.
    QPushButton::initStyleOption(option);
    auto& palettes = keptWhileApplicationLives<QList<QPalette>>();
    for (const QPalette& p : palettes) {
        if (p == option->palette) {
            // QPalette's comparison ignores the current colour group. The button's own group is
            // put back after the copy, or a disabled button could be drawn in the colours of an
            // active one.
            const QPalette::ColorGroup group = option->palette.currentColorGroup();
            option->palette = p;
            option->palette.setCurrentColorGroup(group);
            return;
        }
    }
    if (palettes.size() >= 64) palettes.clear();
    palettes.push_back(option->palette);
}

// ---- OptionButton ----

void OptionButton::paintEvent(QPaintEvent* e) {
    // The style's own painting is used while its indicator fits the height. In a lower button the
    // indicator shrinks to a square of the full height, centred across its old width: 13 wide at x
    // 0 in a button 10 high becomes 10 by 10 at x 1. Label and focus frame keep the places the
    // style gives them.
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    if (indicator.height() <= height()) {
        QRadioButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    const int side = height();
    indicator = QRect(indicator.x() + (indicator.width() - side) / 2, 0, side, side);
    QStyleOptionButton part = opt;
    part.rect = indicator;
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, part);
    part.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    p.drawControl(QStyle::CE_RadioButtonLabel, part);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// ---- PictureWidget ----

PictureWidget::PictureWidget(Picture& pic, QWidget* parent) : QWidget(parent), pic_(pic) {
    if (!pic.isImageBox) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, rgb(pic.backColor));
        setPalette(p);
    }
    setFont(qtFont(pic.font));
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box = rect();
    // A formula takes precedence over a picture resource.
    if (!pic_.formula.empty()) {
        p.setPen(rgb(pic_.formulaColor));
        paintFormula(p, box, pic_);
        return;
    }
    if (pic_.resource.empty()) return;
    // Size, pixel ratio and stretching are part of the request; the pixmap is then drawn from the
    // top left corner with no scaling here.
    const QPixmap pix = picture(PictureKey{pic_.resource, size(), devicePixelRatioF(), pic_.stretch});
    if (pix.isNull()) return;
    p.drawPixmap(0, 0, pix);
}

void PictureWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    if (pic_.draggable && parentWidget()) {
        grab_ = e->position().toPoint();
        // A child of the parent, so it shares the coordinates of geometry() and pos() and can
        // leave this widget's area. It is made at the first press and reused.
        if (!outline_) outline_ = new QRubberBand(QRubberBand::Rectangle, parentWidget());
        outline_->setGeometry(geometry());
        outline_->show();
    }
}

void PictureWidget::mouseMoveEvent(QMouseEvent* e) {
    // Keeps the grabbed point under the mouse: for a widget at 100, 40 pressed at 5, 5, a mouse at
    // 25, 5 puts the outline at 120, 40.
    if (outline_ && outline_->isVisible())
        outline_->move(pos() + e->position().toPoint() - grab_);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* e) {
    // Dropping a dragged outline changes nothing.
    bool wasDragged = outline_ && outline_->isVisible() && outline_->pos() != pos();
    // Hidden only after wasDragged is worked out, which needs the outline still visible. An
    // outline brought back to its starting place counts as not dragged, so the release can still
    // be a click.
    if (outline_) outline_->hide();
    bool hit = pressed_ && e->button() == Qt::LeftButton && !wasDragged &&
               rect().contains(e->position().toPoint());
    pressed_ = false;
    if (hit && clicked) clicked();
}

// ---- LinesWidget ----

LinesWidget::LinesWidget(Window& w, QWidget* parent) : QWidget(parent), win_(w) {
    // This widget spans the area of the controls, so mouse events have to pass through it to reach
    // them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LinesWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Lines have no widgets of their own here; they are painted in the order of the window's
    // controls, later ones on top.
    for (Control* c : win_.controls()) {
        if (c->kind() != ControlKind::Line || !c->peekVisible()) continue;
        auto* l = static_cast<Line*>(c);
        QPen pen(rgb(l->foreColor));
        pen.setWidth(l->width);
        p.setPen(pen);
        // Ends are in twips, 15 to a pixel, and keep their fractions: 1200 becomes 80 and 100
        // becomes 6.67. The pen width above is used as pixels without conversion.
        p.drawLine(QPointF(l->x1 / 15.0, l->y1 / 15.0), QPointF(l->x2 / 15.0, l->y2 / 15.0));
    }
}

// ---- MenuBarStyle ----

QSize MenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption* opt, const QSize& size,
                                     const QWidget* w) const {
    QSize s = QProxyStyle::sizeFromContents(type, opt, size, w);
    // Only the width is replaced: the text without its mnemonic marks plus 12 pixels, so "&File"
    // is measured as "File".
    if (type == CT_MenuBarItem) {
        if (auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opt)) {
            QString text = item->text;
            text.remove(QChar('&'));
            s.setWidth(item->fontMetrics.horizontalAdvance(text) + 12);
        }
    }
    return s;
}

int MenuBarStyle::pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const {
    if (m == PM_MenuBarHMargin || m == PM_MenuBarItemSpacing) return 0;
    return QProxyStyle::pixelMetric(m, opt, w);
}

// ---- TopWidget ----

TopWidget::TopWidget(Window& w, std::function<void()> onCloseBox)
    : QWidget(nullptr), win_(w), onCloseBox_(std::move(onCloseBox)) {}

// Stores the parts without placing them; that happens at the next resize. A null part is skipped
// there.
void TopWidget::setParts(QWidget* menuBar, QWidget* client, QWidget* lines) {
    menuBar_ = menuBar;
    client_ = client;
    lines_ = lines;
}

int TopWidget::menuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

QMargins TopWidget::frameMargins() const {
    // A hidden window reports no margins, which moveEvent takes as a frame not known yet.
    if (!isVisible()) return {};
    const QRect f = frameGeometry(), g = geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

void TopWidget::resizeEvent(QResizeEvent* e) {
    // The menu bar takes its height off the top: in a window 300 high with a bar of 20, the client
    // starts at 20 and is 280 high. The lines get the client's size, but at the origin of their
    // own parent.
    const int mb = menuBarHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), mb);
    if (client_) client_->setGeometry(0, mb, width(), height() - mb);
    if (lines_) lines_->setGeometry(0, 0, width(), height() - mb);
    QWidget::resizeEvent(e);
}

void TopWidget::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!frameSeen_ && !frameMargins().isNull()) {
        // Set before the call, so that a handler that moves the window does not trigger a second
        // report.
        frameSeen_ = true;
        if (onFrameKnown) onFrameKnown();
    }
}

void TopWidget::closeEvent(QCloseEvent* e) {
    // The model decides; it destroys this widget when the window closes.
    e->ignore();
    if (onCloseBox_) onCloseBox_();
}

}  // namespace zel

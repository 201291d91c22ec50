// SPDX-License-Identifier: GPL-3.0-or-later
// Widgets of the controls that Qt has no ready counterpart for.
#pragma once
#include <QColor>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QWidget>
#include <functional>

#include "app/model.h"

namespace zel {

// A model colour, 0xRRGGBB.
QColor rgb(uint32_t c);

// An object kept while the application lives and destroyed as it ends, before
// the fonts and plugins its contents may hold are gone. GUI thread only.
template <class T>
T& keptWhileApplicationLives() {
    static T* kept = nullptr;
    if (!kept) {
        kept = new T;
        qAddPostRoutine([] {
            delete kept;
            kept = nullptr;
        });
    }
    return *kept;
}

// A label drawn with Song metrics: one em per line, so that texts fit the
// boxes they were designed for whatever the face's own line height.
class LabelWidget : public QWidget {
public:
    LabelWidget(Label& label, QWidget* parent);
    void setText(const QString& t);
    QString text() const { return text_; }
    QSize textSize() const;  // the size an autosized label takes
    std::function<void()> clicked;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Label& label_;
    QString text_;
    bool pressed_ = false;
};

// A single-line box. A text too wide for it shows, while the box is not being
// edited, shortened in the middle so that its start and its exponent stay in
// view, with the whole text as the tooltip; the text itself stays whole.
class ResultEdit : public QLineEdit {
public:
    explicit ResultEdit(QWidget* parent);
    void setNote(const QString& note);  // a tooltip of its own, before the whole text
    bool shortened() const;             // whether the text shows shortened
    QString shownText() const;          // what the box shows when not edited

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QRect textRect() const;
    void refresh();
    QString note_;
    // The shown text and the text, width and font it was made for.
    mutable QString shown_, shownFor_;
    mutable int shownWidth_ = -1;
    mutable QFont shownFont_;
};

// The middle of a number text dropped to fit width: the start and the exponent stay.
QString shortenNumberText(const QString& text, const QFontMetrics& fm, int width);

// A push button. The style keeps its drawn bevels by the palette's identity,
// which no two widgets share: the button hands the style one kept palette
// for all buttons whose colours are the same, so that a bevel drawn once is
// reused.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
};

// An option button. One lower than the style's indicator draws the indicator
// as high as itself, so that it stays whole.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A stored SVG picture or a formula.
class PictureWidget : public QWidget {
public:
    PictureWidget(Picture& pic, QWidget* parent);
    std::function<void()> clicked;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Picture& pic_;
    QPointer<QRubberBand> outline_;
    QPoint grab_;
    bool pressed_ = false;
};

// The drawn lines of a window, under its controls.
class LinesWidget : public QWidget {
public:
    LinesWidget(Window& w, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Window& win_;
};

// Menu bar items as narrow as the system's: the caption and six pixels each side.
class MenuBarStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* opt, const QSize& size,
                           const QWidget* w) const override;
    int pixelMetric(PixelMetric m, const QStyleOption* opt = nullptr, const QWidget* w = nullptr) const override;
};

// A top-level window: its close box asks the model.
class TopWidget : public QWidget {
public:
    TopWidget(Window& w, std::function<void()> onCloseBox);
    Window& window() const { return win_; }
    // The menu bar (may be null) on top, the client area filling the rest.
    void setParts(QWidget* menuBar, QWidget* client, QWidget* lines);
    int menuBarHeight() const;
    // Frame margins the window system reported, or null size while unknown.
    QMargins frameMargins() const;
    std::function<void()> onFrameKnown;  // once, when the frame becomes known

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    Window& win_;
    std::function<void()> onCloseBox_;
    QWidget* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    QWidget* lines_ = nullptr;
    bool frameSeen_ = false;
};

}  // namespace zel

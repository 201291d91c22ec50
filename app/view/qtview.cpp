#include "qtview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "fonts.h"
#include "widgets.h"

namespace zel {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QColor rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

QRect pxRect(const Rect& r) { return QRect(px(r.x), px(r.y), px(r.w), px(r.h)); }

// Captions shown literally: no mnemonics.
QString literal(const std::string& s) { return qs(s).replace(QChar('&'), QStringLiteral("&&")); }

// Multi-line boxes hold CR LF line breaks; the widget holds LF.
QString toWidgetText(const std::string& s) {
    return qs(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
}
std::string fromWidgetText(QString s) { return s.replace(QChar('\n'), QStringLiteral("\r\n")).toStdString(); }

Qt::Alignment horizontal(Align a) {
    switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// Colours of the enabled states only: disabled controls keep the grey.
void setActiveColor(QWidget* w, QPalette::ColorRole role, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Active, role, c);
    p.setColor(QPalette::Inactive, role, c);
    w->setPalette(p);
}

const QColor kStale(0xFF, 0xE0, 0xE0);

// Text and background of a box; a stale box shows a red background.
void boxColors(QWidget* w, const Control& c, bool stale) {
    QPalette p = QApplication::palette(w);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Text, rgb(c.foreColor));
        p.setColor(group, QPalette::Base, stale ? kStale : rgb(c.backColor));
    }
    if (stale) p.setColor(QPalette::Disabled, QPalette::Base, kStale);
    w->setPalette(p);
}

}  // namespace

QtView::QtView(Program& program) : program_(program) { program_.setView(this); }

QtView::~QtView() {
    if (program_.view() == this) program_.setView(nullptr);
    delete box_.data();
    for (auto& [w, s] : shown_) delete s.top;
    for (auto& top : dying_) delete top.data();
}

QWidget* QtView::topLevel(const Window& w) const {
    auto it = shown_.find(&w);
    return it == shown_.end() ? nullptr : it->second.top;
}

QWidget* QtView::widgetOf(const Control& c) const {
    auto it = shown_.find(&c.owner());
    if (it == shown_.end()) return nullptr;
    auto jt = it->second.widgets.find(&c);
    return jt == it->second.widgets.end() ? nullptr : jt->second;
}

QAction* QtView::actionOf(const MenuItem& m) const {
    auto it = shown_.find(&m.owner());
    if (it == shown_.end()) return nullptr;
    auto jt = it->second.actions.find(&m);
    return jt == it->second.actions.end() ? nullptr : jt->second;
}

QLabel* QtView::balloon(const Window& w) const {
    auto it = shown_.find(&w);
    return it == shown_.end() ? nullptr : it->second.balloon;
}

// ---- building ----

void QtView::build(Window& w) {
    Shown& s = shown_[&w];
    s.top = new TopWidget(w, [this, &w] { program_.closeBox(w); });
    TopWidget* top = s.top;
    top->setObjectName(qs(w.name()));

    Qt::WindowFlags flags = (w.taskbar ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (w.minButton) flags |= Qt::WindowMinimizeButtonHint;
    top->setWindowFlags(flags);
    top->setWindowTitle(qs(w.caption));
    top->setWindowIcon(QIcon(QStringLiteral(":/resources/") + qs(w.icon)));
    top->setFont(qtFont(w.font));

    std::vector<MenuItem*> titles;
    for (Control* c : w.controls())
        if (c->kind() == ControlKind::Menu && !static_cast<MenuItem*>(c)->parent)
            titles.push_back(static_cast<MenuItem*>(c));
    if (!titles.empty()) {
        s.menuBar = new QMenuBar(top);
        s.menuBar->setNativeMenuBar(false);
        s.menuBar->setFont(qtFont(Font{}));
        if (!menuStyle_) {
            menuStyle_ = new MenuBarStyle;
            menuStyle_->setParent(this);
        }
        s.menuBar->setStyle(menuStyle_);
        for (MenuItem* m : titles) buildMenu(s, *m, nullptr);
    }
    s.client = new QWidget(top);
    s.client->setAutoFillBackground(true);
    {
        QPalette p = s.client->palette();
        p.setColor(QPalette::Window, rgb(w.backColor));
        s.client->setPalette(p);
    }
    s.lines = new LinesWidget(w, s.client);
    top->setParts(s.menuBar, s.client, s.lines);

    ++updating_;
    for (Control* c : w.controls())
        if (c->kind() != ControlKind::Menu && c->kind() != ControlKind::Line) buildControl(s, *c);
    --updating_;

    s.balloon = new QLabel(s.client);
    s.balloon->setObjectName(QStringLiteral("balloon"));
    s.balloon->setFont(qtFont(Font{}));
    s.balloon->setAttribute(Qt::WA_TransparentForMouseEvents);
    s.balloon->setStyleSheet(QStringLiteral(
        "QLabel { background: #FFFFE1; color: #000000; border: 1px solid #767676;"
        " border-radius: 4px; padding: 3px 6px; }"));
    s.balloon->hide();

    applySize(w, s);
    top->onFrameKnown = [this, &w] {
        auto it = shown_.find(&w);
        if (it != shown_.end() && w.outerW > 0) applySize(w, it->second);
    };
    centre(s);
}

std::unique_ptr<QWidget> QtView::buildUnshown(Window& w) {
    if (shown_.count(&w)) return nullptr;
    build(w);
    auto it = shown_.find(&w);
    std::unique_ptr<QWidget> top(it->second.top);
    it->second.top->onFrameKnown = nullptr;
    shown_.erase(it);
    return top;
}

void QtView::buildMenu(Shown& s, MenuItem& m, QMenu* into) {
    QAction* action = nullptr;
    if (m.items.empty()) {
        if (m.designText == "-") {
            action = into ? into->addSeparator() : s.menuBar->addSeparator();
        } else {
            action = into ? into->addAction(literal(m.peekText())) : s.menuBar->addAction(literal(m.peekText()));
            connect(action, &QAction::triggered, this, [this, &m] { userClick(m); });
        }
    } else {
        QMenu* menu = into ? into->addMenu(literal(m.peekText())) : s.menuBar->addMenu(literal(m.peekText()));
        menu->setFont(qtFont(Font{}));
        for (MenuItem* child : m.items) buildMenu(s, *child, menu);
        action = menu->menuAction();
    }
    action->setObjectName(qs(m.name()));
    s.actions[&m] = action;
    action->setEnabled(m.peekEnabled());
    action->setVisible(m.peekVisible());
}

void QtView::buildControl(Shown& s, Control& c) {
    QWidget* widget = nullptr;
    QWidget* parent = s.client;
    switch (c.kind()) {
    case ControlKind::TextBox: {
        auto& box = static_cast<TextBox&>(c);
        if (box.multiLine) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setLineWrapMode(box.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setReadOnly(box.readOnly);
            if (box.readOnly)
                edit->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
            edit->document()->setDocumentMargin(1);
            if (!box.border) edit->setFrameShape(QFrame::NoFrame);
            boxColors(edit, c, false);
            connect(edit, &QPlainTextEdit::textChanged, this, [this, &c, edit] {
                if (!updating_) userType(c, edit->toPlainText());
            });
            widget = edit;
        } else {
            auto* edit = new QLineEdit(parent);
            edit->setFrame(box.border);
            edit->setReadOnly(box.readOnly);
            edit->setAlignment(horizontal(box.align) | Qt::AlignVCenter);
            edit->setTextMargins(0, 0, 0, 0);
            boxColors(edit, c, false);
            connect(edit, &QLineEdit::textEdited, this, [this, &c](const QString& t) { userType(c, t); });
            widget = edit;
        }
        break;
    }
    case ControlKind::Label: {
        auto* label = new LabelWidget(static_cast<Label&>(c), parent);
        label->clicked = [this, &c] { userClick(c); };
        widget = label;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        setActiveColor(button, QPalette::ButtonText, rgb(c.foreColor));
        connect(button, &QPushButton::clicked, this, [this, &c] { userClick(c); });
        widget = button;
        break;
    }
    case ControlKind::Option: {
        auto* option = new QRadioButton(parent);
        option->setAutoExclusive(false);  // the model keeps the group
        setActiveColor(option, QPalette::WindowText, rgb(c.foreColor));
        connect(option, &QRadioButton::clicked, this, [this, &c] { userClick(c); });
        widget = option;
        break;
    }
    case ControlKind::Combo: {
        auto& combo = static_cast<Combo&>(c);
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        for (const std::string& item : combo.list) box->addItem(qs(item));
        box->setCurrentIndex(-1);
        setActiveColor(box, QPalette::Text, rgb(c.foreColor));
        connect(box, &QComboBox::activated, this, [this, &c, box](int i) { userChoose(c, box->itemText(i)); });
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, &c](const QString& t) { userType(c, t); });
        widget = box;
        break;
    }
    case ControlKind::Picture: {
        auto* pic = new PictureWidget(static_cast<Picture&>(c), parent);
        pic->clicked = [this, &c] { userClick(c); };
        widget = pic;
        break;
    }
    default:
        return;
    }
    widget->setObjectName(qs(c.name()));
    widget->setFont(qtFont(c.font));
    widget->setGeometry(pxRect(c.place));
    if (c.handCursor) widget->setCursor(Qt::PointingHandCursor);
    s.widgets[&c] = widget;
    update(s, c);
}

void QtView::applySize(Window& w, Shown& s) {
    const int mb = s.top->menuBarHeight();
    QSize inner(px(w.clientW), px(w.clientH) + mb);
    if (w.outerW > 0 && w.outerH > 0) {
        QMargins m = s.top->frameMargins();
        if (m.isNull()) m = QMargins(kFrameSide, kFrameTop, kFrameSide, kFrameBottom);
        inner = QSize(px(w.outerW) - m.left() - m.right(), px(w.outerH) - m.top() - m.bottom());
    }
    if (w.border == Border::FixedDialog) {
        s.top->setFixedSize(inner);
    } else {
        s.top->resize(inner);
    }
}

void QtView::centre(Shown& s) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    QMargins m = s.top->frameMargins();
    if (m.isNull()) m = QMargins(kFrameSide, kFrameTop, kFrameSide, kFrameBottom);
    const QSize frame = s.top->size() + QSize(m.left() + m.right(), m.top() + m.bottom());
    s.top->move(avail.x() + (avail.width() - frame.width()) / 2, avail.y() + (avail.height() - frame.height()) / 2);
}

// ---- model to view ----

void QtView::update(Shown& s, Control& c) {
    ++updating_;
    if (c.kind() == ControlKind::Menu) {
        if (QAction* a = s.actions.count(&static_cast<MenuItem&>(c)) ? s.actions[&static_cast<MenuItem&>(c)] : nullptr) {
            if (c.designText != "-") a->setText(literal(c.peekText()));
            a->setEnabled(c.peekEnabled());
            a->setVisible(c.peekVisible());
        }
    } else if (c.kind() == ControlKind::Line) {
        if (s.lines) s.lines->update();
    } else if (QWidget* w = s.widgets.count(&c) ? s.widgets[&c] : nullptr) {
        const QString text = qs(c.peekText());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->text() != text) {
                e->setText(text);
                if (!e->hasFocus()) e->setCursorPosition(0);  // show a written result from its start
            }
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            const QString t = toWidgetText(c.peekText());
            if (e->toPlainText() != t) e->setPlainText(t);
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (cb->currentText() != text) cb->setEditText(text);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(literal(c.peekText()));
            if (c.kind() == ControlKind::Option) b->setChecked(static_cast<Option&>(c).peekValue());
        } else if (auto* l = dynamic_cast<LabelWidget*>(w)) {
            l->setText(text);
            if (c.autoSize) l->resize(l->textSize());
        }
        w->setEnabled(c.peekEnabled());
        w->setVisible(c.peekVisible());
        w->update();
    }
    --updating_;
}

void QtView::shown(Window& w) {
    auto it = shown_.find(&w);
    if (it == shown_.end()) {
        build(w);
        it = shown_.find(&w);
    }
    it->second.top->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        it->second.top->raise();
        it->second.top->activateWindow();
    }
}

void QtView::hidden(Window& w) {
    auto it = shown_.find(&w);
    if (it == shown_.end()) return;
    it->second.balloon->hide();
    it->second.top->hide();
}

void QtView::destroy(Window& w) {
    auto it = shown_.find(&w);
    if (it == shown_.end()) return;
    discard(it->second);
    shown_.erase(it);
}

void QtView::discard(Shown& s) {
    // Deferred: the window may be closing from a handler of its own widgets.
    s.top->hide();
    s.top->onFrameKnown = nullptr;
    s.top->deleteLater();
    dying_.erase(std::remove(dying_.begin(), dying_.end(), nullptr), dying_.end());
    dying_.emplace_back(s.top);
}

void QtView::closed(Window& w) {
    destroy(w);
    for (Control* c : w.controls()) stale_.erase(c);
}

void QtView::changed(Control& c) {
    if (running_ && c.kind() == ControlKind::TextBox && &c.owner() == &running_->owner() &&
        std::find(writes_.begin(), writes_.end(), &c) == writes_.end())
        writes_.push_back(&c);
    if (stale_.count(&c)) markStale(c, false);
    auto it = shown_.find(&c.owner());
    if (it != shown_.end()) update(it->second, c);
}

void QtView::resized(Window& w) {
    auto it = shown_.find(&w);
    if (it != shown_.end()) applySize(w, it->second);
}

void QtView::message(const std::string& text) {
    delete box_.data();
    box_ = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Zelvaro"), qs(text), QMessageBox::Ok);
    box_->setObjectName(QStringLiteral("message"));
    box_->setWindowModality(Qt::ApplicationModal);
    QMessageBox* box = box_;
    connect(box, &QMessageBox::finished, this, [this, box] {
        box->deleteLater();
        program_.ok();
    });
    box->show();
}

void QtView::fault(Window& w, Control* where, FaultKind kind) {
    QString text = QStringLiteral("计算出错：") + QString::fromUtf8(faultText(kind));
    Control* failed = nullptr;
    if (where && where == running_) {
        auto last = lastWrites_.find(where);
        if (last != lastWrites_.end()) {
            for (Control* box : last->second) {
                if (std::find(writes_.begin(), writes_.end(), box) != writes_.end()) continue;
                if (!failed) failed = box;
                if (box->peekText() != "" && box->peekText() != " " && box->peekText() != "  ")
                    markStale(*box, true);
            }
        }
        running_ = nullptr;  // a failed run does not replace the last full one
    }
    auto it = shown_.find(&w);
    if (it == shown_.end()) return;
    Shown& s = it->second;
    QWidget* at = nullptr;
    if (failed && s.widgets.count(failed) && failed->peekVisible()) {
        at = s.widgets[failed];
        text += QStringLiteral("\n此项及其后的结果未能算出，红底的框中仍是上次的结果");
    } else {
        if (where && s.widgets.count(where)) at = s.widgets[where];
        text += QStringLiteral("\n出错处及其后的结果未能算出，框中所留不是本次的结果");
    }
    showBalloon(s, at, text);
}

void QtView::ended() {
    delete box_.data();
    for (auto& [w, s] : shown_) discard(s);
    shown_.clear();
    if (onEnded) {
        onEnded();
    } else {
        QCoreApplication::quit();
    }
}

// ---- faults ----

void QtView::markStale(Control& c, bool stale) {
    if (stale) {
        stale_[&c] = true;
    } else {
        stale_.erase(&c);
    }
    QWidget* w = widgetOf(c);
    if (!w) return;
    boxColors(w, c, stale);
    w->setToolTip(stale ? QStringLiteral("上次计算的结果，本次未能算出") : QString());
}

void QtView::showBalloon(Shown& s, QWidget* at, const QString& text) {
    QLabel* b = s.balloon;
    b->setText(text);
    b->adjustSize();
    const QRect client = s.client->rect();
    QRect anchor = at ? at->geometry() : QRect(8, 0, 0, 0);
    int x = anchor.left();
    int y = anchor.bottom() + 3;
    if (y + b->height() > client.bottom() && anchor.top() - 3 - b->height() >= 0) y = anchor.top() - 3 - b->height();
    x = std::max(0, std::min(x, client.width() - b->width()));
    y = std::max(0, std::min(y, client.height() - b->height()));
    b->move(x, y);
    b->raise();
    b->show();
    QTimer::singleShot(10000, b, [b] { b->hide(); });
}

void QtView::hideBalloon(Window& w) {
    auto it = shown_.find(&w);
    if (it != shown_.end()) it->second.balloon->hide();
}

// ---- view to model ----

void QtView::userClick(Control& c) {
    if (updating_) return;
    Window& w = c.owner();
    hideBalloon(w);
    running_ = &c;
    writes_.clear();
    program_.click(c);
    if (running_ == &c && !writes_.empty()) lastWrites_[&c] = writes_;
    running_ = nullptr;
    writes_.clear();
    // Radio buttons toggle themselves; the model's group decides.
    auto it = shown_.find(&w);
    if (it != shown_.end() && c.kind() == ControlKind::Option)
        for (Control* o : w.controls())
            if (o->kind() == ControlKind::Option) update(it->second, *o);
}

void QtView::userType(Control& c, const QString& text) {
    if (updating_) return;
    hideBalloon(c.owner());
    program_.type(c, c.kind() == ControlKind::TextBox && static_cast<TextBox&>(c).multiLine
                         ? fromWidgetText(text)
                         : text.toStdString());
}

void QtView::userChoose(Control& c, const QString& text) {
    if (updating_) return;
    hideBalloon(c.owner());
    program_.choose(c, text.toStdString());
}

}  // namespace zel

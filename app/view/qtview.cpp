// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QHash>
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
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "fonts.h"
#include "widgets.h"

namespace zel {

namespace {

// Shows the program's windows as Qt widgets and passes what the user does back to the program.
// build() makes a window's widgets and records them in shown_, keyed by the window; update()
// copies a control's model state into its widget, while userClick(), userType() and userChoose()
// carry input the other way. updating_ is above zero while the view writes to widgets, so that
// signals raised by those writes are not taken for input. A failed calculation arrives through
// fault(), waits in pending_ until its window is visible and is placed by present(); the next
// input in that window dismisses it.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Captions shown literally: no mnemonics.
QString literal(const std::string& s) { return qs(s).replace(QChar('&'), QStringLiteral("&&")); }

// Multi-line boxes hold CR LF line breaks; the widget holds LF.
QString toWidgetText(const std::string& s) {
    // The pair is replaced before the single CR: the other way round, "a\r\nb" would turn into two
    // line breaks instead of one.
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

const QColor kStale(0xFF, 0xE0, 0xE0);  // a result left from before
const QColor kNamed(0xFF, 0xE8, 0xA0);  // an input a fault notice names
// Disabled boxes: their own text colour on the window's grey. A grey text
// drawn in the thin Song strokes comes out too pale to read.
const QColor kDisabledBase(0xF0, 0xF0, 0xF0);

// Text and background of a box; a marked box shows the mark's background.
// Boxes share a few palettes: each is made once.
void boxColors(QWidget* w, const Control& c, const QColor& mark = QColor()) {
    // Starts from the application's palette for this widget, not from the widget's current one, so
    // the colours of an earlier mark do not carry over into the next palette.
    const QPalette base = QApplication::palette(w);
    using Key = std::tuple<qint64, uint32_t, uint32_t, bool, QRgb>;
    auto& made = keptWhileApplicationLives<std::map<Key, QPalette>>();
    // The isValid() flag keeps an unmarked box apart from one marked in black, as an invalid
    // QColor also reads as black.
    const Key key{base.cacheKey(), c.foreColor, c.backColor, mark.isValid(), mark.rgba()};
    auto it = made.find(key);
    if (it == made.end()) {
        QPalette p = base;
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(group, QPalette::Text, rgb(c.foreColor));
            p.setColor(group, QPalette::Base, mark.isValid() ? mark : rgb(c.backColor));
        }
        p.setColor(QPalette::Disabled, QPalette::Text, rgb(c.foreColor));
        p.setColor(QPalette::Disabled, QPalette::Base, mark.isValid() ? mark : kDisabledBase);
        it = made.emplace(key, p).first;
    }
    w->setPalette(it->second);
}

// The icon engine reads an SVG icon's file when the icon is made: once per file.
QIcon windowIcon(const std::string& file) {
    auto& icons = keptWhileApplicationLives<QHash<QString, QIcon>>();
    const QString name = qs(file);
    auto it = icons.find(name);
    if (it == icons.end()) it = icons.insert(name, QIcon(QStringLiteral(":/resources/") + name));
    return *it;
}

// Text and background of a notice; set when it is first shown, as a style
// sheet costs a window's opening.
const QString kNoticeStyle = QStringLiteral(
    "QLabel { background: #FFFFE1; color: #000000; border: 1px solid #767676;"
    " border-radius: 4px; padding: 3px 6px; }");

}  // namespace

// A twip is 1/1440 inch, which makes 15 of them one pixel at 96 per inch. The result is rounded to
// the nearest pixel: 22 twips give 1, 23 give 2.
int QtView::pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// Position and size are rounded each on their own, so the right edge is not always the rounded
// sum: x = 8 and w = 8 give 1 + 1 = 2, while 16 twips alone give 1.
QRect QtView::pixelRect(const Rect& r) { return QRect(pixels(r.x), pixels(r.y), pixels(r.w), pixels(r.h)); }

QtView::QtView(Program& program) : program_(program) { program_.setView(this); }

QtView::~QtView() {
    // Unregisters only itself: if the program has been given another view meanwhile, that one
    // stays.
    if (program_.view() == this) program_.setView(nullptr);
    delete box_.data();
    for (auto& [w, s] : shown_) delete s.top;
    // Windows that discard() handed to deleteLater() but the event loop has not deleted yet go
    // here.
    for (auto& top : dying_) delete top.data();
}

QWidget* QtView::topLevel(const Window& w) const {
    auto it = shown_.find(&w);
    return it == shown_.end() ? nullptr : it->second.top;
}

// Null when the window is not built, and also for controls that have no widget of their own, such
// as lines and menu items. Looking up with find() keeps a query from adding an empty entry.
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

QLabel* QtView::notice(const Window& w) const {
    auto it = shown_.find(&w);
    if (it == shown_.end()) return nullptr;
    // The label beside the window counts only while it is visible; otherwise the one inside is
    // returned, which may be hidden.
    if (it->second.outside && it->second.outside->isVisible()) return it->second.outside;
    return it->second.notice;
}

// ---- building ----

void QtView::build(Window& w) {
    Shown& s = shown_[&w];
    s.top = new TopWidget(w, [this, &w] { program_.closeBox(w); });
    TopWidget* top = s.top;
    top->setObjectName(qs(w.name()));

    // CustomizeWindowHint switches off the default title bar hints, so each part of the title bar
    // that is wanted has to be named here.
    Qt::WindowFlags flags = (w.taskbar ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (w.minButton) flags |= Qt::WindowMinimizeButtonHint;
    top->setWindowFlags(flags);
    top->setWindowTitle(qs(w.caption));
    top->setWindowIcon(windowIcon(w.icon));
    top->setFont(qtFont(w.font));

    const std::vector<MenuItem*>& titles = w.menuBar();
    if (!titles.empty()) {
        s.menuBar = new QMenuBar(top);
        s.menuBar->setNativeMenuBar(false);
        s.menuBar->setFont(qtFont(Font{}));
        if (!menuStyle_) {
            // One style serves the menu bars of all windows. QWidget::setStyle() does not take
            // ownership, so the view is made its parent.
            menuStyle_ = new MenuBarStyle;
            menuStyle_->setParent(this);
        }
        s.menuBar->setStyle(menuStyle_);
        for (MenuItem* m : titles) buildMenu(s, *m, nullptr);
    }
    s.client = new QWidget(top);
    // A child widget does not paint its own background by default; without this the Window colour
    // set below would not show.
    s.client->setAutoFillBackground(true);
    {
        QPalette p = s.client->palette();
        p.setColor(QPalette::Window, rgb(w.backColor));
        s.client->setPalette(p);
    }
    s.lines = new LinesWidget(w, s.client);
    top->setParts(s.menuBar, s.client, s.lines);

    // A counter, not a flag: update() raises and lowers it again for each control, and the guard
    // must hold until the last one is built.
    ++updating_;
    for (Control* c : w.controls())
        if (c->kind() != ControlKind::Menu && c->kind() != ControlKind::Line) buildControl(s, *c);
    --updating_;

    // Tab order by tab index; equal indexes keep the order of the design.
    std::vector<Control*> order(w.controls().begin(), w.controls().end());
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->tabIndex < b->tabIndex; });
    for (Control* c : order) {
        auto found = s.widgets.find(c);
        if (found != s.widgets.end() && (found->second->focusPolicy() & Qt::TabFocus))
            s.tabOrder.push_back(found->second);
    }
    // Links each widget to the one before it. Lines, menu items and widgets that do not take focus
    // by Tab were left out above, so the chain has no dead stops.
    for (size_t i = 1; i < s.tabOrder.size(); ++i) QWidget::setTabOrder(s.tabOrder[i - 1], s.tabOrder[i]);

    s.notice = new QLabel(s.client);
    s.notice->setObjectName(QStringLiteral("notice"));
    // A child of the client area, so present() can place it in the same coordinates as the
    // controls. It lets the mouse through, so a click on the notice reaches what lies beneath it.
    s.notice->setFont(qtFont(Font{}));
    s.notice->setTextFormat(Qt::PlainText);
    s.notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    s.notice->hide();

    applySize(w, s);
    // Until the real frame is known, applySize() works with assumed margins. Only a window with an
    // outer size depends on them, so only that kind is sized again. The entry is looked up afresh,
    // as the window may have left shown_ by then.
    top->onFrameKnown = [this, &w] {
        auto it = shown_.find(&w);
        if (it != shown_.end() && w.outerW > 0) applySize(w, it->second);
    };
    centre(s);
}

// Uses the same build() as a real opening, then takes the window out of shown_ again, so that a
// later shown() builds its own. The caller owns the result. The frame callback is cleared because
// it finds its entry by the window: left in place, it could resize the widgets of a later, real
// opening.
std::unique_ptr<QWidget> QtView::buildUnshown(Window& w) {
    if (shown_.count(&w)) return nullptr;
    build(w);
    auto it = shown_.find(&w);
    std::unique_ptr<QWidget> top(it->second.top);
    it->second.top->onFrameKnown = nullptr;
    shown_.erase(it);
    return top;
}

// Calls itself for nested items; a null into stands for the menu bar itself. An item with children
// becomes a submenu and is recorded by that menu's own action, so enabling and hiding work alike
// for both sorts. The handler keeps a reference to the item, which therefore has to outlive the
// action.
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

// Each case makes the widget and connects its signals; the tail then gives it name, font and
// place, and update() fills in the model's state. Kinds without a case return before anything is
// recorded. The handlers hold a reference to the control, so it has to outlive its widget.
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
            edit->document()->setDocumentMargin(2);
            if (!box.border) edit->setFrameShape(QFrame::NoFrame);
            boxColors(edit, c);
            // textChanged also fires when update() writes the text, unlike the textEdited of the
            // single-line box, which reports only the user's edits. Hence the check of updating_
            // here, before the text is fetched.
            connect(edit, &QPlainTextEdit::textChanged, this, [this, &c, edit] {
                if (!updating_) userType(c, edit->toPlainText());
            });
            widget = edit;
        } else {
            auto* edit = new ResultEdit(parent);
            edit->setFrame(box.border);
            edit->setReadOnly(box.readOnly);
            // At the top, as the desktop draws it: boxes designed to overlap keep their text whole.
            edit->setAlignment(horizontal(box.align) | Qt::AlignTop);
            edit->setTextMargins(1, 0, 1, 0);
            boxColors(edit, c);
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
        auto* button = new PushButton(parent);
        button->setAutoDefault(false);
        button->installEventFilter(this);  // Enter clicks it
        setActiveColor(button, QPalette::ButtonText, rgb(c.foreColor));
        connect(button, &QPushButton::clicked, this, [this, &c] { userClick(c); });
        widget = button;
        break;
    }
    case ControlKind::Option: {
        auto* option = new OptionButton(parent);
        option->setAutoExclusive(false);  // the model keeps the group
        option->installEventFilter(this);  // arrow keys move through the group
        setActiveColor(option, QPalette::WindowText, rgb(c.foreColor));
        // clicked comes from the user or from click(), not from setChecked(), so the state written
        // by update() does not loop back as a click.
        connect(option, &QRadioButton::clicked, this, [this, &c] { userClick(c); });
        widget = option;
        break;
    }
    case ControlKind::Combo: {
        auto& combo = static_cast<Combo&>(c);
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);  // the box shows exactly what is typed
        for (const std::string& item : combo.list) box->addItem(qs(item));
        // Adding the first item to an empty combo box selects it. Going back to -1 clears the
        // text, and update() then puts in what the model holds.
        box->setCurrentIndex(-1);
        setActiveColor(box, QPalette::Text, rgb(c.foreColor));
        // activated reports a choice made by the user, even of the entry already current; changes
        // made by the program do not raise it.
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
    widget->setGeometry(pixelRect(c.place));
    if (c.handCursor) widget->setCursor(Qt::PointingHandCursor);
    // Kept both ways: update() goes from control to widget, while controlOf() finds the control of
    // the object that received a key.
    s.widgets[&c] = widget;
    s.controls[widget] = &c;
    update(s, c);
}

void QtView::applySize(Window& w, Shown& s) {
    // The widget's size leaves out the window frame. A client size therefore gets the menu bar's
    // height added, while an outer size, which already spans everything, has the frame taken off:
    // 6000 twips are 400 pixels, and with side margins of 8 each the widget is 384 wide. While the
    // frame margins are still zero, fixed ones stand in for them.
    const int mb = s.top->menuBarHeight();
    QSize inner(pixels(w.clientW), pixels(w.clientH) + mb);
    if (w.outerW > 0 && w.outerH > 0) {
        QMargins m = s.top->frameMargins();
        if (m.isNull()) m = QMargins(kFrameSide, kFrameTop, kFrameSide, kFrameBottom);
        inner = QSize(pixels(w.outerW) - m.left() - m.right(), pixels(w.outerH) - m.top() - m.bottom());
    }
    if (w.border == Border::FixedDialog) {
        s.top->setFixedSize(inner);
    } else {
        s.top->resize(inner);
    }
}

// Centres the window with its frame, since move() places a top-level window by its frame corner.
// On a free area 1920 wide starting at 0, a frame 420 wide gets x = 750. Without a screen the
// window stays where it is.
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
    // Brings one widget in line with its control. Texts are written only when they differ: setting
    // a text moves the cursor and drops the selection, which would disturb a user whose typing has
    // just come back from the model unchanged.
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
        showMark(s, c);
        w->update();
    }
    --updating_;
}

void QtView::shown(Window& w) {
    // Remembers whether this call built the window: only a first opening puts the focus on the
    // first usable widget, a later one leaves it where it was. The search runs after show(), as
    // isVisible() is false for every child before that.
    auto it = shown_.find(&w);
    const bool built = it == shown_.end();
    if (built) {
        build(w);
        it = shown_.find(&w);
    }
    Shown& s = it->second;
    s.top->setWindowState(s.top->windowState() & ~Qt::WindowMinimized);
    s.top->show();
    if (built) {
        for (QWidget* first : s.tabOrder) {
            if (first->isEnabled() && first->isVisible()) {
                first->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    raised(w);
    // A fault that came in while the window was not visible is shown now.
    if (pending_.count(&w)) present(w, s);
}

void QtView::raised(Window& w) {
    auto it = shown_.find(&w);
    if (it == shown_.end()) return;
    QWidget* top = it->second.top;
    if (top->isMinimized()) top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) top->raise();
    top->activateWindow();
}

// Leaves pending_ alone, so a notice hidden with its window comes back with the next shown(). The
// outside label is a window of its own and is hidden by name.
void QtView::hidden(Window& w) {
    auto it = shown_.find(&w);
    if (it == shown_.end()) return;
    it->second.notice->hide();
    if (it->second.outside) it->second.outside->hide();
    it->second.top->hide();
}

void QtView::destroy(Window& w) {
    auto it = shown_.find(&w);
    if (it == shown_.end()) return;
    discard(it->second);
    shown_.erase(it);
}

// Hides the window at once and leaves the deletion to the event loop. Callers remove the entry
// from shown_, so lookups stop finding these widgets right away, while dying_ remembers them for
// the destructor. The frame callback is cleared, since by the time it ran the same window might
// have been built anew.
void QtView::discard(Shown& s) {
    // Deferred: the window may be closing from a handler of its own widgets.
    s.top->hide();
    if (s.outside) s.outside->hide();
    s.top->onFrameKnown = nullptr;
    s.top->deleteLater();
    dying_.erase(std::remove(dying_.begin(), dying_.end(), nullptr), dying_.end());
    dying_.emplace_back(s.top);
}

void QtView::closed(Window& w) {
    // Dismissed first: after destroy() the entry is gone and dismiss() could no longer hide the
    // notice. It also takes the marks off inputs that lie in other windows.
    dismiss(w);
    destroy(w);
}

void QtView::changed(Control& c) {
    // A change to a window that is not built needs no work, as building reads the model's current
    // state anyway.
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
    // The handler holds this very box, as box_ may point to a later one by the time it runs.
    // show() returns at once; the program learns of the answer through ok().
    QMessageBox* box = box_;
    connect(box, &QMessageBox::finished, this, [this, box] {
        box->deleteLater();
        program_.ok();
    });
    box->show();
}

// Stores the notice first and shows it only if the window can be seen; otherwise it waits for
// shown(). The old notice is dismissed beforehand, so its marks go with it.
void QtView::fault(const FaultRecord& f) {
    Window& w = *f.window;
    dismiss(w);  // a newer notice replaces the older one
    pending_[&w] = Pending{faultNotice(f), f.output, f.where};
    auto it = shown_.find(&w);
    if (it != shown_.end() && it->second.top->isVisible()) present(w, it->second);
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

// A box a shown notice names shows that; else a result the model marks as
// left from before.
void QtView::showMark(Shown& s, Control& c) {
    if (c.kind() != ControlKind::TextBox && c.kind() != ControlKind::Combo) return;
    auto it = s.widgets.find(&c);
    if (it == s.widgets.end()) return;
    // Being named by a notice outranks being stale. When the notice goes, a result that is still
    // stale falls back to that mark.
    const Mark m = named_.count(&c) ? Mark::Named : c.peekStale() ? Mark::Stale : Mark::None;
    Mark& now = s.marks[&c];
    // Without a change of mark, palette and note stay untouched; update() comes through here on
    // each call, so this is the usual way out.
    if (m == now) return;
    now = m;
    QWidget* w = it->second;
    boxColors(w, c, m == Mark::Stale ? kStale : m == Mark::Named ? kNamed : QColor());
    const QString note = m == Mark::Stale   ? QStringLiteral("上次计算的结果，本次未能算出")
                         : m == Mark::Named ? QStringLiteral("本次计算所用的输入")
                                            : QString();
    if (auto* e = dynamic_cast<ResultEdit*>(w)) {
        e->setNote(note);
    } else {
        w->setToolTip(note);
    }
}

// Swaps the marked inputs of a window's notice. With A and B marked before and B and C now, A
// loses its mark, C gains one, and B is set again before showMark() looks at it, so it does not
// change. Old and new controls are both visited, each in its own window. named refers into marked_
// and is not valid after the erase.
void QtView::setNamed(Window& w, const std::vector<Control*>& inputs) {
    std::vector<Control*>& named = marked_[&w];
    std::vector<Control*> old;
    old.swap(named);
    for (Control* c : old) named_.erase(c);
    named = inputs;
    for (Control* c : named) named_.insert(c);
    if (named.empty()) marked_.erase(&w);
    for (const std::vector<Control*>* list : {&std::as_const(old), &inputs})
        for (Control* c : *list) {
            auto it = shown_.find(&c->owner());
            if (it != shown_.end()) showMark(it->second, *c);
        }
}

namespace {

// Where a notice may break a line: between its pieces, but not after an
// opening bracket nor before a closing mark.
bool breaksBefore(const QString& prev, const QString& next) {
    // True where a break is allowed. A unit ending in "（" holds on to the piece after it, and a
    // piece starting with "，" holds on to the unit before it.
    static const QString opening = QStringLiteral("（(“"), closing = QStringLiteral("，。、：；）)”！？");
    if (prev.isEmpty() || next.isEmpty()) return false;
    return !opening.contains(prev.back()) && !closing.contains(next.front());
}

// The pieces in lines no wider than width where they can be: each line is
// filled with as many whole pieces as fit; a piece wider than width stands on
// a line of its own. A "\n" piece always breaks.
QString brokenLines(const std::vector<std::string>& pieces, const QFontMetrics& fm, int width) {
    // Pieces that may not be parted are joined first.
    QStringList units;
    // First glues together what may not be parted: "a", "，", "b" become the units "a，" and "b".
    // "\n" stays a unit of its own and nothing is joined to it.
    for (const std::string& piece : pieces) {
        const QString p = qs(piece);
        if (p == QStringLiteral("\n")) {
            units << p;
        } else if (!units.isEmpty() && units.back() != QStringLiteral("\n") && !breaksBefore(units.back(), p)) {
            units.back() += p;
        } else {
            units << p;
        }
    }
    QString out, line;
    // Fills lines greedily. Units 60, 50 and 30 wide in a width of 100 give a line of 60, as 110
    // is too much, and then one of 80. A unit wider than the width is accepted only on an empty
    // line, so no empty line is put out before it.
    for (const QString& u : units) {
        if (u == QStringLiteral("\n")) {
            out += line + u;
            line.clear();
        } else if (!line.isEmpty() && fm.horizontalAdvance(line + u) > width) {
            out += line + QChar('\n');
            line = u;
        } else {
            line += u;
        }
    }
    return out + line;
}

// The widest line of a text.
int widestLine(const QString& text, const QFontMetrics& fm) {
    int w = 0;
    for (const QString& line : text.split(QChar('\n'))) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

bool takesInput(ControlKind k) {
    return k == ControlKind::TextBox || k == ControlKind::Combo || k == ControlKind::Button ||
           k == ControlKind::Option;
}

}  // namespace

// Shows a window's notice where it covers no control that takes input, nor
// the failed box, its labels or the inputs it names: below or above the
// failed box, else anywhere in the window, else beside the window.
void QtView::present(Window& w, Shown& s) {
    // Expects an entry in pending_; both callers see to that. The failed box is not marked as an
    // input of its own, and neither are controls whose window is not loaded.
    const Pending& p = pending_[&w];
    std::vector<Control*> inputs;
    for (Control* in : p.notice.inputs)
        if (in != p.output && in->owner().loaded()) inputs.push_back(in);
    setNamed(w, inputs);

    std::vector<QRect> keepClear;
    // Adds a control's rectangle, with 2 pixels of air on each side, to the areas to keep clear.
    // Controls of other windows, hidden ones and those without a widget are passed over.
    auto clearOf = [&](const Control* c) {
        auto it = s.widgets.find(c);
        if (!c || &c->owner() != &w || it == s.widgets.end() || !c->peekVisible()) return;
        keepClear.push_back(it->second->geometry().adjusted(-2, -2, 2, 2));
    };
    if (p.output) {
        clearOf(p.output);
        for (const Control* label : namingLabels(*p.output)) clearOf(label);
    }
    for (const auto& [c, widget] : s.widgets)
        if (takesInput(c->kind())) clearOf(c);
    // Other labels are best left uncovered too.
    const size_t mustClear = keepClear.size();
    for (const auto& [c, widget] : s.widgets)
        if (c->kind() == ControlKind::Label && !c->peekText().empty()) clearOf(c);

    const QString text = qs(p.notice.text);
    QLabel* b = s.notice;
    // The style sheet has to be set before measuring, as its border and padding count in the size
    // hint.
    if (b->styleSheet().isEmpty()) b->setStyleSheet(kNoticeStyle);
    b->setProperty("noticeText", text);
    const QFontMetrics fm(b->font());
    b->setText(QStringLiteral("x"));
    // What the label needs beside its text, found by measuring one letter: a hint of 23 for a
    // letter 7 wide means 16 for border and padding.
    const int pad = b->sizeHint().width() - fm.horizontalAdvance(QStringLiteral("x"));
    int widestPiece = 0;
    for (const std::string& piece : p.notice.pieces) widestPiece = std::max(widestPiece, fm.horizontalAdvance(qs(piece)));

    const QRect client = s.client->rect();
    QWidget* anchorWidget = nullptr;
    // The place to stay near is the failed box or, when that is not visible in this window, the
    // control where the fault arose; without either it is the top left corner.
    for (Control* c : {p.output, p.where})
        if (!anchorWidget && c && &c->owner() == &w && s.widgets.count(c) && c->peekVisible())
            anchorWidget = s.widgets[c];
    const QRect anchor = anchorWidget ? anchorWidget->geometry() : QRect(4, 4, 0, 0);
    auto fits = [&](const QRect& r, bool spareLabels) {
        if (!client.contains(r)) return false;
        for (size_t i = 0, n = spareLabels ? keepClear.size() : mustClear; i < n; ++i)
            if (keepClear[i].intersects(r)) return false;
        return true;
    };
    auto distance = [&](const QRect& r) { return (r.center() - anchor.center()).manhattanLength(); };
    // Lines as wide as the window allows, else narrower and higher ones; the
    // label is left holding the lines of the place found.
    const int widest = std::min(client.width() - 8 - pad, widestLine(text, fm));
    auto placeInside = [&](bool spareLabels) {
        // Tries the widest lines first and then narrows by an eighth, but at least 8 pixels: 400,
        // 350, 307 and so on. It stops at the widest piece, below which lines could not keep to
        // the width. If the client area is narrower than that from the start, no inside place is
        // tried at all.
        for (int lineWidth = widest; lineWidth >= widestPiece; lineWidth -= std::max(8, lineWidth / 8)) {
            b->setText(brokenLines(p.notice.pieces, fm, lineWidth));
            const QSize size(std::max(b->sizeHint().width(), 120), b->sizeHint().height());
            // Lines up with the anchor but stays 4 pixels inside both edges: in a client area 600
            // wide, a notice 200 wide for a box at 500 moves left to 396.
            const int x = std::max(4, std::min(anchor.left(), client.width() - 4 - size.width()));
            std::vector<QPoint> tries = {{x, anchor.bottom() + 4}, {x, anchor.top() - 4 - size.height()}};
            // Further places are tried in rows 4 pixels apart, each at the anchor's column, at
            // both window edges and right beside each area to keep clear. The sort leaves the
            // first two entries alone, so directly below and directly above the box still come
            // first.
            std::vector<int> lefts = {x, 4, client.width() - 4 - size.width()};
            for (const QRect& k : keepClear) lefts.insert(lefts.end(), {k.right() + 2, k.left() - 1 - size.width()});
            for (int y = 4; y + size.height() <= client.height(); y += 4)
                for (int left : lefts) tries.emplace_back(left, y);
            // Beyond its two own places, the nearest to the box first.
            std::stable_sort(tries.begin() + 2, tries.end(), [&](QPoint a, QPoint c) {
                return distance(QRect(a, size)) < distance(QRect(c, size));
            });
            for (QPoint at : tries)
                if (fits(QRect(at, size), spareLabels)) return QRect(at, size);
        }
        return QRect();
    };
    // All line widths are tried with every label spared before one may be covered, so narrower
    // lines are preferred to a hidden label.
    QRect inside = placeInside(true);
    if (inside.isNull()) inside = placeInside(false);
    if (!inside.isNull()) {
        if (s.outside) s.outside->hide();
        b->setGeometry(inside);
        b->raise();
        b->show();
        return;
    }
    // Beside the window, below its frame or else above it.
    b->hide();
    // Made once per window and then reused. The ToolTip flag makes it a window of its own that may
    // reach beyond the main one, yet as a child of top it is deleted with it.
    if (!s.outside) {
        s.outside = new QLabel(s.top, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        s.outside->setObjectName(QStringLiteral("notice"));
        s.outside->setFont(b->font());
        s.outside->setTextFormat(Qt::PlainText);
        s.outside->setStyleSheet(kNoticeStyle);
        s.outside->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    s.outside->setProperty("noticeText", text);
    const int outW = std::max(s.top->frameGeometry().width(), 280);
    s.outside->setText(brokenLines(p.notice.pieces, fm, outW - pad));
    const QSize outSize(std::max(outW, s.outside->sizeHint().width()), s.outside->sizeHint().height());
    QRect frame = s.top->frameGeometry();
    QPoint at(frame.left(), frame.bottom() + 2);
    if (QScreen* screen = s.top->screen()) {
        const QRect avail = screen->availableGeometry();
        // Flips above the frame when the screen ends too soon: with a free area down to 1079 and a
        // frame down to 1000, a notice 90 high would reach 1002 + 90 = 1092.
        if (at.y() + outSize.height() > avail.bottom()) at.setY(frame.top() - 2 - outSize.height());
    }
    s.outside->setGeometry(QRect(at, outSize));
    s.outside->show();
}

// Forgets the notice before hiding it, so shown() does not bring it back, and takes the marks off
// its inputs. This part also works for a window that is not built.
void QtView::dismiss(Window& w) {
    pending_.erase(&w);
    setNamed(w, {});
    auto it = shown_.find(&w);
    if (it == shown_.end()) return;
    it->second.notice->hide();
    if (it->second.outside) it->second.outside->hide();
}

// Arrow keys in an option group select the option they move to, in tab order.
bool QtView::moveInGroup(Control& option, int step) {
    auto it = shown_.find(&option.owner());
    if (it == shown_.end()) return false;
    // The group is made up of the enabled and visible options of the window. With fewer than two,
    // or when the given option is not among them, false lets the key go on to the widget.
    std::vector<Control*> group;
    for (QWidget* w : it->second.tabOrder) {
        Control* c = controlOf(w);
        if (c && c->kind() == ControlKind::Option && c->peekEnabled() && c->peekVisible()) group.push_back(c);
    }
    auto at = std::find(group.begin(), group.end(), &option);
    if (at == group.end() || group.size() < 2) return false;
    const int n = static_cast<int>(group.size());
    // Adding n keeps the index from going negative: with three options, -1 from the first gives (0
    // - 1 + 3) % 3 = 2, the last, and +1 from the last gives 0.
    Control* next = group[((at - group.begin()) + step + n) % n];
    if (QWidget* w = widgetOf(*next)) w->setFocus(Qt::OtherFocusReason);
    userClick(*next);
    return true;
}

Control* QtView::controlOf(const QObject* o) const {
    for (const auto& [w, s] : shown_) {
        auto it = s.controls.find(o);
        if (it != s.controls.end()) return it->second;
    }
    return nullptr;
}

// Sees keys of buttons and options before the widgets do. True swallows the key, false passes it
// on; combinations with Ctrl or Alt are passed on untouched. Enter goes through click(), so it
// takes the same path as the mouse.
bool QtView::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    Control* c = controlOf(o);
    if (!c || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (c->kind() == ControlKind::Button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        if (auto* b = qobject_cast<QAbstractButton*>(o)) b->click();
        return true;
    }
    if (c->kind() == ControlKind::Option) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: return moveInGroup(*c, -1);
        case Qt::Key_Down:
        case Qt::Key_Right: return moveInGroup(*c, 1);
        default: break;
        }
    }
    return false;
}

// ---- view to model ----

void QtView::userClick(Control& c) {
    if (updating_) return;
    Window& w = c.owner();
    // The old notice goes before the program runs the click, since that run may report a new fault
    // whose notice has to stay.
    dismiss(w);
    program_.click(c);
    // Radio buttons toggle themselves; the model's group decides.
    auto it = shown_.find(&w);
    if (it != shown_.end() && c.kind() == ControlKind::Option)
        for (Control* o : w.controls())
            if (o->kind() == ControlKind::Option) update(it->second, *o);
}

void QtView::userType(Control& c, const QString& text) {
    if (updating_) return;
    dismiss(c.owner());
    // Only multi-line boxes get their line breaks turned back into CR LF; the other texts are
    // passed on as they are.
    program_.type(c, c.kind() == ControlKind::TextBox && static_cast<TextBox&>(c).multiLine
                         ? fromWidgetText(text)
                         : text.toStdString());
}

// Takes the text of the chosen entry, not its index, and reports it through choose(), apart from
// text typed into the same box, which goes through userType().
void QtView::userChoose(Control& c, const QString& text) {
    if (updating_) return;
    dismiss(c.owner());
    program_.choose(c, text.toStdString());
}

}  // namespace zel

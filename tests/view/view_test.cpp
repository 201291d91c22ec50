// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt view through real widgets, on the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTest>

#include "app/model.h"
#include "app/notice.h"
#include "app/view/fonts.h"
#include "app/view/qtview.h"
#include "app/view/widgets.h"
#include "tests/view/application.h"

// Failed comparisons show a QString as its text (found by argument-dependent lookup).
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zel {
namespace {

// A window of this test only: two inputs, a sum and a quotient.
class ViewTestWindow : public Window {
public:
    // Sizes are in twips, 15 to a pixel, so 6000 x 3600 is a window of 400 x 240 pixels. The
    // controls are members and already exist when this body runs, so it can set their designed
    // state and handlers before the window is opened.
    explicit ViewTestWindow(Program& p) : Window(p, "vt", "视图测试 ", 6000, 3600) {
        Text5.designEnabled = false;
        Label2.designVisible = false;
        Option1.designValue = true;
        Label1.font = song(12).b();
        Command1.onClick = [this] { compute(); };
        // The count lets a test tell one run of the handler from none or from two.
        Label1.onClick = [this] { ++labelClicks; };
    }

    // The label to the left of a box names it in a fault notice. The tests expect the label
    // without its unit or colon: "被除数(V)" is named 被除数, "和：" is named 和 and "商（V）" is named 商.
    // Changing these texts or positions changes the expected notices.
    Label Label3{this, "Label3", {120, 150, 900, 255}, "被除数(V)"};
    TextBox Text1{this, "Text1", {1080, 120, 1200, 300}, "6"};
    Label Label4{this, "Label4", {120, 570, 900, 255}, "除数"};
    TextBox Text2{this, "Text2", {1080, 540, 1200, 300}, "3"};
    Label Label5{this, "Label5", {2520, 150, 900, 255}, "和："};
    TextBox Text3{this, "Text3", {3480, 120, 1200, 300}};
    Label Label6{this, "Label6", {2520, 570, 900, 255}, "商（V）"};
    TextBox Text4{this, "Text4", {3480, 540, 1200, 300}};
    // Disabled by the constructor but not empty: the legibility test needs text to measure in a
    // grey box.
    TextBox Text5{this, "Text5", {3480, 960, 1200, 300}, "5"};
    Button Command1{this, "Command1", {120, 1500, 1095, 375}, "计算"};
    Option Option1{this, "Option1", {120, 2100, 1200, 255}, "甲"};
    Option Option2{this, "Option2", {1500, 2100, 1200, 255}, "乙"};
    Label Label1{this, "Label1", {120, 2700, 1200, 255}, "点我"};
    Label Label2{this, "Label2", {1500, 2700, 1200, 255}, "隐藏"};
    Line Line1{this, "Line1", 0, 3300, 4800, 3300};
    int labelClicks = 0;

private:
    // The order of the two writes matters. With 6 and 0 the sum 6 is written before the division
    // faults, so Text3 is new while Text4 keeps what it held. With 1e999 in Text1 the sum itself
    // faults and the division is never reached.
    void compute() {
        In a{Text1}, b{Text2};
        put(Text3, a + b);
        put(Text4, a / b);
    }
};
// The tests fetch the window by this name through program.window("vt") and cast it to
// ViewTestWindow, so name and class must stay paired.
ZEL_WINDOW(ViewTestWindow, "vt");

// A window whose load step faults.
class LoadFaultWindow : public Window {
public:
    explicit LoadFaultWindow(Program& p) : Window(p, "vtload", "载入出错", 4500, 1500) {}
    Label Label1{this, "Label1", {120, 150, 1200, 255}, "电压"};
    TextBox Text1{this, "Text1", {1440, 120, 1200, 300}, "0"};
    Label Label2{this, "Label2", {120, 570, 1200, 255}, "倒数"};
    TextBox Text2{this, "Text2", {1440, 540, 1200, 300}};

protected:
    // Text1 is designed as "0", so this divides 1 by 0 on loading, before there is a window on
    // screen to carry a notice.
    void onLoad() override { put(Text2, Num(1) / In{Text1}); }
};
ZEL_WINDOW(LoadFaultWindow, "vtload");

// Too small for a notice inside it.
class TinyWindow : public Window {
public:
    // 2700 x 900 twips are 180 x 60 pixels, nearly filled by two boxes and a button.
    explicit TinyWindow(Program& p) : Window(p, "vttiny", "小", 2700, 900) {
        Command1.onClick = [this] { put(Text2, Num(1) / In{Text1}); };
    }
    TextBox Text1{this, "Text1", {60, 60, 1200, 300}, "0"};
    // No label stands beside this box, so the notice has to fall back on the control's own name,
    // Text2.
    TextBox Text2{this, "Text2", {1320, 60, 1200, 300}};
    Button Command1{this, "Command1", {60, 480, 1095, 375}, "算"};
};
ZEL_WINDOW(TinyWindow, "vttiny");

class ViewTest : public ::testing::Test {
protected:
    // Runs before the first fixture object is built, so the Qt application exists by the time the
    // view member is constructed.
    static void SetUpTestSuite() { ensureTestApplication(); }

    void SetUp() override {
        // Set before the program starts, so that an ending at whatever moment is counted. Tests
        // compare the count with 1 to catch an ending reported twice.
        view.onEnded = [this] { ++endings; };
        program.start();
    }

    // Null while the window is not loaded; several tests use that to check that a window was never
    // opened or has been unloaded.
    QWidget* top(const char* window) { return view.topLevel(program.window(window)); }
    template <class W>
    W* widget(const char* window, const char* control) {
        // Gives null both for a control name the window lacks and for a widget that is not a W, so
        // a wrong class in a test shows up as a null pointer and not as a bad cast.
        Control* c = program.window(window).find(control);
        return c ? qobject_cast<W*>(view.widgetOf(*c)) : nullptr;
    }
    QAction* action(const char* window, const char* item) {
        // Unlike widget(), this checks nothing: the item must exist in the window and must be a
        // menu item.
        return view.actionOf(static_cast<MenuItem&>(*program.window(window).find(item)));
    }
    // Replaces a box's text by real key presses, as a user selecting all and typing.
    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        // Ctrl+A leaves the old text selected, so the first character typed replaces it. An empty
        // text sends no character, which is why that case needs the Delete key.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            keys(edit, text);
        }
    }
    // Key presses for each character; those without a key of their own as typed text.
    static void keys(QWidget* w, const QString& text) {
        // Adds to what the widget already holds, at its cursor; type() is the one that selects the
        // old text first. A character such as 模 has no key code, so its event carries the text
        // itself.
        for (QChar ch : text) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(w, ch.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
        }
    }
    // Sends a mouse press and release to the widget's centre, so it also exercises mouse handling,
    // which QAbstractButton::click() bypasses.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Opens the power-supply module and one of its calculators from the menu.
    QWidget* openCalculator(const char* item, const char* window) {
        // Follows the user's path: choose the module, log in on the start window, then trigger the
        // item in the module window's menu. The module window must be open before its menu item
        // can be triggered. The result is null if the calculator did not open.
        program.choose(*program.window("ks").find("Combo1"), "电源模块");
        click(widget<QPushButton>("ks", "Command1"));
        action("Zelvaro", item)->trigger();
        return top(window);
    }
    static bool clearOfEachOther(QWidget* a, QWidget* b) {
        // Both rectangles are taken to screen coordinates because the two widgets may have
        // different parents, or the notice may be a window of its own. Touching edges count as
        // clear: ten pixels from 0 and ten from 10 do not intersect.
        return !QRect(a->mapToGlobal(QPoint(0, 0)), a->size()).intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
    }

    Program program;
    // Declared after the program it refers to, so it is built later and destroyed first.
    QtView view{program};
    int endings = 0;
};

TEST_F(ViewTest, StartWindowControlsAtTheirPixelPlacesAndFonts) {
    QWidget* ks = top("ks");
    ASSERT_NE(ks, nullptr);
    EXPECT_TRUE(ks->isVisible());
    EXPECT_EQ(ks->windowTitle(), QStringLiteral("欢迎使用Zelvaro    V9.0"));
    auto* bar = ks->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // At 15 twips to a pixel, 7785 / 15 = 519 and 6750 / 15 = 450. The bar's height is added
    // because the designed height does not include it.
    EXPECT_EQ(ks->size(), QSize(519, 450 + bar->height()));  // 7785 x 6750 twips below the menu bar

    struct Case {
        const char* name;
        QRect place;
        int pixelSize;
    };
    // Pixel sizes are points times 96 / 72: 12 gives 16, 9 gives 12, 15.75 gives 21 and 10.5 gives
    // 14.
    const Case cases[] = {
        {"Label3", {104, 272, 97, 17}, 16},    // 宋体 12
        {"Combo1", {216, 272, 137, 20}, 12},   // 宋体 9
        {"Label1", {368, 264, 17, 25}, 21},    // 宋体 15.75
        {"Command1", {224, 328, 73, 25}, 14},  // the window's 宋体 10.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = widget<QWidget>("ks", c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.place);
        EXPECT_EQ(w->font().pixelSize(), c.pixelSize);
        // QFontInfo reports the face that was really matched, where w->font() would only repeat
        // the one asked for.
        EXPECT_EQ(QFontInfo(w->font()).family(), QStringLiteral("AR PL UMing CN"));
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(widget<QPushButton>("ks", "Command1")->text(), QStringLiteral("登录"));
    auto* combo = widget<QComboBox>("ks", "Combo1");
    EXPECT_TRUE(combo->isEditable());
    // The box starts with a single blank, not empty; logging in with it brings up the message box
    // tested further down.
    EXPECT_EQ(combo->currentText(), QStringLiteral(" "));
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("PFC模块"));

    QStringList titles;
    for (QAction* a : bar->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"文件", "帮助"}));
    QStringList help;
    for (QAction* a : action("ks", "帮助")->menu()->actions()) help << a->text();
    EXPECT_EQ(help, QStringList({"help", "关于"}));
}

TEST_F(ViewTest, ChoosingAModuleAndLoggingInShowsItsWindow) {
    auto* combo = widget<QComboBox>("ks", "Combo1");
    combo->setCurrentIndex(0);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the test emits it
    // itself to let the view pass the choice on.
    emit combo->activated(0);
    EXPECT_EQ(program.window("ks").find("Combo1")->peekText(), "电源模块");
    widget<QPushButton>("ks", "Command1")->click();

    QWidget* module = top("Zelvaro");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->isVisible());
    EXPECT_EQ(module->windowTitle(), QStringLiteral("Zelvaro "));
    // 527 x 496 is the outer size with the frame. QWidget::size() leaves the frame out, so the
    // view's frame constants are taken off: two sides from the width, top and bottom from the
    // height.
    EXPECT_EQ(module->size(), QSize(527 - 2 * QtView::kFrameSide, 496 - QtView::kFrameTop - QtView::kFrameBottom));
    // Logging in hides the start window but keeps it loaded, so its widget still exists and the
    // model says Hidden, not NotLoaded.
    EXPECT_FALSE(top("ks")->isVisible());
    EXPECT_EQ(program.window("ks").state(), WindowState::Hidden);
}

TEST_F(ViewTest, TypedModuleNameWorksLikeTheList) {
    auto* combo = widget<QComboBox>("ks", "Combo1");
    // "P" is the beginning of the list entry PFC模块, so a completing combo box would fill in the
    // rest here.
    type(combo->lineEdit(), QStringLiteral("P"));
    // No inline completion: the box shows what the model holds.
    EXPECT_EQ(program.window("ks").find("Combo1")->peekText(), "P");
    EXPECT_EQ(combo->currentText(), QStringLiteral("P"));
    EXPECT_EQ(combo->lineEdit()->text(), QStringLiteral("P"));
    click(widget<QPushButton>("ks", "Command1"));  // "P" opens nothing
    EXPECT_EQ(top("PFC"), nullptr);
    // Uses keys() and not type(), so the characters follow the "P" already there and make up the
    // full name.
    keys(combo->lineEdit(), QStringLiteral("FC模块"));
    EXPECT_EQ(program.window("ks").find("Combo1")->peekText(), "PFC模块");
    widget<QPushButton>("ks", "Command1")->click();
    ASSERT_NE(top("PFC"), nullptr);
    EXPECT_TRUE(top("PFC")->isVisible());
}

TEST_F(ViewTest, MessageBoxIsApplicationModalUntilOk) {
    widget<QPushButton>("ks", "Command1")->click();  // module box holds one blank
    // The click has returned while the box is still up, so the view must not block in a nested
    // event loop; otherwise the test would hang before this line.
    QMessageBox* box = view.messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Zelvaro"));
    EXPECT_EQ(box->text(), QStringLiteral("请选择您要进入的模块"));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), box);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_TRUE(program.messageUp());

    // Pressing OK must reach the model as well as hide the box, as messageUp() is the program's
    // own state.
    box->button(QMessageBox::Ok)->click();
    EXPECT_FALSE(program.messageUp());
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(top("ks")->isVisible());
}

TEST_F(ViewTest, HelpAndAboutOpenFromTheMenu) {
    action("ks", "help")->trigger();
    QWidget* help = top("帮助1");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("帮助"));
    EXPECT_EQ(help->findChild<QMenuBar*>(), nullptr);
    // This window has no menu bar, so nothing is added to its height, unlike the start window.
    EXPECT_EQ(help->size(), QSize(577, 413));
    auto* text = widget<QPlainTextEdit>("帮助1", "Text1");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    // The text wraps at the widget's width and shows no scroll bar, so the wrapping depends on the
    // font size checked below.
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("二、使用说明\n\n 2、软件使用范围：\n")));
    EXPECT_EQ(text->font().pixelSize(), 16);

    action("ks", "关于")->trigger();
    QWidget* about = top("gy");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(top("ks")->isVisible());  // both modeless
    EXPECT_EQ(widget<QWidget>("gy", "Label2")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(widget<QWidget>("gy", "Label2")->font().underline());

    widget<QPushButton>("gy", "Command1")->click();  // 确定
    // Closing unloads the window: the view gives no widget for it any more and the model says
    // NotLoaded, while the start window stays as it was.
    EXPECT_EQ(top("gy"), nullptr);
    EXPECT_EQ(program.window("gy").state(), WindowState::NotLoaded);
    EXPECT_TRUE(top("ks")->isVisible());
}

TEST_F(ViewTest, CloseBoxAsksTheModel) {
    action("ks", "help")->trigger();
    QWidget* help = top("帮助1");
    ASSERT_NE(help, nullptr);
    // close() sends the same close event as the title bar's button, which the view has to turn
    // into an unload in the model.
    help->close();
    EXPECT_EQ(program.window("帮助1").state(), WindowState::NotLoaded);
    EXPECT_EQ(top("帮助1"), nullptr);
    // The old pointer is used after the unload, so the view must not delete the widget inside its
    // own close event. It has to stay alive, though hidden, until control is back in the event
    // loop.
    EXPECT_FALSE(help->isVisible());

    top("ks")->close();  // the last loaded window: the program ends
    EXPECT_TRUE(program.ended());
    // Exactly one ending is expected, from the close of the last window.
    EXPECT_EQ(endings, 1);
}

TEST_F(ViewTest, ExitEndsTheProgram) {
    // A second window is opened first to show that 退出 takes down both windows and still reports
    // one ending, not one for each.
    action("ks", "关于")->trigger();
    action("ks", "退出")->trigger();
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(top("ks"), nullptr);
    EXPECT_EQ(top("gy"), nullptr);
}

TEST_F(ViewTest, TypingAndClicksReachTheModel) {
    Window& vt = program.window("vt");
    vt.open();
    // Gives the test the members by name. The cast holds because this class is registered as "vt".
    auto& model = static_cast<ViewTestWindow&>(vt);
    type(widget<QLineEdit>("vt", "Text1"), QStringLiteral("8"));
    // The model follows the typing itself; no focus change or Enter is needed before the value is
    // read.
    EXPECT_EQ(model.Text1.peekText(), "8");
    widget<QPushButton>("vt", "Command1")->click();
    // 8 + 3 = 11, and 8 / 3 is written with 15 significant digits, the last one rounded up.
    EXPECT_EQ(widget<QLineEdit>("vt", "Text3")->text(), QStringLiteral("11"));
    EXPECT_EQ(widget<QLineEdit>("vt", "Text4")->text(), QStringLiteral("2.66666666666667"));

    auto* one = widget<QRadioButton>("vt", "Option1");
    auto* two = widget<QRadioButton>("vt", "Option2");
    EXPECT_TRUE(one->isChecked());
    two->click();
    // Choosing one option must clear the other in the widgets as well as set the new one in the
    // model.
    EXPECT_TRUE(model.Option2.peekValue());
    EXPECT_FALSE(one->isChecked());
    EXPECT_TRUE(two->isChecked());
    two->click();  // a selected option stays selected
    EXPECT_TRUE(two->isChecked());

    EXPECT_FALSE(widget<QLineEdit>("vt", "Text5")->isEnabled());
    QWidget* hiddenLabel = widget<QWidget>("vt", "Label2");
    EXPECT_FALSE(hiddenLabel->isVisible());
    // Changes made in the model while the window is open must show in the widget at once, without
    // reopening.
    model.Label2.setVisible(true);
    EXPECT_TRUE(hiddenLabel->isVisible());
    model.Text5.setEnabled(true);
    EXPECT_TRUE(widget<QLineEdit>("vt", "Text5")->isEnabled());
}

TEST_F(ViewTest, FaultNoticeNamesTheResultAndTheInputsOfItsStep) {
    Window& vt = program.window("vt");
    vt.open();
    auto* compute = widget<QPushButton>("vt", "Command1");
    auto* divisor = widget<QLineEdit>("vt", "Text2");
    auto* quotient = widget<QLineEdit>("vt", "Text4");
    QLabel* notice = view.notice(vt);
    // The label exists as soon as the window is open, before any fault; whether there is a notice
    // is told by its visibility.
    ASSERT_NE(notice, nullptr);
    const QColor white(Qt::white);

    // First run: the quotient box was never written, so nothing is red.
    type(divisor, QStringLiteral("0"));
    click(compute);
    EXPECT_TRUE(program.takeFault());
    EXPECT_EQ(widget<QLineEdit>("vt", "Text3")->text(), QStringLiteral("6"));  // written before the fault
    ASSERT_TRUE(notice->isVisible());
    // The noticeText property holds the message without the line breaks added for layout, so the
    // comparison does not depend on fonts or on the width of the notice.
    EXPECT_EQ(notice->property("noticeText").toString(),
              QStringLiteral("商 未能算出：除数为零（除数 读作 0）\n"
                             "此项及其后的结果未算出，框中所留不是本次的结果"));
    EXPECT_EQ(quotient->palette().color(QPalette::Base), white);
    // Kept to check that a later fault marks the input in the same colour.
    const QColor named = divisor->palette().color(QPalette::Base);
    EXPECT_NE(named, white);
    EXPECT_EQ(widget<QLineEdit>("vt", "Text1")->palette().color(QPalette::Base), white);  // 6 explains nothing
    EXPECT_TRUE(clearOfEachOther(notice, quotient));
    EXPECT_TRUE(clearOfEachOther(notice, divisor));
    // This window has room, so the notice lies wholly inside its parent, clear of the boxes it
    // speaks of.
    EXPECT_TRUE(notice->parentWidget()->rect().contains(notice->geometry()));
    // Lets queued events and short timers run: a notice that went away by itself or on a late
    // repaint would be caught here.
    QTest::qWait(50);
    EXPECT_TRUE(notice->isVisible());

    // An action in another window leaves it; the next action in this one ends it.
    type(widget<QComboBox>("ks", "Combo1")->lineEdit(), QStringLiteral("x"));
    EXPECT_TRUE(notice->isVisible());
    type(divisor, QStringLiteral("3"));
    EXPECT_FALSE(notice->isVisible());
    // The notice and the colour of the input it names go together, at the first key typed into
    // this window.
    EXPECT_EQ(divisor->palette().color(QPalette::Base), white);
    click(compute);
    // 6 / 3 = 2. From here on the quotient box holds a result, unlike in the first run.
    EXPECT_EQ(quotient->text(), QStringLiteral("2"));

    // Second run: the named input is marked again.
    type(divisor, QStringLiteral("0"));
    click(compute);
    EXPECT_TRUE(program.takeFault());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(divisor->palette().color(QPalette::Base), named);

    // A newer fault replaces the notice.
    type(widget<QLineEdit>("vt", "Text1"), QStringLiteral("1e999"));
    click(compute);
    EXPECT_TRUE(program.takeFault());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->property("noticeText").toString().startsWith(
        QStringLiteral("和 未能算出：溢出（被除数 读作 超出范围的数）")));
    EXPECT_EQ(divisor->palette().color(QPalette::Base), white);
}

// The view draws the model's stale marks, and only those, whatever the notice does.
TEST_F(ViewTest, StaleMarkIsDrawnFromTheModel) {
    Window& vt = program.window("vt");
    vt.open();
    auto& model = static_cast<ViewTestWindow&>(vt);
    auto* quotient = dynamic_cast<ResultEdit*>(widget<QLineEdit>("vt", "Text4"));
    ASSERT_NE(quotient, nullptr);
    const QColor white(Qt::white);
    const QString note = QStringLiteral("上次计算的结果，本次未能算出");
    // Reads the colour afresh on each call, so it can be used before and after each change.
    auto drawnStale = [&] { return quotient->palette().color(QPalette::Base) != white; };
    auto* compute = widget<QPushButton>("vt", "Command1");
    // A good run first, 6 / 3 = 2, so that the failed run below leaves an old result standing in
    // the quotient box.
    click(compute);
    type(widget<QLineEdit>("vt", "Text2"), QStringLiteral("0"));
    click(compute);
    ASSERT_TRUE(program.takeFault());
    // Compared with the model's own flag and not with a fixed value: whether the failed run sets a
    // mark is the model's decision, and the view has only to follow it.
    EXPECT_EQ(drawnStale(), model.Text4.peekStale());  // the view adds no mark of its own

    model.Text4.setStale(true);
    EXPECT_TRUE(drawnStale());
    EXPECT_TRUE(quotient->toolTip().startsWith(note)) << quotient->toolTip().toStdString();
    // Kept for the later checks that a reopened window and a multi-line box use the same colour.
    const QColor stale = quotient->palette().color(QPalette::Base);
    EXPECT_NE(stale, widget<QLineEdit>("vt", "Text2")->palette().color(QPalette::Base));  // not the named colour
    // The user's next action ends the notice, not the mark.
    type(widget<QLineEdit>("vt", "Text2"), QStringLiteral("4"));
    // The notice depends on the user's actions, the mark on the model, so typing ends one and
    // leaves the other.
    EXPECT_FALSE(view.notice(vt)->isVisible());
    EXPECT_TRUE(drawnStale());
    // A write clears it.
    click(compute);
    // 6 / 4 = 1.5. Writing the result is what clears the mark, together with its tooltip.
    EXPECT_EQ(quotient->text(), QStringLiteral("1.5"));
    EXPECT_FALSE(drawnStale());
    EXPECT_TRUE(quotient->toolTip().isEmpty());
    model.Text4.setStale(true);
    // The mark can also be taken back without a write, and the view has to follow that too.
    model.Text4.setStale(false);
    EXPECT_FALSE(drawnStale());

    // A mark set while the window is hidden shows when it opens, also on a multi-line box.
    vt.hide();
    model.Text4.setStale(true);
    vt.open();
    // The widget is fetched again by name and not taken from the earlier pointer, so the check
    // holds for whatever the view shows after reopening.
    EXPECT_EQ(widget<QLineEdit>("vt", "Text4")->palette().color(QPalette::Base), stale);
    // Loading without opening lets the mark be set before the window is first shown, so the view
    // must read the current state on showing and not rely on change signals alone.
    program.window("帮助1").load();
    program.window("帮助1").find("Text1")->setStale(true);
    program.window("帮助1").open();
    auto* help = widget<QPlainTextEdit>("帮助1", "Text1");
    EXPECT_EQ(help->palette().color(QPalette::Base), stale);
    EXPECT_EQ(help->toolTip(), note);
}

TEST_F(ViewTest, FaultNoticeAfterReturnAndReopeningSpeaksOfWhatIsShown) {
    ASSERT_NE(openCalculator("反激电源", "反激变压器"), nullptr);
    auto* efficiency = widget<QLineEdit>("反激变压器", "Text3");
    auto* compute = widget<QPushButton>("反激变压器", "Command1");
    // A good run first, so that the outputs hold results when the faulty run follows. Without it
    // the later check on the emptied box would prove little.
    click(compute);
    type(efficiency, QStringLiteral("0"));
    click(compute);
    EXPECT_TRUE(program.takeFault());
    QLabel* notice = view.notice(program.window("反激变压器"));
    EXPECT_TRUE(notice->property("noticeText").toString().startsWith(
        QStringLiteral("初级电流平均值 未能算出：除数为零（效率 读作 0）")));

    click(widget<QPushButton>("反激变压器", "Command2"));  // 返回: closes, empties the outputs
    action("Zelvaro", "反激电源")->trigger();
    // Closing unloaded the window, so the widget and the notice are fetched again; the pointers
    // taken before belong to the closed one.
    efficiency = widget<QLineEdit>("反激变压器", "Text3");
    notice = view.notice(program.window("反激变压器"));
    // The notice of the earlier fault must not come back with the reopened window.
    EXPECT_FALSE(notice->isVisible());
    type(efficiency, QStringLiteral("0"));
    click(widget<QPushButton>("反激变压器", "Command1"));
    EXPECT_TRUE(program.takeFault());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->property("noticeText").toString().startsWith(
        QStringLiteral("初级电流平均值 未能算出：除数为零（效率 读作 0）")));
    // The emptied box holds no old result: it is not red.
    EXPECT_EQ(widget<QLineEdit>("反激变压器", "Text15")->palette().color(QPalette::Base), QColor(Qt::white));
}

// Whether shown is text with line breaks added between its pieces only.
bool brokenOnlyBetweenPieces(const QString& shown, const std::vector<std::string>& pieces) {
    // Walks through the pieces in order and allows one extra line break before each but the first.
    // With pieces "ab" and "cd", "ab\ncd" passes: at is 2, the break is skipped, "cd" matches and
    // at ends at 5, the full length. "a\nbcd" fails at the first piece.
    int at = 0;
    for (const std::string& piece : pieces) {
        const QString p = QString::fromStdString(piece);
        // A piece that is itself a line break belongs to the text, so it must be matched below and
        // not skipped as an added one.
        if (p != QStringLiteral("\n") && at > 0 && shown.mid(at, 1) == QStringLiteral("\n")) ++at;
        if (shown.mid(at, p.size()) != p) return false;
        at += p.size();
    }
    // Rejects text left over after the last piece, a trailing line break included.
    return at == shown.size();
}

// Notices of real windows: whole lines broken between pieces, inside the
// window only where they cover no control that takes input, nor the failed
// box, its labels or the inputs named.
TEST_F(ViewTest, FaultNoticeCoversNoInputAndBreaksOnlyBetweenPieces) {
    struct Case {
        const char* item;  // the menu item that opens it; none: opened by itself
        const char* window;
        const char* box;
        const char* text;
        const char* button;
    };
    // Each row gives a box, a value to type into it and the button that then makes the window
    // fault.
    const Case cases[] = {
        {"电感圈数计算", "diangq", "Text3", "0", "Command1"},  // narrow
        {"反激电源", "反激变压器", "Text9", "1", "Command1"},
        {"TL431计算", "TL431", "Text10", "0", "Command3"},
        {nullptr, "bcjs3", "Text2", "0", "Command1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Window& w = program.window(c.window);
        if (c.item) {
            // The first case goes through the start window to open the module window. That stays
            // loaded, so later cases only trigger their menu item.
            if (!top("Zelvaro")) {
                ASSERT_NE(openCalculator(c.item, c.window), nullptr);
            } else {
                action("Zelvaro", c.item)->trigger();
            }
        } else {
            w.open();
        }
        QWidget* window = top(c.window);
        ASSERT_NE(window, nullptr);
        type(widget<QLineEdit>(c.window, c.box), QString::fromUtf8(c.text));
        click(widget<QPushButton>(c.window, c.button));
        FaultRecord f;
        // Takes the record out as well, since the expected notice is built from it.
        ASSERT_TRUE(program.takeFault(&f));
        // The wording comes from the same function the program offers, so this test is about what
        // the view does with the text, not about the text itself.
        const FaultNotice expected = faultNotice(f);
        QLabel* notice = view.notice(w);
        ASSERT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->property("noticeText").toString(), QString::fromStdString(expected.text));
        EXPECT_TRUE(brokenOnlyBetweenPieces(notice->text(), expected.pieces)) << notice->text().toStdString();
        // A label smaller than its size hint would cut off part of the message.
        EXPECT_GE(notice->width(), notice->sizeHint().width());
        EXPECT_GE(notice->height(), notice->sizeHint().height());
        // Where no free place is found inside, the notice is a window of its own. It then only has
        // to stay outside the calculator's frame, and the checks on the controls do not apply.
        if (notice->isWindow()) {
            EXPECT_FALSE(notice->geometry().intersects(window->frameGeometry()));
            continue;
        }
        EXPECT_TRUE(notice->parentWidget()->rect().contains(notice->geometry()));
        // Collects what the notice must not cover: the inputs it names, the failed box with its
        // labels, then the controls that take input. Some come up twice, which only repeats a
        // check.
        std::vector<const Control*> clear(expected.inputs.begin(), expected.inputs.end());
        // A fault may have no output box, and then there are no labels to keep clear either.
        if (f.output) {
            clear.push_back(f.output);
            for (const Control* l : namingLabels(*f.output)) clear.push_back(l);
        }
        for (const Control* k : w.controls())
            if (k->kind() == ControlKind::TextBox || k->kind() == ControlKind::Combo ||
                k->kind() == ControlKind::Button || k->kind() == ControlKind::Option)
                clear.push_back(k);
        for (const Control* k : clear) {
            QWidget* kw = view.widgetOf(*k);
            // A hidden control takes up no place on screen, so the notice may lie over it.
            if (kw && kw->isVisible()) EXPECT_TRUE(clearOfEachOther(notice, kw)) << k->name();
        }
    }
}

TEST_F(ViewTest, FaultNoticeStandsBesideAWindowTooSmallForIt) {
    Window& w = program.window("vttiny");
    w.open();
    click(widget<QPushButton>("vttiny", "Command1"));
    EXPECT_TRUE(program.takeFault());
    QLabel* notice = view.notice(w);
    ASSERT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->isWindow());
    EXPECT_FALSE(notice->geometry().intersects(top("vttiny")->frameGeometry()));
    EXPECT_GE(notice->height(), notice->sizeHint().height());
    // Only the beginning is compared; the box has no label, so it goes by its control name.
    EXPECT_TRUE(notice->property("noticeText").toString().startsWith(QStringLiteral("Text2 未能算出：除数为零")))
        << notice->property("noticeText").toString().toStdString();
    type(widget<QLineEdit>("vttiny", "Text1"), QStringLiteral("2"));
    EXPECT_FALSE(notice->isVisible());
    // Asks the view again as well, so that a different label put up in place of the old one would
    // also be noticed.
    EXPECT_FALSE(view.notice(w)->isVisible());
}

TEST_F(ViewTest, FaultInALoadStepIsShownWhenTheWindowAppears) {
    Window& w = program.window("vtload");
    w.open();
    // The fault was recorded while loading, so the view has to keep it until there is a window to
    // show it in.
    EXPECT_TRUE(program.takeFault());
    QLabel* notice = view.notice(w);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->property("noticeText").toString().startsWith(
        QStringLiteral("倒数 未能算出：除数为零（电压 读作 0）")));
}

TEST_F(ViewTest, LongResultShowsItsStartAndExponent) {
    ASSERT_NE(openCalculator("铜带电阻", "td"), nullptr);
    type(widget<QLineEdit>("td", "Text1"), QStringLiteral("1e-7"));
    type(widget<QLineEdit>("td", "Text5"), QStringLiteral("3"));
    click(widget<QPushButton>("td", "Command1"));
    auto* box = dynamic_cast<ResultEdit*>(widget<QLineEdit>("td", "Text3"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(program.window("td").find("Text3")->peekText(), "1.13333333333333E-06");
    // The widget's text stays complete; only the painted text, which shownText() gives, is
    // shortened.
    EXPECT_EQ(box->text(), QStringLiteral("1.13333333333333E-06"));  // editing and copying see it whole
    ASSERT_TRUE(box->shortened());
    const QString shown = box->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("1.13"))) << shown.toStdString();
    // The exponent has to survive the cut: 1.13… alone would look like a number about a million
    // times larger.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…E-06"))) << shown.toStdString();
    EXPECT_EQ(box->toolTip(), QStringLiteral("1.13333333333333E-06"));
    // A text that fits is shown as it is, with no tooltip.
    auto* length = dynamic_cast<ResultEdit*>(widget<QLineEdit>("td", "Text1"));
    EXPECT_FALSE(length->shortened());
    EXPECT_TRUE(length->toolTip().isEmpty());
    // Keeps the text at least one pixel off the left edge of the box.
    EXPECT_GE(box->textMargins().left(), 1);
}

TEST_F(ViewTest, ShortenedTextKeepsStartAndExponent) {
    QFont f;
    f.setPixelSize(12);
    const QFontMetrics fm(f);
    const QString t = QStringLiteral("1.05742436305732E-06");
    // 10000 pixels are more than enough, so the text comes back unchanged and without an ellipsis.
    EXPECT_EQ(shortenNumberText(t, fm, 10000), t);
    // The limit is the exact width of the expected result, measured in the same font, so one digit
    // fewer would be too short and one more would not fit.
    const QString s = shortenNumberText(t, fm, fm.horizontalAdvance(QStringLiteral("1.0574243…E-06")));
    EXPECT_EQ(s, QStringLiteral("1.0574243…E-06"));
    // With no exponent to keep, the end is simply cut. The check stops at "123.4" and leaves the
    // last digit open.
    EXPECT_TRUE(shortenNumberText(QStringLiteral("123.456789012345"), fm, fm.horizontalAdvance(QStringLiteral("123.45…")))
                    .startsWith(QStringLiteral("123.4")));
}

double luminance(QColor c) {
    // Undoes the sRGB gamma curve for each channel before weighting. The weights add up to 1, so
    // black gives 0 and white gives 1.
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double contrast(QColor x, QColor y) {
    const double a = luminance(x), b = luminance(y);
    // The lighter colour goes on top whatever the order of the arguments, so the result runs from
    // 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The pixels of w drawn unlike the colour most of them have, in w's coordinates.
QRect inkOf(QWidget* w, QColor* darkest = nullptr, QColor* back = nullptr) {
    // grab() renders the widget by itself, so siblings stacked over it on screen do not hide part
    // of its text.
    const QImage img = w->grab().toImage();
    QHash<QRgb, int> count;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++count[img.pixel(x, y)];
    // A colour missing from the table counts as 0, so starting from 0 does no harm: the first
    // colour in the table replaces it unless black really occurs.
    QRgb most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(most)) most = it.key();
    if (back) *back = QColor(most);
    QRect ink;
    // Luminance never exceeds 1, so the first ink pixel found sets the darkest colour.
    double low = 2;
    // Leave out the frame: two pixels each side.
    for (int y = 2; y < img.height() - 2; ++y)
        for (int x = 2; x < img.width() - 2; ++x) {
            const QColor c(img.pixel(x, y));
            // Leaves out shades almost equal to the background, so that faint shading does not
            // count as ink.
            if (qAbs(luminance(c) - luminance(QColor(most))) < 0.02) continue;
            // Grows the bounding rectangle by one pixel. If no ink is found it stays null and
            // isValid() is false, which callers check, and darkest is then left unset.
            ink |= QRect(x, y, 1, 1);
            if (luminance(c) < low) {
                low = luminance(c);
                if (darkest) *darkest = c;
            }
        }
    return ink;
}

// Carried inputs are disabled boxes: their text as drawn stands out of the grey by 4.5 : 1.
TEST_F(ViewTest, DisabledBoxTextIsLegibleAsDrawn) {
    const std::pair<const char*, const char*> boxes[] = {
        {"vt", "Text5"}, {"xldz", "Text1"}, {"xldz", "Text3"}, {"dlbch", "Text1"}, {"dlbch", "Text4"}};
    for (const auto& [window, box] : boxes) {
        SCOPED_TRACE(std::string(window) + "." + box);
        program.window(window).open();
        auto* edit = widget<QLineEdit>(window, box);
        ASSERT_NE(edit, nullptr);
        ASSERT_FALSE(edit->isEnabled());
        // Blank text would draw no ink, and there would be no colour to compare.
        ASSERT_FALSE(edit->text().trimmed().isEmpty());
        QColor darkest, back;
        ASSERT_TRUE(inkOf(edit, &darkest, &back).isValid());
        // The darkest pixel stands for the text because the smoothed edges of the letters are
        // blends with the background and would give too low a ratio.
        EXPECT_GE(contrast(darkest, back), 4.5) << darkest.name().toStdString() << " on " << back.name().toStdString();
    }
}

// Boxes designed to overlap (the rows of xsjg, the flyback's 240 twips
// apart): each text as drawn stands clear of every box stacked over its own.
TEST_F(ViewTest, OverlappingBoxesKeepTheirTextsWhole) {
    for (const char* converter : {"Option1", "Option2"}) {
        SCOPED_TRACE(converter);
        program.window("hlsj").open();
        click(widget<QRadioButton>("hlsj", converter));
        Window& w = program.window("xsjg");
        // Closed and opened again so that each pass starts from a freshly loaded window and not
        // from the texts set in the pass before.
        w.close();
        w.open();
        QWidget* client = widget<QWidget>("xsjg", "Text1")->parentWidget();
        // Qt keeps sibling widgets in stacking order, the lowest first, so boxes later in this
        // list are drawn over the earlier ones.
        const QObjectList stack = client->children();
        int checked = 0;
        for (Control* c : w.controls()) {
            QWidget* box = view.widgetOf(*c);
            if (c->kind() != ControlKind::TextBox || !box->isVisible()) continue;
            SCOPED_TRACE(c->name());
            // A long number tests the width and Chinese characters test the height of the drawn
            // text.
            for (const char* text : {"24.9334466666827", "无极点"}) {
                c->setText(text);
                // The ink is measured from the box's own corner; moving it by the box's position
                // makes it comparable with the geometry of its siblings.
                const QRect ink = inkOf(box).translated(box->pos());
                ASSERT_TRUE(ink.isValid());
                // Starts just above the box itself, since those below it cannot cover its text.
                for (qsizetype i = stack.indexOf(box) + 1; i < stack.size(); ++i) {
                    auto* above = qobject_cast<QLineEdit*>(stack[i]);
                    if (above && above->isVisible())
                        EXPECT_FALSE(above->geometry().intersects(ink)) << text << " under " << above->objectName().toStdString();
                }
            }
            ++checked;
        }
        // Makes sure the loop really examined the boxes: had none been visible, the checks above
        // would have passed without testing anything.
        EXPECT_EQ(checked, 6);
    }
}

// An option button lower than its indicator (hlsj's second, 12 pixels) draws the indicator round, not cut.
TEST_F(ViewTest, LowOptionButtonDrawsItsIndicatorWhole) {
    program.window("hlsj").open();
    for (const char* name : {"Option1", "Option2"}) {
        SCOPED_TRACE(name);
        auto* option = widget<QRadioButton>("hlsj", name);
        ASSERT_NE(option, nullptr);
        const QImage img = option->grab().toImage();
        // The top right corner lies away from the indicator, so its colour serves as the
        // background.
        const QColor back(img.pixel(img.width() - 1, 0));
        // Ink per row in the indicator's columns: a circle has as little in its last row as in its first.
        std::vector<int> rows;
        for (int y = 0; y < img.height(); ++y) {
            int n = 0;
            // The indicator stands at the left and is about as wide as the button is high. The
            // limit of height plus 4 keeps most of the caption out of the count.
            for (int x = 0; x < std::min(img.width(), img.height() + 4); ++x)
                if (qAbs(luminance(QColor(img.pixel(x, y))) - luminance(back)) > 0.05) ++n;
            // Blank rows are dropped, so the first and last entries are the top and bottom edges
            // of the circle.
            if (n) rows.push_back(n);
        }
        // Guards front() and back() against an empty list, and keeps a few stray rows from passing
        // as a circle.
        ASSERT_GE(rows.size(), 8u);
        // A circle cut off at the bottom would end in a wide row, with far more ink than its top
        // row.
        EXPECT_LE(std::abs(rows.front() - rows.back()), 1) << rows.front() << " vs " << rows.back();
    }
}

// Opening a window the user has minimised shows it again, whether it was
// still visible or hidden on the way.
TEST_F(ViewTest, OpeningAMinimisedWindowRestoresIt) {
    program.window("xldz").open();
    top("xldz")->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(top("xldz")->isMinimized());
    // Here the window is already open, so opening it only brings it to the front, and that path
    // has to undo the minimising as well.
    program.window("xldz").open();  // raised
    EXPECT_FALSE(top("xldz")->isMinimized());

    top("xldz")->setWindowState(Qt::WindowMinimized);
    program.window("gl").open();
    // The same through a handler: the button of another window opens xldz while it is minimised.
    click(widget<QPushButton>("gl", "Command1"));  // 下一步: hides gl, opens xldz
    EXPECT_FALSE(top("gl")->isVisible());
    EXPECT_TRUE(top("xldz")->isVisible());
    EXPECT_FALSE(top("xldz")->isMinimized());

    top("xldz")->setWindowState(Qt::WindowMinimized);
    // Hiding does not clear a minimised state in Qt, so showing the window again has to clear it
    // explicitly.
    program.window("xldz").hide();
    program.window("xldz").open();  // shown
    EXPECT_FALSE(top("xldz")->isMinimized());
}

TEST_F(ViewTest, ReopeningAVisibleWindowRaisesAndActivatesIt) {
    ASSERT_NE(openCalculator("电流型控制环路", "huanlu"), nullptr);
    click(widget<QPushButton>("huanlu", "Command3"));  // 所用公式
    QWidget* formulas = top("环路公式");
    ASSERT_NE(formulas, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(formulas));
    // Takes the activation away from the formula window first; otherwise the second click would
    // prove nothing.
    top("huanlu")->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top("huanlu")));
    click(widget<QPushButton>("huanlu", "Command3"));
    // Activation arrives through events, so the test waits for it before it looks at the active
    // window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(formulas));
    EXPECT_EQ(QApplication::activeWindow(), formulas);
}

TEST_F(ViewTest, TabOrderFollowsTheTabIndexes) {
    program.window("hlsj").open();
    QWidget* hlsj = top("hlsj");
    ASSERT_NE(hlsj, nullptr);
    // Focus can only be asked for reliably once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(hlsj));
    auto* back = widget<QPushButton>("hlsj", "Command1");
    EXPECT_EQ(back->text(), QStringLiteral("上一步"));
    EXPECT_EQ(QApplication::focusWidget(), back);  // no option takes the focus on opening
    // The focus starts on Command1, so the list begins with the control after it and ends with
    // Command1 again, one full round of Tab. Both options are stops of their own.
    const char* order[] = {"Command2", "Option1", "Option2", "Command1"};
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widget<QWidget>("hlsj", name)) << name;
    }
}

TEST_F(ViewTest, EnterClicksAFocusedButtonAndArrowsMoveThroughOptions) {
    Window& vt = program.window("vt");
    vt.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top("vt")));
    auto* compute = widget<QPushButton>("vt", "Command1");
    compute->setFocus();
    // In Qt a push button outside a dialog answers Space but not Return by itself, so the view has
    // to add this. The sum is 6 + 3 = 9.
    QTest::keyClick(compute, Qt::Key_Return);
    EXPECT_EQ(widget<QLineEdit>("vt", "Text3")->text(), QStringLiteral("9"));
    type(widget<QLineEdit>("vt", "Text1"), QStringLiteral("1"));
    // Typing has moved the focus into the box, so the button needs it back before the key is sent.
    // The sum is then 1 + 3 = 4.
    compute->setFocus();
    QTest::keyClick(compute, Qt::Key_Space);
    EXPECT_EQ(widget<QLineEdit>("vt", "Text3")->text(), QStringLiteral("4"));

    auto& model = static_cast<ViewTestWindow&>(vt);
    auto* one = widget<QRadioButton>("vt", "Option1");
    one->setFocus();
    // The arrow key moves the focus and the selection together, and the model has to follow with
    // both options: one set, the other cleared.
    QTest::keyClick(one, Qt::Key_Down);
    EXPECT_TRUE(model.Option2.peekValue());
    EXPECT_FALSE(model.Option1.peekValue());
    EXPECT_EQ(QApplication::focusWidget(), widget<QWidget>("vt", "Option2"));
    EXPECT_TRUE(widget<QRadioButton>("vt", "Option2")->isChecked());
    // Sent to the widget that now has the focus, so this step also depends on the first arrow
    // having moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(model.Option1.peekValue());
    EXPECT_TRUE(one->isChecked());
}

TEST_F(ViewTest, BoldPictureTextUsesAFaceWithABold) {
    const QByteArray svg = svgWithBoldFace(QStringLiteral(":/resources/loop-hlzs.svg"));
    ASSERT_FALSE(svg.isEmpty());
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    const QString text = QString::fromUtf8(svg);
    // Finds the heading by its text between the tags. The index points at the ">" that closes the
    // opening tag.
    const int heading = text.indexOf(QStringLiteral(">前言<"));
    ASSERT_GT(heading, 0);
    // Cuts out the opening tag: from the last "<text" before the heading up to, but not including,
    // its ">". The font is therefore checked on this heading and not somewhere else in the
    // picture.
    const QString tag = text.left(heading).mid(text.left(heading).lastIndexOf(QStringLiteral("<text")));
    EXPECT_TRUE(tag.contains(QStringLiteral("font-family=\"Noto Serif CJK SC\""))) << tag.toStdString();
}

TEST_F(ViewTest, LabelClickRunsItsHandler) {
    Window& vt = program.window("vt");
    vt.open();
    QWidget* label = widget<QWidget>("vt", "Label1");
    ASSERT_NE(label, nullptr);
    // The press reports the left button as held and the release reports none, as for a real click.
    // Both points lie inside the label.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the handler has run by the time the count is read. Exactly 1
    // shows that press and release together make one click.
    QApplication::sendEvent(label, &press);
    QApplication::sendEvent(label, &release);
    EXPECT_EQ(static_cast<ViewTestWindow&>(vt).labelClicks, 1);
}

}  // namespace
}  // namespace zel

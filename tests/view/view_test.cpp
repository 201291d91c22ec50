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

#include "app/model.h"
#include "app/view/fonts.h"
#include "app/view/qtview.h"
#include "tests/view/application.h"

namespace zel {
namespace {

// A window of this test only: two inputs, a sum and a quotient.
class ViewTestWindow : public Window {
public:
    explicit ViewTestWindow(Program& p) : Window(p, "vt", "视图测试 ", 4800, 3600) {
        Text5.designEnabled = false;
        Label2.designVisible = false;
        Option1.designValue = true;
        Label1.font = song(12).b();
        Command1.onClick = [this] { compute(); };
        Label1.onClick = [this] { ++labelClicks; };
    }

    TextBox Text1{this, "Text1", {120, 120, 1200, 300}, "6"};
    TextBox Text2{this, "Text2", {120, 540, 1200, 300}, "3"};
    TextBox Text3{this, "Text3", {1500, 120, 1200, 300}};
    TextBox Text4{this, "Text4", {1500, 540, 1200, 300}};
    TextBox Text5{this, "Text5", {1500, 960, 1200, 300}, "5"};
    Button Command1{this, "Command1", {120, 1500, 1095, 375}, "计算"};
    Option Option1{this, "Option1", {120, 2100, 1200, 255}, "甲"};
    Option Option2{this, "Option2", {1500, 2100, 1200, 255}, "乙"};
    Label Label1{this, "Label1", {120, 2700, 1200, 255}, "点我"};
    Label Label2{this, "Label2", {1500, 2700, 1200, 255}, "隐藏"};
    Line Line1{this, "Line1", 0, 3300, 4800, 3300};
    int labelClicks = 0;

private:
    void compute() {
        In a{Text1}, b{Text2};
        put(Text3, a + b);
        put(Text4, a / b);
    }
};
ZEL_WINDOW(ViewTestWindow, "vt");

class ViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureTestApplication(); }

    void SetUp() override {
        view.onEnded = [this] { ++endings; };
        program.start();
    }

    QWidget* top(const char* window) { return view.topLevel(program.window(window)); }
    template <class W>
    W* widget(const char* window, const char* control) {
        Control* c = program.window(window).find(control);
        return c ? qobject_cast<W*>(view.widgetOf(*c)) : nullptr;
    }
    QAction* action(const char* window, const char* item) {
        return view.actionOf(static_cast<MenuItem&>(*program.window(window).find(item)));
    }
    static void type(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        emit edit->textEdited(text);
    }

    Program program;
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
    EXPECT_EQ(ks->size(), QSize(519, 450 + bar->height()));  // 7785 x 6750 twips below the menu bar

    struct Case {
        const char* name;
        QRect place;
        int pixelSize;
    };
    const Case cases[] = {
        {"Label3", {104, 272, 97, 17}, 16},    // 宋体 12
        {"Combo1", {216, 272, 137, 20}, 12},   // 宋体 9
        {"Label1", {368, 264, 17, 25}, 21},    // 宋体 15.75
        {"Command1", {224, 328, 73, 25}, 12},  // 宋体 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = widget<QWidget>("ks", c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.place);
        EXPECT_EQ(w->font().pixelSize(), c.pixelSize);
        EXPECT_EQ(QFontInfo(w->font()).family(), QStringLiteral("AR PL UMing CN"));
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(widget<QPushButton>("ks", "Command1")->text(), QStringLiteral("登录"));
    auto* combo = widget<QComboBox>("ks", "Combo1");
    EXPECT_TRUE(combo->isEditable());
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
    emit combo->activated(0);
    EXPECT_EQ(program.window("ks").find("Combo1")->peekText(), "电源模块");
    widget<QPushButton>("ks", "Command1")->click();

    QWidget* module = top("Zelvaro");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->isVisible());
    EXPECT_EQ(module->windowTitle(), QStringLiteral("Zelvaro "));
    EXPECT_EQ(module->size(), QSize(527 - 2 * QtView::kFrameSide, 496 - QtView::kFrameTop - QtView::kFrameBottom));
    EXPECT_FALSE(top("ks")->isVisible());
    EXPECT_EQ(program.window("ks").state(), WindowState::Hidden);
}

TEST_F(ViewTest, TypedModuleNameWorksLikeTheList) {
    auto* combo = widget<QComboBox>("ks", "Combo1");
    type(combo->lineEdit(), QStringLiteral("PFC模块"));
    EXPECT_EQ(program.window("ks").find("Combo1")->peekText(), "PFC模块");
    widget<QPushButton>("ks", "Command1")->click();
    ASSERT_NE(top("PFC"), nullptr);
    EXPECT_TRUE(top("PFC")->isVisible());
}

TEST_F(ViewTest, MessageBoxIsApplicationModalUntilOk) {
    widget<QPushButton>("ks", "Command1")->click();  // module box holds one blank
    QMessageBox* box = view.messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Zelvaro"));
    EXPECT_EQ(box->text(), QStringLiteral("请选择您要进入的模块"));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), box);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_TRUE(program.messageUp());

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
    EXPECT_EQ(help->size(), QSize(577, 413));
    auto* text = widget<QPlainTextEdit>("帮助1", "Text1");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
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
    EXPECT_EQ(top("gy"), nullptr);
    EXPECT_EQ(program.window("gy").state(), WindowState::NotLoaded);
    EXPECT_TRUE(top("ks")->isVisible());
}

TEST_F(ViewTest, CloseBoxAsksTheModel) {
    action("ks", "help")->trigger();
    QWidget* help = top("帮助1");
    ASSERT_NE(help, nullptr);
    help->close();
    EXPECT_EQ(program.window("帮助1").state(), WindowState::NotLoaded);
    EXPECT_EQ(top("帮助1"), nullptr);
    EXPECT_FALSE(help->isVisible());

    top("ks")->close();  // the last loaded window: the program ends
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(endings, 1);
}

TEST_F(ViewTest, ExitEndsTheProgram) {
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
    auto& model = static_cast<ViewTestWindow&>(vt);
    type(widget<QLineEdit>("vt", "Text1"), QStringLiteral("8"));
    EXPECT_EQ(model.Text1.peekText(), "8");
    widget<QPushButton>("vt", "Command1")->click();
    EXPECT_EQ(widget<QLineEdit>("vt", "Text3")->text(), QStringLiteral("11"));
    EXPECT_EQ(widget<QLineEdit>("vt", "Text4")->text(), QStringLiteral("2.66666666666667"));

    auto* one = widget<QRadioButton>("vt", "Option1");
    auto* two = widget<QRadioButton>("vt", "Option2");
    EXPECT_TRUE(one->isChecked());
    two->click();
    EXPECT_TRUE(model.Option2.peekValue());
    EXPECT_FALSE(one->isChecked());
    EXPECT_TRUE(two->isChecked());
    two->click();  // a selected option stays selected
    EXPECT_TRUE(two->isChecked());

    EXPECT_FALSE(widget<QLineEdit>("vt", "Text5")->isEnabled());
    QWidget* hiddenLabel = widget<QWidget>("vt", "Label2");
    EXPECT_FALSE(hiddenLabel->isVisible());
    model.Label2.setVisible(true);
    EXPECT_TRUE(hiddenLabel->isVisible());
    model.Text5.setEnabled(true);
    EXPECT_TRUE(widget<QLineEdit>("vt", "Text5")->isEnabled());
}

TEST_F(ViewTest, FaultShowsABalloonAndMarksTheLeftResult) {
    Window& vt = program.window("vt");
    vt.open();
    auto* compute = widget<QPushButton>("vt", "Command1");
    compute->click();
    auto* quotient = widget<QLineEdit>("vt", "Text4");
    EXPECT_EQ(quotient->text(), QStringLiteral("2"));
    QLabel* balloon = view.balloon(vt);
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(balloon->isVisible());

    type(widget<QLineEdit>("vt", "Text2"), QStringLiteral("0"));
    compute->click();
    EXPECT_TRUE(program.takeFault());
    EXPECT_EQ(widget<QLineEdit>("vt", "Text3")->text(), QStringLiteral("6"));  // written before the fault
    EXPECT_EQ(quotient->text(), QStringLiteral("2"));                          // left from before
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_TRUE(balloon->text().startsWith(QStringLiteral("计算出错：除数为零")));
    EXPECT_EQ(balloon->geometry().top(), quotient->geometry().bottom() + 3);  // at the box that failed
    EXPECT_FALSE(quotient->toolTip().isEmpty());
    EXPECT_NE(quotient->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(widget<QLineEdit>("vt", "Text3")->toolTip().isEmpty());

    type(widget<QLineEdit>("vt", "Text2"), QStringLiteral("4"));
    EXPECT_FALSE(balloon->isVisible());  // gone at the next action
    compute->click();
    EXPECT_EQ(quotient->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(quotient->toolTip().isEmpty());
    EXPECT_EQ(quotient->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(ViewTest, FaultOnAFirstRunPointsAtTheButton) {
    Window& vt = program.window("vt");
    vt.open();
    type(widget<QLineEdit>("vt", "Text1"), QStringLiteral("1e999"));
    auto* compute = widget<QPushButton>("vt", "Command1");
    compute->click();
    EXPECT_TRUE(program.takeFault());
    QLabel* balloon = view.balloon(vt);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_TRUE(balloon->text().startsWith(QStringLiteral("计算出错：溢出")));
    EXPECT_EQ(balloon->geometry().top(), compute->geometry().bottom() + 3);
}

TEST_F(ViewTest, LabelClickRunsItsHandler) {
    Window& vt = program.window("vt");
    vt.open();
    QWidget* label = widget<QWidget>("vt", "Label1");
    ASSERT_NE(label, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QApplication::sendEvent(label, &release);
    EXPECT_EQ(static_cast<ViewTestWindow&>(vt).labelClicks, 1);
}

}  // namespace
}  // namespace zel

// SPDX-License-Identifier: GPL-3.0-or-later
// zelvaro-snapshot OUTDIR [WINDOW...]: renders each window as it looks when
// first opened into OUTDIR/NAME.png (all windows when none is named).
// zelvaro-snapshot OUTDIR --scenario FILE: plays FILE through the view and
// grabs every visible window at each "# snapshot NAME" line into
// OUTDIR/NAME-WINDOW.png, and at the file's end into OUTDIR/end-WINDOW.png.
// A step the view cannot deliver fails: an action on a widget the view lacks,
// or typing or a list click that does not reach the program. --unwired
// disconnects the view's typing and list signals first, for the tests that
// show such a step failing.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/model.h"
#include "app/view/fonts.h"
#include "app/view/qtview.h"
#include "tests/scenario/runner.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

bool save(const QPixmap& pix, const QString& file) {
    if (pix.save(file)) return true;
    std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
    return false;
}

// A window with the notice that stands beside it, on the desktop's colour.
QPixmap grabWithNotice(QWidget* top, QLabel* notice) {
    QPixmap pix = top->grab();
    if (!notice || !notice->isVisible() || !notice->isWindow()) return pix;
    const QRect own(top->mapToGlobal(QPoint(0, 0)), top->size());
    const QRect beside = notice->geometry();
    const QRect all = own.united(beside);
    QPixmap canvas(all.size());
    canvas.fill(QColor(0x3A, 0x6E, 0xA5));
    QPainter p(&canvas);
    p.drawPixmap(own.topLeft() - all.topLeft(), pix);
    p.drawPixmap(beside.topLeft() - all.topLeft(), notice->grab());
    return canvas;
}

// Delivers each action through the widgets, with real mouse and key events.
class ViewDriver : public zel::ScenarioDriver {
public:
    ViewDriver(QString outDir, bool unwired) : outDir_(std::move(outDir)), unwired_(unwired) {}
    int failures = 0;

    void attach(zel::Program& p) override {
        view_ = std::make_unique<zel::QtView>(p);
        view_->onEnded = [] {};
        program_ = &p;
    }
    void detach(zel::Program&) override { view_.reset(); }

    std::string click(zel::Program&, zel::Control& c) override {
        if (c.kind() == zel::ControlKind::Menu) {
            QAction* a = view_->actionOf(static_cast<zel::MenuItem&>(c));
            if (!a) return "no menu item in the view";
            a->trigger();
            settle();
            return {};
        }
        QWidget* w = view_->widgetOf(c);
        if (!w) return "no widget in the view";
        // An option button takes the click on its indicator.
        const QPoint at = c.kind() == zel::ControlKind::Option ? QPoint(std::min(6, w->width() / 2), w->height() / 2)
                                                               : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        settle();
        return {};
    }

    // Types with key presses, then checks that the program holds what was
    // typed. Only the characters no key types (line breaks, control
    // characters) go to the box directly.
    std::string type(zel::Program& p, zel::Control& c, const std::string& text) override {
        QWidget* w = view_->widgetOf(c);
        QLineEdit* line = qobject_cast<QLineEdit*>(w);
        if (auto* combo = qobject_cast<QComboBox*>(w)) line = combo->lineEdit();
        auto* plain = qobject_cast<QPlainTextEdit*>(w);
        QWidget* edit = line ? static_cast<QWidget*>(line) : plain;
        if (!edit) return "no text box in the view";
        if (unwired_) {
            if (line) QObject::disconnect(line, &QLineEdit::textEdited, view_.get(), nullptr);
            if (plain) QObject::disconnect(plain, &QPlainTextEdit::textChanged, view_.get(), nullptr);
        }
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        const QString all = qs(text);
        QString keyed;
        for (int i = 0; i < all.size(); ++i) {
            const char16_t u = all[i].unicode();
            if (u < 0x20 || u == 0x7F) continue;
            if (u < 0x7F) {
                QTest::keyClick(edit, static_cast<char>(u));
                keyed += all[i];
                continue;
            }
            const int n = all[i].isHighSurrogate() && i + 1 < all.size() ? 2 : 1;
            const QString ch = all.mid(i, n);
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, ch, Qt::NoModifier);
            keyed += ch;
            i += n - 1;
        }
        settle();
        if (c.peekText() != keyed.toStdString()) {
            const QString shown = line ? line->text() : plain->toPlainText();
            return "the box showing " + zel::scenarioQuote(shown.toStdString()) + ", the program holding " +
                   zel::scenarioQuote(c.peekText());
        }
        if (keyed != all) zel::ScenarioDriver::type(p, c, text);
        return {};
    }

    // Clicks the entry in the open list; the program must then hold it.
    std::string choose(zel::Program&, zel::Control& c, const std::string& text) override {
        auto* combo = qobject_cast<QComboBox*>(view_->widgetOf(c));
        if (!combo) return "no list in the view";
        const int i = combo->findText(qs(text), Qt::MatchExactly);
        if (i < 0) return "no such entry in the view's list";
        if (unwired_) QObject::disconnect(combo, &QComboBox::activated, view_.get(), nullptr);
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        const QRect item = list->visualRect(combo->model()->index(i, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        settle();
        if (combo->view()->isVisible()) combo->hidePopup();
        if (c.peekText() != text)
            return "the box showing " + zel::scenarioQuote(combo->currentText().toStdString()) +
                   ", the program holding " + zel::scenarioQuote(c.peekText());
        return {};
    }

    std::string closeBox(zel::Program&, zel::Window& w) override {
        QWidget* top = view_->topLevel(w);
        if (!top) return "no window in the view";
        top->close();
        settle();
        return {};
    }

    std::string ok(zel::Program&) override {
        QMessageBox* box = view_->messageBox();
        QAbstractButton* button = box ? box->button(QMessageBox::Ok) : nullptr;
        if (!button) return "no message box in the view";
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        return {};
    }

    // The notice as the window shows it: its lines joined again must give the
    // text the model composes for this fault. A window not shown yet shows its
    // notice when it appears.
    std::optional<std::string> notice(zel::Program& p, const zel::FaultRecord& f) override {
        const std::optional<std::string> composed = ScenarioDriver::notice(p, f);
        if (!f.window || !f.window->isVisible()) return composed;
        QLabel* label = view_->notice(*f.window);
        if (!label || !label->isVisible()) return std::nullopt;
        const QString shown = label->text();
        QString joined = shown, model = qs(*composed);
        if (joined.remove(QLatin1Char('\n')) != model.remove(QLatin1Char('\n')))
            return shown.toStdString();  // not this fault's notice, or not whole
        return composed;
    }

    // A stale box shows the mark's note first in its tooltip.
    bool stale(zel::Program& p, zel::Control& c) override {
        QWidget* w = view_->widgetOf(c);
        if (!w || !c.owner().isVisible()) return ScenarioDriver::stale(p, c);
        return w->toolTip().startsWith(QStringLiteral("上次计算的结果，本次未能算出"));
    }

    void comment(const std::string& text) override {
        const QString line = qs(text).trimmed();
        const QString verb = QStringLiteral("snapshot ");
        if (line.startsWith(verb)) grabAll(line.mid(verb.size()).trimmed());
    }

    void finished() override { grabAll(QStringLiteral("end")); }

private:
    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void grabAll(const QString& name) {
        settle();
        const QDir dir(outDir_);
        for (auto& w : program_->windows()) {
            if (!w->isVisible()) continue;
            QWidget* top = view_->topLevel(*w);
            if (!top || !top->isVisible()) continue;
            const QString file = dir.filePath(name + QChar('-') + qs(w->name()) + QStringLiteral(".png"));
            if (!save(grabWithNotice(top, view_->notice(*w)), file)) ++failures;
        }
        if (QMessageBox* box = view_->messageBox(); box && box->isVisible())
            if (!save(box->grab(), dir.filePath(name + QStringLiteral("-message.png")))) ++failures;
    }

    QString outDir_;
    bool unwired_;  // cut the view's typing and list signals before each use
    std::unique_ptr<zel::QtView> view_;
    zel::Program* program_ = nullptr;
};

int playThroughView(const QString& outDir, const std::string& file, bool unwired) {
    ViewDriver driver(outDir, unwired);
    const zel::ScenarioResult r = zel::playScenarioFile(file, std::cout, &driver);
    if (r != zel::ScenarioResult::Passed) return static_cast<int>(r);
    return driver.failures ? 1 : 0;
}

int firstOpenings(const QString& outDir, std::vector<std::string> names) {
    if (names.empty()) {
        zel::Program all;
        for (auto& w : all.windows()) names.push_back(w->name());
    }
    int failures = 0;
    for (const std::string& name : names) {
        zel::Program program;  // fresh per window: each is shown as first opened
        zel::QtView view(program);
        view.onEnded = [] {};
        zel::Window* w = program.find(name);
        if (!w) {
            std::fprintf(stderr, "unknown window: %s\n", name.c_str());
            ++failures;
            continue;
        }
        try {
            w->open();
        } catch (const zel::ComputeFault& f) {
            std::fprintf(stderr, "%s: computation fault while loading: %s\n", name.c_str(), zel::faultText(f.kind));
        } catch (const zel::ProgramEnd&) {
        }
        QWidget* top = view.topLevel(*w);
        if (!top) {
            std::fprintf(stderr, "%s: not shown\n", name.c_str());
            ++failures;
            continue;
        }
        QApplication::processEvents();
        if (!save(grabWithNotice(top, view.notice(*w)), QDir(outDir).filePath(qs(name) + QStringLiteral(".png"))))
            ++failures;
    }
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool scenario = argc > 2 && std::string(argv[2]) == "--scenario";
    const bool unwired = scenario && argc == 5 && std::string(argv[4]) == "--unwired";
    if (argc < 2 || (scenario && argc != 4 && !unwired)) {
        std::fprintf(stderr, "usage: zelvaro-snapshot OUTDIR [WINDOW...]\n"
                             "       zelvaro-snapshot OUTDIR --scenario FILE [--unwired]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    zel::installFonts();

    const QString outDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 2;
    }
    if (scenario) return playThroughView(outDir, argv[3], unwired);
    return firstOpenings(outDir, std::vector<std::string>(argv + 2, argv + argc));
}

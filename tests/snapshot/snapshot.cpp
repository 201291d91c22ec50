// zelvaro-snapshot OUTDIR [WINDOW...]: renders each window as it looks when
// first opened into OUTDIR/NAME.png (all windows when none is named).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <string>
#include <vector>

#include "app/model.h"
#include "app/view/fonts.h"
#include "app/view/qtview.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelvaro-snapshot OUTDIR [WINDOW...]\n");
        return 2;
    }
    // Qt picks its platform plugin when the QApplication is constructed, so the variable must be
    // set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    zel::installFonts();

    const QString outDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 2;
    }
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i) names.emplace_back(argv[i]);
    if (names.empty()) {
        // This Program only supplies the window names and is gone before the first window is
        // rendered.
        zel::Program all;
        for (auto& w : all.windows()) names.push_back(w->name());
    }

    int failures = 0;
    for (const std::string& name : names) {
        zel::Program program;  // fresh per window: each is shown as first opened
        // Declared after program so that it is destroyed first, while the Program it was built on
        // still exists.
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
        // Lets pending show and layout events take effect before the widget is grabbed.
        QApplication::processEvents();
        const QString file = QDir(outDir).filePath(QString::fromStdString(name) + QStringLiteral(".png"));
        if (!top->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Zelvaro: the program's entry.
#include <QApplication>

#include "app/model.h"
#include "app/view/fonts.h"
#include "app/view/paint_ahead.h"
#include "app/view/qtview.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvaro"));
    QApplication::setQuitOnLastWindowClosed(false);  // the model decides when the program ends
    zel::installFonts();
    zel::Program program;
    zel::QtView view(program);
    zel::PaintAhead ahead(program, view);  // once the start window is painted
    program.start();
    if (program.ended()) return 0;
    return QApplication::exec();
}

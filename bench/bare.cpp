// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a Qt Widgets program: one empty window the size of the start
// window's client area. With --label the window holds one line of Chinese
// text in the default font: the floor of a program that shows any text.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    const bool label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(519, 450);
    if (label) (new QLabel(QString::fromUtf8("请选择模块"), &window))->move(104, 272);
    window.show();
    return QApplication::exec();
}

// The floor of a Qt Widgets program: one empty window the size of the start
// window's client area.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(519, 450);
    window.show();
    return QApplication::exec();
}

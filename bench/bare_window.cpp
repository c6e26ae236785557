// A bare Qt Widgets window of the title window's size: the baseline for the
// start-up benchmark.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
    w.resize(392, 196);
    w.show();
    return app.exec();
}

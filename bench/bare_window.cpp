// A bare Qt Widgets window of the title window's size: the baseline for the
// start-up benchmark, and, as it turns dark on a click, for the click-to-paint
// benchmark.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class Bare : public QWidget {
public:
    Bare() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        dark_ = !dark_;
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), dark_ ? Qt::black : Qt::white);
    }

private:
    bool dark_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Bare w;
    w.resize(392, 196);
    w.show();
    return app.exec();
}

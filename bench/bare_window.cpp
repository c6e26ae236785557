// A bare Qt Widgets window of the title window's size: the baseline for the
// start-up benchmark, and, as it turns dark on a click, for the click-to-paint
// benchmark. With --blink MS a bold label in it blinks every MS milliseconds,
// painted in place as the program's blinks are: what any Qt window pays for
// a blink, beside the idle table.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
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

class Blinking : public QLabel {
public:
    using QLabel::QLabel;
    void toggle()
    {
        lit_ = !lit_;
        repaint();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (lit_)
            QLabel::paintEvent(e);
    }

private:
    bool lit_ = true;
};

}  // namespace

int main(int argc, char* argv[])
{
    // As the program runs on X11.
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    Bare w;
    w.resize(392, 196);
    QTimer blink;
    const QStringList args = QApplication::arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--blink")); at > 0 && at + 1 < args.size()) {
        auto* label = new Blinking(QStringLiteral("Bonus !"), &w);
        QFont f = label->font();
        f.setPointSize(18);
        f.setBold(true);
        label->setFont(f);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(20, 130, 246, 46);
        QObject::connect(&blink, &QTimer::timeout, label, &Blinking::toggle);
        blink.start(args[at + 1].toInt());
    }
    w.show();
    return app.exec();
}

#include "shell/form1.h"

#include "shell/forms.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>
#include <QSvgWidget>
#include <QTimer>

namespace qm {

namespace {

void setTextColour(QLabel* l, const QColor& c)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

// Screen readers see the title artwork as an image.
QAccessibleInterface* titleArtAccessible(const QString& key, QObject* obj)
{
    if (key != QLatin1String("QSvgWidget") || obj->objectName() != QLatin1String("Image1"))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(obj), QAccessible::Graphic);
}

}  // namespace

Form1::Form1(std::function<void()> loadMain, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      loadMain_(std::move(loadMain))
{
    setObjectName("Form1");
    setWindowTitle(QString());
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(twips(5880), twips(2940));

    static const bool factory = (QAccessible::installFactory(titleArtAccessible), true);
    Q_UNUSED(factory);
    Image1 = new QSvgWidget(QStringLiteral(":/pictures/title.svg"), this);
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(tr("Quillomath title"));
    placeTwips(Image1, 885, 75, 4410, 1620);

    Label1 = new QLabel(QStringLiteral("Quillomath"), this);
    Label1->setObjectName("Label1");
    placeTwips(Label1, 1320, 840, 3585, 375);
    QFont f1(QStringLiteral("Times New Roman"));
    f1.setPointSizeF(15.75);
    f1.setBold(true);
    f1.setItalic(true);
    Label1->setFont(f1);
    Label1->setAlignment(Qt::AlignCenter);
    setTextColour(Label1, QColor(0, 0, 128));

    Label2 = new QLabel(QStringLiteral("Incorporating 'Tavo's Numbers Game'"), this);
    Label2->setObjectName("Label2");
    placeTwips(Label2, 480, 1710, 4995, 330);
    QFont f2(QStringLiteral("Times New Roman"));
    f2.setPointSizeF(10);
    Label2->setFont(f2);
    Label2->setAlignment(Qt::AlignCenter);
    setTextColour(Label2, Qt::white);
    // Drawing text loads the font configuration, which takes longer than
    // everything else in the first frame; the captions follow in the next.
    Label1->hide();
    Label2->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(480);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    scaleform(this);
    centreform(this);
    readopts();
    setColsuf();
    Timer1->start();
}

void Form1::Timer1_Timer()
{
    ++tickCount;
    if (tickCount == 3) {
        state().wavename = QStringLiteral("Numbers1");
        playwav();
    } else if (tickCount == 9) {
        Timer1->stop();
        if (loadMain_)
            loadMain_();
    }
}

void Form1::showCaptions()
{
    Label1->show();
    Label2->show();
}

void Form1::paintEvent(QPaintEvent*)
{
    if (!painted_) {
        painted_ = true;
        // Queued: runs once this frame is on the screen.
        QMetaObject::invokeMethod(this, &Form1::showCaptions, Qt::QueuedConnection);
    }
    // Red at the top to black at the bottom, in bands of 6 of 512 units.
    QPainter p(this);
    const double unit = height() / 512.0;
    int y = 0;
    for (int v = 255; v >= 0; v -= 3, y += 6) {
        const int top = qFloor(y * unit);
        const int bottom = qCeil((y + 6) * unit);
        p.fillRect(0, top, width(), bottom - top, QColor(v, 0, 0));
    }
}

void readopts()
{
    State& s = state();
    ProgramOptions o = programOptions(s);
    readProgramOptions(dataFileToRead(QStringLiteral("numopt.dat")), o);
    s.soundoff = o.soundoff;
    s.tsoundoff = o.tsoundoff;
    s.unpass = o.unpass;
    s.usspell = o.usspell;
}

}  // namespace qm

#include "shell/form1.h"

#include "shell/forms.h"
#include "shell/pictures.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "sound/sound.h"
#include "ui/make.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace qm {

namespace {

// A compiled-in picture filling the control, at the screen's resolution.
void drawPicture(QWidget* w, const QString& path)
{
    QPainter p(w);
    paintPicture(p, w->rect(), path);
}

}  // namespace

// The title artwork.
class TitlePicture : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { drawPicture(this, QStringLiteral(":/pictures/title.svg")); }
};

// A caption keeps its text and font for screen readers, but is drawn from an
// outline of that text (made by tools/captionart): drawing text loads the
// font configuration, which costs more time and memory than the rest of the
// title window.
class TitleCaption : public QLabel {
    Q_OBJECT
public:
    TitleCaption(const QString& text, QString outline, QWidget* parent)
        : QLabel(text, parent), outline_(std::move(outline))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override { drawPicture(this, outline_); }

private:
    QString outline_;
};

namespace {

// Screen readers see the title artwork as an image.
QAccessibleInterface* titleArtAccessible(const QString& key, QObject* obj)
{
    if (key != QLatin1String("qm::TitlePicture"))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(obj), QAccessible::Graphic);
}

}  // namespace

TitleWindow::TitleWindow(std::function<void()> loadMain, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      loadMain_(std::move(loadMain))
{
    setObjectName("Form1");
    setWindowTitle(QString());
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(twips(5880), twips(2940));

    static const bool factory = (QAccessible::installFactory(titleArtAccessible), true);
    Q_UNUSED(factory);
    artwork = new TitlePicture(this);
    artwork->setObjectName("Image1");
    artwork->setAccessibleName(tr("Quillomath title"));
    placeTwips(artwork, 885, 75, 4410, 1620);

    titleCaption = new TitleCaption(QStringLiteral("Quillomath"),
                              QStringLiteral(":/pictures/caption-name.svg"), this);
    titleCaption->setObjectName("Label1");
    placeTwips(titleCaption, 1320, 840, 3585, 375);
    titleCaption->setFont(namedFont("Times New Roman", 15.75, true, true));
    titleCaption->setAlignment(Qt::AlignCenter);

    subtitleCaption = new TitleCaption(QStringLiteral("Incorporating 'Tavo's Numbers Game'"),
                              QStringLiteral(":/pictures/caption-strap.svg"), this);
    subtitleCaption->setObjectName("Label2");
    placeTwips(subtitleCaption, 480, 1710, 4995, 330);
    subtitleCaption->setFont(namedFont("Times New Roman", 10));
    subtitleCaption->setAlignment(Qt::AlignCenter);
    // The first frame is the gradient alone, so the window is up as soon as
    // a bare one would be; the artwork and captions follow in the next.
    artwork->hide();
    titleCaption->hide();
    subtitleCaption->hide();

    tickTimer = new QTimer(this);
    tickTimer->setObjectName("Timer1");
    tickTimer->setInterval(480);
    connect(tickTimer, &QTimer::timeout, this, &TitleWindow::tick);

    scaleform(this);
    centreform(this);
    removeStrayCopies();
    readopts();
    setColsuf();
    tickTimer->start();
}

void TitleWindow::tick()
{
    if (mainLoaded_)
        return;
    ++tickCount;
    if (tickCount == 3) {
        // Played without holding the window, so that a click can cut it
        // short; the next tick waits for its end, as after a waiting play.
        if (titlesnd())
            tickTimer->setInterval(recordingMs(QStringLiteral("Numbers1")) + 480);
    } else if (tickCount == 4) {
        tickTimer->setInterval(480);
    } else if (tickCount == 9) {
        loadMain();
    }
}

void TitleWindow::skip()
{
    if (mainLoaded_)
        return;
    if (tickCount >= 3) {
        if (SoundBackend* sound = services().sound)
            sound->stop();
    }
    loadMain();
}

void TitleWindow::loadMain()
{
    mainLoaded_ = true;
    tickTimer->stop();
    if (loadMain_)
        loadMain_();
}

void TitleWindow::mousePressEvent(QMouseEvent*) { skip(); }

void TitleWindow::keyPressEvent(QKeyEvent*) { skip(); }

void TitleWindow::showArtwork()
{
    artwork->show();
    titleCaption->show();
    subtitleCaption->show();
}

void TitleWindow::paintEvent(QPaintEvent*)
{
    if (!painted_) {
        painted_ = true;
        // Queued: runs once this frame is on the screen.
        QMetaObject::invokeMethod(this, &TitleWindow::showArtwork, Qt::QueuedConnection);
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
    // Only 1 switches a choice on; the file may hold any number.
    s.soundoff = o.soundoff == 1;
    s.tsoundoff = o.tsoundoff == 1;
    s.unpass = o.unpass;
    s.usspell = o.usspell == 1;
}

}  // namespace qm

#include "form1.moc"

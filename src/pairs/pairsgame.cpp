#include "pairs/pairsgame.h"

#include "dialogs/modal.h"
#include "halloffame/halloffame.h"
#include "pairs/board.h"
#include "shell/forms.h"
#include "shell/services.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qm {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QFont arial(double pt, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

}  // namespace

PairsGame::PairsGame(const char* name, const Layout& lay, QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Matching Pairs"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    menubar = new QMenuBar(this);
    box->setMenuBar(menubar);
    area = new QWidget(this);
    area->setObjectName("area");
    area->setFixedSize(twips(lay.area.width()), twips(lay.area.height()));
    box->addWidget(area);

    Label4 = label(area, "Label4", QString());
    placeTwips(Label4, lay.label4.x(), lay.label4.y(), lay.label4.width(), lay.label4.height());
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(true);
    Label4->setFont(arial(9.75, true));

    Picture1 = new QWidget(area);
    Picture1->setObjectName("Picture1");
    Picture1->setAutoFillBackground(true);
    placeTwips(Picture1, lay.picture1.x(), lay.picture1.y(), lay.picture1.width(),
               lay.picture1.height());
    Picture1->hide();

    for (int i = 0; i < 17; ++i) {
        auto* b = new QPushButton(area);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAutoDefault(false);
        if (i < 16) {
            b->setFocusPolicy(Qt::NoFocus);
            b->setAccessibleName(QStringLiteral("Covered card %1").arg(i + 1));
            placeTwips(b, lay.coverLeft[i % 4], lay.coverTop[i / 4], lay.cover.width(),
                       lay.cover.height());
        } else {
            b->setAccessibleName(QString());
            placeTwips(b, lay.holder.x(), lay.holder.y(), 825, 225);
        }
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[i] = b;
    }

    Label2 = label(area, "Label2", QStringLiteral("Goes:"));
    Label3 = label(area, "Label3", QStringLiteral("0"));
    for (QLabel* l : {Label2, Label3}) {
        l->setFont(arial(12, true));
        l->adjustSize();
    }
    placeTwips(Label2, lay.label2.x(), lay.label2.y(), 1095, 375);
    placeTwips(Label3, lay.label3.x(), lay.label3.y(), 735, 375);

    Command2 = new QPushButton(QStringLiteral("Exit"), area);
    Command2->setObjectName("Command2");
    Command2->setAutoDefault(false);
    Command2->setFont(arial(8.25, true));
    placeTwips(Command2, lay.command2.x(), lay.command2.y(), 1125, 315);
    connect(Command2, &QPushButton::clicked, this, &PairsGame::Command2_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &PairsGame::Timer1_Timer);

    hlpmnu = menubar->addMenu(QStringLiteral("&Help"));
    hlpmnu->setObjectName("hlpmnu");
    hlpply = hlpmnu->addAction(QStringLiteral("How to Play"));
    hlpply->setObjectName("hlpply");
    hiscor = menubar->addMenu(QStringLiteral("&Hall of Fame"));
    hiscor->setObjectName("hiscor");
    viewhs = hiscor->addAction(QStringLiteral("&View Hall of Fame"));
    viewhs->setObjectName("viewhs");
    delhs = hiscor->addAction(QStringLiteral("&Clear Hall of Fame"));
    delhs->setObjectName("delhs");
    connect(hlpply, &QAction::triggered, this,
            [this] { message(this, MsgIcon::Information, helpText()); });
    connect(viewhs, &QAction::triggered, this, [this] { showHallOfFame(this); });
    connect(delhs, &QAction::triggered, this, [this] { clearhs(this, clearQuestion()); });
}

PairsGame::~PairsGame()
{
    Timer1->stop();
}

void PairsGame::place()
{
    // Menus are not scaled: the bar matches the pop-ups it opens.
    menubar->setFont(QApplication::font(menubar));
    const QSize designed = area->size();
    area->setMinimumSize(0, 0);
    area->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    scaleform(this);
    const State& s = state();
    area->setFixedSize(qRound(designed.width() * s.xscale), qRound(designed.height() * s.yscale));
    setFixedSize(area->width(), area->height() + menubar->sizeHint().height());
    centreform(this);
}

void PairsGame::newBoard()
{
    hof().gamescore = 0;
    turned = 0;
    showGoes();
    for (int i = 0; i < kPairCards; ++i) {
        Command1[i]->show();
        Command1[i]->raise();
        face(i)->hide();
    }
}

void PairsGame::showGoes()
{
    Label3->setText(QString::number(hof().gamescore));
}

void PairsGame::Form_Activate()
{
    Command1[16]->setFocus(Qt::OtherFocusReason);
    Picture1->show();
}

bool PairsGame::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        Form_Activate();
    return QDialog::event(e);
}

bool PairsGame::anyCovered() const
{
    for (int i = 0; i < kPairCards; ++i)
        if (!Command1[i]->isHidden())
            return true;
    return false;
}

void PairsGame::Command1_Click(int index)
{
    if (turned == 2 || index == 16 || Command1[index]->isHidden())
        return;
    Command2->setEnabled(false);
    clicksnd();
    Command1[index]->hide();
    face(index)->show();
    Command1[16]->setFocus(Qt::OtherFocusReason);
    if (turned == 0)
        first = index;
    else
        second = index;
    ++turned;
    if (turned < 2)
        return;
    if (matches(first, second))
        matched();
    else
        wrong();
}

void PairsGame::matched()
{
    hof().gamescore += 1;
    showGoes();
    rightsnd();
    turned = 0;
    if (anyCovered()) {
        Command2->setEnabled(true);
        return;
    }
    cleared();
}

void PairsGame::offerScore()
{
    storehs(this);
    Command2->setEnabled(true);
}

void PairsGame::wrong()
{
    pause(0);
    wrongsnd();
    hof().gamescore += 1;
    showGoes();
    for (int i : {first, second}) {
        face(i)->hide();
        Command1[i]->show();
    }
    turned = 0;
    Command2->setEnabled(true);
}

void PairsGame::Timer1_Timer()
{
    for (int i = 0; i < kPairCards; ++i)
        face(i)->setVisible(face(i)->isHidden());
}

void PairsGame::Command2_Click()
{
    state().pairsmode = 0;
    Timer1->stop();
    accept();
}

// Closing the window or Escape is Exit, and waits like Exit while a go is
// judged.
void PairsGame::closeEvent(QCloseEvent* e)
{
    if (!Command2->isEnabled()) {
        e->ignore();
        return;
    }
    state().pairsmode = 0;
    Timer1->stop();
    QDialog::closeEvent(e);
}

void PairsGame::reject()
{
    if (Command2->isEnabled())
        Command2_Click();
}

}  // namespace qm

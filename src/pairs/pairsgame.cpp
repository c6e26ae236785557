/*
 * Builds the parts that both pairs windows share and runs the round through them. The constructor
 * lays out the covers, the goes count, Exit, the menus and the keyboard board from a Layout's
 * twips. Every action goes through runner.act to the round: a cover click, Space or Enter on the
 * board, Exit, a close or Escape. The runner hands each effect to apply, which redraws on Changed,
 * offers a score while the round is suspended, and leaves on Closed. render reads only the round,
 * so it can run at any time.
 */
#include "pairs/pairsgame.h"

#include "dialogs/modal.h"
#include "halloffame/halloffame.h"
#include "pairs/focusring.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/make.h"
#include "ui/secondpress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qm {

// The round's card count must equal the size of the window's arrays of covers and faces.
static_assert(PairsRound::kCards == kPairCards);

PairsGame::PairsGame(const char* name, const Layout& lay, Finale finale, QWidget* parent)
    : QDialog(parent), round(finale), blinkTimer(new QTimer(this))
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

    instruction = label(area, "Label4", QString());
    placeTwips(instruction, lay.instruction.x(), lay.instruction.y(), lay.instruction.width(),
               lay.instruction.height());
    instruction->setAlignment(Qt::AlignCenter);
    instruction->setWordWrap(true);
    instruction->setFont(arial(9.75, true));

    cardArea = new QWidget(area);
    cardArea->setObjectName("Picture1");
    cardArea->setAutoFillBackground(true);
    placeTwips(cardArea, lay.cardArea.x(), lay.cardArea.y(), lay.cardArea.width(),
               lay.cardArea.height());
    cardArea->hide();

    for (int i = 0; i < kPairCards; ++i) {
        auto* b = new QPushButton(area);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAutoDefault(false);
        // No cover takes the focus: the keyboard reaches all of them through the board.
        b->setFocusPolicy(Qt::NoFocus);
        ignoreSecondPress(b);
        b->setAccessibleName(QStringLiteral("Covered card %1").arg(i + 1));
        placeTwips(b, lay.coverLeft[i % 4], lay.coverTop[i / 4], lay.cover.width(),
                   lay.cover.height());
        connect(b, &QPushButton::clicked, this, [this, i] {
            // The board's current cell moves to the clicked card, without the ring, before the
            // round hears of the click.
            cards->clickedAt(i);
            runner.act([this, i] { return round.cardClicked(i); });
        });
        covers[i] = b;
    }

    goesCaption = label(area, "Label2", QStringLiteral("Goes:"));
    goesLabel = label(area, "Label3", QStringLiteral("0"));
    for (QLabel* l : {goesCaption, goesLabel}) {
        l->setFont(arial(12, true));
        l->adjustSize();
    }
    placeTwips(goesCaption, lay.goesCaption.x(), lay.goesCaption.y(), 1095, 375);
    placeTwips(goesLabel, lay.goes.x(), lay.goes.y(), 735, 375);

    exitButton = new QPushButton(QStringLiteral("Exit"), area);
    exitButton->setObjectName("Command2");
    exitButton->setAutoDefault(false);
    exitButton->setFont(arial(8.25, true));
    placeTwips(exitButton, lay.exit.x(), lay.exit.y(), 1125, 315);
    connect(exitButton, &QPushButton::clicked, this, &PairsGame::exitClicked);

    // Last, so that its ring lies over the covers and the faces.
    cards = new GridFocus(4, kPairCards, area);
    cards->setObjectName("cards");
    // The covers and the board are both children of area, so a cover's geometry is already in the
    // board's parent coordinates.
    cards->cellRect = [this](int i) { return covers[i]->geometry(); };
    cards->cellName = [this](int i) {
        // A turned card is heard by its face's name, and a covered one as "Covered card n".
        return round.up(i) ? faceName(i) : covers[i]->accessibleName();
    };
    connect(cards, &GridFocus::activated, this,
            [this](int i) { runner.act([this, i] { return round.cardClicked(i); }); });
    setTabOrder(cards, exitButton);

    helpMenu = addNamedMenu(menubar, "hlpmnu", QStringLiteral("&Help"));
    howToPlay = addNamedItem(helpMenu, "hlpply", QStringLiteral("How to Play"));
    hallOfFameMenu = addNamedMenu(menubar, "hiscor", QStringLiteral("&Hall of Fame"));
    viewHallOfFame = addNamedItem(hallOfFameMenu, "viewhs", QStringLiteral("&View Hall of Fame"));
    clearHallOfFame = addNamedItem(hallOfFameMenu, "delhs", QStringLiteral("&Clear Hall of Fame"));
    connect(howToPlay, &QAction::triggered, this,
            [this] { message(this, MsgIcon::Information, helpText()); });
    connect(viewHallOfFame, &QAction::triggered, this, [this] { showHallOfFame(this, pairsScores(state())); });
    connect(clearHallOfFame, &QAction::triggered, this,
            [this] { clearhs(this, pairsScores(state()), clearQuestion()); });

    blinkTimer->setObjectName("Timer1");
    blinkTimer->setInterval(PairsRound::kBlinkMs);
    connect(blinkTimer, &QTimer::timeout, this, &PairsGame::blink);

    // matches is virtual, so this lambda must not run before the derived window is built.
    round.setMatch([this](int a, int b) { return matches(a, b); });
    runner.show = [this](const Effect& e) { apply(e); };
}

void PairsGame::beginRound()
{
    // Pending effects of the previous round are cancelled first, so none of them plays over the
    // new round.
    runner.cancel();
    runner.act([this] { return round.begin(); });
}

void PairsGame::apply(const Effect& e)
{
    switch (e.kind) {
    case Effect::Kind::Changed:
        render();
        break;
    case Effect::Kind::OfferScore: {
        // The round goes on once the offer is over; the blinks go on under it.
        auto resume = runner.suspend();
        // resume is called with no value once the score offer is done, which lets the round go on.
        offerScore(this, pairsScores(state()), e.value, [resume] { resume({}); });
        break;
    }
    case Effect::Kind::Closed:
        leave();
        break;
    default:
        break;
    }
}

void PairsGame::blink()
{
    runner.now(round.blink());
}

void PairsGame::place()
{
    // Menus are not scaled: the bar matches the pop-ups it opens.
    menubar->setFont(QApplication::font(menubar));
    // The designed size is kept before the fixed size is lifted, so that scaleform can resize the
    // area. The area is then fixed again at the scaled size: 349 by 334 pixels at a scale of 1.5
    // becomes 524 by 501, and the window adds the menu bar's height.
    const QSize designed = area->size();
    area->setMinimumSize(0, 0);
    area->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    scaleform(this);
    const State& s = state();
    area->setFixedSize(qRound(designed.width() * s.xscale), qRound(designed.height() * s.yscale));
    setFixedSize(area->width(), area->height() + menubar->sizeHint().height());
    centreform(this);
}

void PairsGame::render()
{
    for (int i = 0; i < kPairCards; ++i) {
        covers[i]->setVisible(!round.up(i));
        face(i)->setVisible(round.faceShown(i));
        tellFace(i, round.up(i));
    }
    goesLabel->setText(QString::number(round.goes()));
    exitButton->setEnabled(round.exitAllowed());
    cards->refresh();
    // The timer is started or stopped only when its state differs from the round's, so a running
    // blink is not restarted on every redraw.
    if (round.blinking() != blinkTimer->isActive())
        round.blinking() ? blinkTimer->start() : blinkTimer->stop();
}

void PairsGame::Form_Activate()
{
    // With this reason the board takes the focus without turning the ring on; the ring shows only
    // after Tab. This runs at each show and each activation, and the card area stays hidden until
    // the first of them.
    cards->setFocus(Qt::OtherFocusReason);
    cardArea->show();
}

bool PairsGame::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        Form_Activate();
    return QDialog::event(e);
}

void PairsGame::exitClicked()
{
    runner.act([this] { return round.exit(); });
}

void PairsGame::leave()
{
    // The timer and the runner stop before the dialog is accepted, so no blink or effect reaches
    // the window after it closes.
    blinkTimer->stop();
    runner.cancel();
    accept();
}

// Closing the window or Escape is Exit, and waits like Exit while a go is
// judged: the round says whether it may close.
void PairsGame::closeEvent(QCloseEvent* e)
{
    // The close is refused here; the window closes only through leave, once the round returns
    // Closed.
    e->ignore();
    exitClicked();
}

void PairsGame::reject()
{
    // Escape is routed to Exit too, instead of closing the window at once.
    exitClicked();
}

}  // namespace qm

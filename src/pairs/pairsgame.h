#pragma once
// What the two pairs windows share: sixteen covers over the card faces, the
// goes shown, Exit, the Help and Hall of Fame menus, and the keyboard board.
// The round (core/pairsround.h) holds the rules and returns what should
// happen; the window hands every action to its runner (ui/effectrunner.h),
// which plays the effects and calls render() for each Changed. No handler
// waits. A window supplies its faces, its match test and its texts.
//
// The mouse turns a card by clicking its cover. The keyboard reaches the
// cards through `cards`, which lies over them: the arrows, Home and End move
// its ring and Space or Enter turns the card under it, through the same
// entry point as a click.

#include "core/pairsround.h"
#include "pairs/board.h"
#include "ui/effectrunner.h"

#include <QDialog>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

namespace qm {

class GridFocus;

class PairsGame : public QDialog {
    Q_OBJECT
public:
    // Twips at design size: the client area, the instruction, the card area,
    // the places of the covers, of the goes caption and count, and of Exit.
    struct Layout {
        QSize area;
        QRect instruction;
        QRect cardArea;
        std::array<int, 4> coverLeft;
        std::array<int, 4> coverTop;
        QSize cover;
        QPoint goesCaption;
        QPoint goes;
        QPoint exit;
    };

    PairsGame(const char* name, const Layout& layout, Finale finale, QWidget* parent);

    PairsRound round;
    EffectRunner runner;   // after the round: it goes first, with the round's calls
    QTimer* blinkTimer;    // Timer1: from the board's clearing until Exit

    // Controls; each keeps the program's name as its object name.
    QWidget* area;                                // everything below the menu bar
    QLabel* instruction;                          // Label4
    QWidget* cardArea;                            // Picture1
    std::array<QPushButton*, kPairCards> covers;  // Command1(0..15)
    GridFocus* cards;                             // the board, for the keyboard
    QLabel* goesCaption;                          // Label2: "Goes:"
    QLabel* goesLabel;                            // Label3
    QPushButton* exitButton;                      // Command2
    QMenuBar* menubar;
    QMenu* helpMenu;                              // hlpmnu
    QMenu* hallOfFameMenu;                        // hiscor
    QAction* howToPlay;                           // hlpply
    QAction* viewHallOfFame;                      // viewhs
    QAction* clearHallOfFame;                     // delhs

    void exitClicked();
    // The blink timer's tick.
    void blink();
    // Draws the round.
    void render();

public slots:
    void Form_Activate();

protected:
    // The face of card i, inside the card area.
    virtual QWidget* face(int i) const = 0;
    // A face tells a screen reader what it shows only when it is up.
    virtual void tellFace(int i, bool told) = 0;
    virtual QString faceName(int i) const = 0;
    virtual bool matches(int a, int b) const = 0;
    virtual QString helpText() const = 0;
    virtual QString clearQuestion() const = 0;

    // Scale and centre; the menu bar keeps the system's font.
    void place();
    // A new round on a board still to be dealt.
    void beginRound();

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void apply(const Effect& effect);
    void leave();
};

}  // namespace qm

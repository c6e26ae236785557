#pragma once
// What the two pairs windows share: sixteen covers over the card faces, the
// go counting, the one-second wait on a wrong pair, the blinking after the
// last pair, Exit, and the Help and Hall of Fame menus. A window supplies
// its faces, its match test and its texts.
//
// The keyboard cannot open a card: the covers take no focus, and the focus
// rests on Command1(16), a button below the visible window whose clicks are
// ignored.

#include <QDialog>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

namespace qm {

class PairsGame : public QDialog {
    Q_OBJECT
public:
    // Twips at design size: the client area, the card area and the
    // places of the covers, Command1(16), Label2, Label3 and Command2.
    struct Layout {
        QSize area;
        QRect label4;
        QRect picture1;
        std::array<int, 4> coverLeft;
        std::array<int, 4> coverTop;
        QSize cover;
        QPoint holder;       // Command1(16)
        QPoint label2;
        QPoint label3;
        QPoint command2;
    };

    PairsGame(const char* name, const Layout& layout, QWidget* parent);
    ~PairsGame() override;

    // Controls, named as the program names them.
    QWidget* area;                       // everything below the menu bar
    QLabel* Label4;
    QWidget* Picture1;
    std::array<QPushButton*, 17> Command1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command2;
    QTimer* Timer1;
    QMenuBar* menubar;
    QMenu* hlpmnu;
    QMenu* hiscor;
    QAction* hlpply;
    QAction* viewhs;
    QAction* delhs;

    int turned = 0;
    int first = 0;
    int second = 0;

    void Command1_Click(int index);
    void Command2_Click();
    void Timer1_Timer();

public slots:
    void Form_Activate();

protected:
    // The face of card i, inside Picture1.
    virtual QWidget* face(int i) const = 0;
    virtual bool matches(int a, int b) const = 0;
    // The order of things once the board is cleared.
    virtual void cleared() = 0;
    virtual QString helpText() const = 0;
    virtual QString clearQuestion() const = 0;

    // Scale and centre; the menu bar keeps the system's font.
    void place();
    // gamescore and turned back to 0, every card covered.
    void newBoard();
    void showGoes();
    // Ends the game: the Hall of Fame offer, then Exit works again.
    void offerScore();

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void matched();
    void wrong();
    bool anyCovered() const;
};

}  // namespace qm

#pragma once
// The players and speed dialog: one or two players, their names, and the
// game speed or no timer.

#include "dialogs/optiondialog.h"
#include "dialogs/selector.h"

class QLineEdit;

namespace qm {

class PlayersDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit PlayersDialog(QWidget* parent = nullptr);
    void load();

    // Controls; the program's own names are their object names.
    QLabel* heading;          // Label1 "How many players?"
    QLabel* onePlayerLabel;   // Label11
    QLabel* twoPlayersLabel;  // Label10
    Selector* onePlayer;      // Image6
    Selector* twoPlayers;     // Image7
    QLabel* namesLabel;       // Label2
    QLabel* name1Label;       // Label3
    QLabel* name2Label;       // Label4
    QLineEdit* name1Box;      // Text1
    QLineEdit* name2Box;      // Text2
    QLabel* speedLabel;       // Label5
    Selector* noTimer;        // Image8
    Selector* slow;           // Image3
    Selector* medium;         // Image4
    Selector* fast;           // Image5
    QLabel* noTimerLabel;     // Label12
    QLabel* slowLabel;        // Label7
    QLabel* mediumLabel;      // Label8
    QLabel* fastLabel;        // Label9
    PaintedButton* okButton;  // Picture5(1)

    // The speed row; a game speed (`speed`) is its place in it.
    enum Speed { NoTimer, Slow, Medium, Fast };

public slots:
    void choosePlayers(int n);
    // A Speed.
    void chooseSpeed(int i);
    void activate();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void okClick() override;

private:
    QLineEdit* addTextBox(const char* name, const QString& accessibleName, int topTw);
    SelectorGroup players_ {this};
    SelectorGroup speed_ {this};
};

}  // namespace qm

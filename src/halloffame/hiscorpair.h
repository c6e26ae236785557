#pragma once
// The Hall of Fame window: rank and name on the left, the score on the
// right, and OK.

#include "halloffame/scores.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace qm {

class HallOfFameWindow : public QDialog {
    Q_OBJECT
public:
    explicit HallOfFameWindow(const ScoreList& list, QWidget* parent = nullptr);
    // Fills the lists from the list's file; with no file, says so and
    // leaves them empty.
    void load();

    QListWidget* scoreList;   // List1
    QListWidget* rankList;    // List2: rank and name
    QPushButton* okButton;

private:
    ScoreList list_;
    // Widens the name list (and the window with it) until every row shows
    // whole: a name of the longest length the name box takes is wider than
    // the list at design size.
    void fitNames();
};

}  // namespace qm

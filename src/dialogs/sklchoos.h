#pragma once
// The skill choice dialog: Lower, Intermediate or Higher skills, or the
// clock module; and the pop-up help check box.

#include "dialogs/optiondialog.h"
#include "dialogs/selector.h"

class QCheckBox;
class QTimer;

namespace qm {

class SkillDialog : public OptionDialog {
    Q_OBJECT
public:
    // The selectors in their row.
    enum Skill { Lower, Intermediate, Higher, ClockModule };

    explicit SkillDialog(QWidget* parent = nullptr);
    void load();

    // Controls; the program's own names are their object names.
    QLabel* heading;               // Label4 "Which Skills?"
    Selector* lowerChoice;         // Image3
    Selector* intermediateChoice;  // Image4
    Selector* higherChoice;        // Image5
    Selector* clockChoice;         // Image6
    QLabel* lowerLabel;            // Label1
    QLabel* intermediateLabel;     // Label2
    QLabel* higherLabel;           // Label3
    QLabel* clockLabel;            // Label10
    QLabel* lowerText;             // Label5
    QLabel* intermediateText;      // Label6
    QLabel* higherText;            // Label7
    QLabel* clockText;             // Label11
    QLabel* popHelpLabel;          // Label9
    QCheckBox* popHelpBox;         // Check1
    PaintedButton* okButton;       // Picture2(3)
    QTimer* firstRunTimer;         // Timer1: opens the program options on a first run

public slots:
    void firstRunTick();
    // A selector click: a Skill.
    void choose(int i);
    // F1: the Numbers Game's help index, with the first-run timer held.
    void showHelp();

protected:
    bool hintsOn() const override;
    void okClick() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    SelectorGroup group_ {this};
};

}  // namespace qm

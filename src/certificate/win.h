#pragma once
// The win window `win`: congratulates the winner (or says "Hard Luck" when
// the computer won), says what was won and when, announces an earned bonus
// game with a blinking "Bonus !" and prints itself as a certificate.

#include "certificate/printer.h"
#include "certificate/winrules.h"

#include <QDialog>

#include <functional>

class QLabel;

namespace qm {

class GameTimer;
class BlinkLabel;
class PaintedButton;
class Picture;

class WinWindow : public QDialog {
    Q_OBJECT
public:
    // `bonus`: the game's decision, shown by a blinking "Bonus !";
    // `printable`: "&Certificate" is ticked.
    WinWindow(const GameResult& result, bool bonus, bool printable, QWidget* parent = nullptr);
    void load();

    // Controls; the program's own names are their object names.
    QLabel* titleLabel;          // Label1
    QLabel* nameLabel;           // Label2
    QLabel* gameLabel;           // Label3
    QLabel* dateLabel;           // Label4
    BlinkLabel* bonusLabel;      // Label5 "Bonus !"
    QLabel* printingLabel;       // Label22, shown while printing
    QLabel* practiceLines;       // what practice moved, under the buttons; not on the certificate
    Picture* wellDonePicture;    // picture1
    Picture* hardLuckPicture;    // Image1
    PaintedButton* okButton;     // Picture5(1)
    PaintedButton* printButton;  // Picture5(6)
    GameTimer* bonusBlinker;   // blinks "Bonus !"

    const WinContent& content() const { return content_; }
    // What goes on paper: the window's texts, the date with its year.
    Certificate certificate() const;

public slots:
    void blinkBonus();
    // Release on "Print Certificate".
    void printClick();
    // Prints the certificate; says so when it cannot.
    void printfrm();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    // No printer, and the PDF could not be saved: says why and where, and
    // offers to save it elsewhere until it is saved or the offer refused.
    void offerOtherFolder(const PrintingModule* module, const Certificate& page, PrintOutcome out);

    GameResult result_;
    bool bonus_;
    bool printable_;
    WinContent content_;
};

// The save dialog offered when the certificate cannot be saved where it
// was to go: the file chosen, empty on Cancel. `suggested` is a whole path.
using SaveDialog = std::function<QString(QWidget* parent, const QString& suggested)>;
// Replaces it (tests); an empty function brings back the real one.
void setSaveDialog(SaveDialog dialog);

// Shows the win window modally.
void showWinWindow(QWidget* parent, const GameResult& result, bool bonus, bool printable);
// The same without waiting: window-modal over `parent`; `closed` follows
// once it is closed.
void openWinWindow(QWidget* parent, const GameResult& result, bool bonus, bool printable,
                   std::function<void()> closed);

}  // namespace qm

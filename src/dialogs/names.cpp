/*
 * Builds the players-and-speed dialog, with two selector groups and two name boxes, and moves
 * values between it and the program state. load copies state into the controls, correcting an
 * out-of-range player count or speed in state as it goes. choosePlayers and chooseSpeed write
 * state at once, while the timer-off flag and the names are written only at OK. An event filter
 * makes Enter step from the first name box to the second and keeps focus there until a first name
 * exists; each activation puts the caret at the end of the first name.
 */
#include "dialogs/names.h"

#include "dialogs/modal.h"
#include "dialogs/rules.h"
#include "shell/buttons.h"
#include "shell/forms.h"
#include "shell/optfile.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace qm {

namespace {

bool isEnter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Both Return and the keypad Enter count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void focusAtEnd(QLineEdit* t)
{
    t->setFocus(Qt::OtherFocusReason);
    t->setCursorPosition(t->text().size());
}
}  // namespace

// 90 twips of room below the OK button, which would otherwise sit on the
// window's edge.
PlayersDialog::PlayersDialog(QWidget* parent) : OptionDialog("names", 4395, 4080 + 90, kLightGreen, parent)
{
    heading = addLabel("Label1", QStringLiteral("How many players?"), {885, 60, 2535, 315}, 12,
                       true, kCentreTop);
    // Without a title bar, the heading is the window's name for screen readers.
    setAccessibleName(heading->text());
    onePlayerLabel =
        addLabel("Label11", QStringLiteral("1 :"), {615, 405, 555, 375}, 12, true, kRightSide);
    onePlayer = addSelector("Image6", {1125, 375, 480, 480}, QStringLiteral("1 player"));
    twoPlayersLabel =
        addLabel("Label10", QStringLiteral("2 :"), {2535, 375, 555, 375}, 12, true, kRightSide);
    twoPlayers = addSelector("Image7", {3030, 375, 480, 480}, QStringLiteral("2 players"));
    namesLabel = addLabel("Label2", QStringLiteral("Type in players names"), {225, 975, 3735, 285},
                          10, true, kCentreTop);
    name1Label = addLabel("Label3", QStringLiteral("Your  name?"), {-15, 1335, 2265, 375}, 10,
                          false, kRightSide);
    name1Box = addTextBox("Text1", QStringLiteral("Your name"), 1305);
    name2Label = addLabel("Label4", QStringLiteral("Computer  name?"), {-15, 1815, 2235, 375}, 10,
                          false, kRightSide);
    name2Box = addTextBox("Text2", QStringLiteral("Computer name"), 1785);
    speedLabel = addLabel("Label5", QStringLiteral("Game Speed?"), {1425, 2370, 1695, 315}, 10,
                          true, kCentreTop);
    noTimer = addSelector("Image8", {465, 2700, 480, 480}, QStringLiteral("No timer"));
    noTimerLabel =
        addLabel("Label12", QStringLiteral("No timer"), {75, 3060, 1155, 255}, 8, false, kUnder);
    slow = addSelector("Image3", {1470, 2700, 480, 480}, QStringLiteral("Slow"));
    slowLabel =
        addLabel("Label7", QStringLiteral("Slow"), {1380, 3060, 615, 255}, 8, false, kUnder);
    medium = addSelector("Image4", {2550, 2700, 480, 480}, QStringLiteral("Medium"));
    mediumLabel =
        addLabel("Label8", QStringLiteral("Medium"), {2310, 3060, 975, 255}, 8, false, kUnder);
    fast = addSelector("Image5", {3570, 2700, 480, 480}, QStringLiteral("Fast"));
    fastLabel =
        addLabel("Label9", QStringLiteral("Fast"), {3465, 3060, 615, 255}, 8, false, kUnder);
    hint = new HintLabel("Label6", 2145, 3345, kLightYellow, this);
    okButton = addOk("Picture5(1)", {1695, 3660, 990, 330});

    // The selector index is zero-based: index 0 is one player, so i + 1 gives the count.
    addGroup(players_, {onePlayer, twoPlayers}, [this](int i) { choosePlayers(i + 1); });
    // The index is passed as the speed value itself, so the group's order must follow NoTimer,
    // Slow, Medium, Fast.
    addGroup(speed_, {noTimer, slow, medium, fast}, [this](int i) { chooseSpeed(i); });
    namesLabel->installEventFilter(this);

    addHint(heading, QStringLiteral(" If 1 player is chosen, the 2nd player is the computer. "));
    addHint(namesLabel, QStringLiteral(" If no names are entered, default names will be used. "));
    addHint(name1Label, QStringLiteral(" Enter your name and press 'enter'. "));
    // The hint is chosen each time it shows, from the label's current text: a '2' in it means two
    // players.
    addHint(name2Label, [this] {
        return name2Label->text().contains(QLatin1Char('2'))
                   ? QStringLiteral(" Type in the name of player 2. ")
                   : QStringLiteral(" Give the computer a name - maybe a friend or a toy. ");
    });
    addHint(speedLabel, QStringLiteral(" Choose a speed to suit your child. "));
}

QLineEdit* PlayersDialog::addTextBox(const char* name, const QString& accessibleName, int topTw)
{
    auto* t = new QLineEdit(this);
    t->setObjectName(name);
    t->setAccessibleName(accessibleName);
    t->setFont(dialogFont(10));
    placeTwips(t, 2265, topTw, 1700, 360);
    // A character the options file cannot hold is not typed at all,
    // rather than saved as "?".
    t->setValidator(new NameValidator(t));
    // Names are kept whole; only the options file has a limit, far beyond
    // any name.
    t->setMaxLength(int(kMaxOptText));
    t->installEventFilter(this);  // Enter moves between the boxes
    return t;
}

void PlayersDialog::load()
{
    // Both groups are reset first, to Medium and one player, so any value not changed below keeps
    // these defaults.
    place();
    speed_.select(Medium);
    players_.select(0);
    State& s = state();
    // An out-of-range count is corrected in state itself, not only on screen: 0 or 3 becomes 1.
    if (s.players != 1 && s.players != 2)
        s.players = 1;
    if (s.players == 2)
        choosePlayers(2);
    // Any speed other than Slow or Fast, NoTimer included, is stored as Medium; the no-timer
    // choice is kept apart in timeroff.
    if (s.speed != Slow && s.speed != Fast)
        s.speed = Medium;
    if (s.speed == Slow)
        chooseSpeed(Slow);
    else if (s.speed == Fast)
        chooseSpeed(Fast);
    // Applied after the speed, so the no-timer selector shows while state().speed keeps the speed
    // chosen underneath.
    if (s.timeroff == 1)
        chooseSpeed(NoTimer);
    if (!s.name1.isEmpty())
        name1Box->setText(s.name1);
    if (!s.name2.isEmpty())
        name2Box->setText(s.name2);
}

void PlayersDialog::choosePlayers(int n)
{
    players_.select(n - 1);
    // name2Label's hint reads this text, looking for the '2'.
    name2Label->setText(n == 1 ? QStringLiteral("Computer name?")
                               : QStringLiteral("Player 2  name?"));
    name2Box->setAccessibleName(n == 1 ? QStringLiteral("Computer name")
                                       : QStringLiteral("Player 2 name"));
    state().players = n;
}

void PlayersDialog::chooseSpeed(int i)
{
    speed_.select(i);
    // "No timer" is read at OK; the speed keeps its last value.
    if (i != NoTimer)
        state().speed = i;
}

void PlayersDialog::activate()
{
    focusAtEnd(name1Box);
}

bool PlayersDialog::event(QEvent* e)
{
    // Only WindowActivate is handled, so each return to the dialog puts the caret back in the
    // first box.
    if (e->type() == QEvent::WindowActivate)
        activate();
    return OptionDialog::event(e);
}

bool PlayersDialog::eventFilter(QObject* o, QEvent* e)
{
    if (o == name1Box && isEnter(e)) {
        focusAtEnd(name2Box);
        // Returning true consumes Enter, so the dialog does not act on it as well.
        return true;
    }
    if (o == name2Box && isEnter(e)) {
        // Enter in the second box sends focus back only while the first name is empty; otherwise
        // it is swallowed and does nothing.
        if (name1Box->text().isEmpty())
            focusAtEnd(name1Box);
        return true;
    }
    if (o == namesLabel && e->type() == QEvent::MouseButtonRelease)
        namesLabel->setText(QStringLiteral("Type in your name."));
    return OptionDialog::eventFilter(o, e);
}

void PlayersDialog::okClick()
{
    raiseOk(okButton);
    clicksnd();
    State& s = state();
    // timeroff is read from the no-timer selector only here, at OK.
    s.timeroff = noTimer->isChecked() ? 1 : 0;
    // An empty name gets a default, which is written into the box too, so the next show displays
    // it.
    if (name1Box->text().isEmpty())
        name1Box->setText(defaultName1());
    s.name1 = name1Box->text();
    if (name2Box->text().isEmpty())
        name2Box->setText(defaultName2(s.players));
    s.name2 = name2Box->text();
    accept();
}

}  // namespace qm

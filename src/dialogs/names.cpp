#include "dialogs/names.h"

#include "dialogs/modal.h"
#include "dialogs/rules.h"
#include "shell/buttons.h"
#include "shell/forms.h"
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
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void focusAtEnd(QLineEdit* t)
{
    t->setFocus(Qt::OtherFocusReason);
    t->setCursorPosition(t->text().size());
}

// Longest name a name box takes: it fits the name's place on the board.
constexpr int kMaxName = 14;
}  // namespace

// 90 twips of room below the OK button, which would otherwise sit on the
// window's edge.
names::names(QWidget* parent) : OptionDialog("names", 4395, 4080 + 90, kLightGreen, parent)
{
    Label1 = addLabel("Label1", QStringLiteral("How many players?"), {885, 60, 2535, 315}, 12, true,
                      kCentreTop);
    // Without a title bar, the heading is the window's name for screen readers.
    setAccessibleName(Label1->text());
    Label11 =
        addLabel("Label11", QStringLiteral("1 :"), {615, 405, 555, 375}, 12, true, kRightSide);
    Image6 = addSelector("Image6", {1125, 375, 480, 480}, QStringLiteral("1 player"));
    Label10 =
        addLabel("Label10", QStringLiteral("2 :"), {2535, 375, 555, 375}, 12, true, kRightSide);
    Image7 = addSelector("Image7", {3030, 375, 480, 480}, QStringLiteral("2 players"));
    Label2 = addLabel("Label2", QStringLiteral("Type in players names"), {225, 975, 3735, 285}, 10,
                      true, kCentreTop);
    Label3 = addLabel("Label3", QStringLiteral("Your  name?"), {-15, 1335, 2265, 375}, 10, false,
                      kRightSide);
    Text1 = addTextBox("Text1", QStringLiteral("Your name"), 1305);
    Label4 = addLabel("Label4", QStringLiteral("Computer  name?"), {-15, 1815, 2235, 375}, 10,
                      false, kRightSide);
    Text2 = addTextBox("Text2", QStringLiteral("Computer name"), 1785);
    Label5 = addLabel("Label5", QStringLiteral("Game Speed?"), {1425, 2370, 1695, 315}, 10, true,
                      kCentreTop);
    Image8 = addSelector("Image8", {465, 2700, 480, 480}, QStringLiteral("No timer"));
    Label12 =
        addLabel("Label12", QStringLiteral("No timer"), {75, 3060, 1155, 255}, 8, false, kUnder);
    Image3 = addSelector("Image3", {1470, 2700, 480, 480}, QStringLiteral("Slow"));
    Label7 = addLabel("Label7", QStringLiteral("Slow"), {1380, 3060, 615, 255}, 8, false, kUnder);
    Image4 = addSelector("Image4", {2550, 2700, 480, 480}, QStringLiteral("Medium"));
    Label8 = addLabel("Label8", QStringLiteral("Medium"), {2310, 3060, 975, 255}, 8, false, kUnder);
    Image5 = addSelector("Image5", {3570, 2700, 480, 480}, QStringLiteral("Fast"));
    Label9 = addLabel("Label9", QStringLiteral("Fast"), {3465, 3060, 615, 255}, 8, false, kUnder);
    hint = new HintLabel("Label6", 2145, 3345, kLightYellow, this);
    Picture5 = addOk(1, "Picture5(1)", {1695, 3660, 990, 330});

    addGroup(players_, {Image6, Image7}, [this](int i) { choosePlayers(i + 1); });
    addGroup(speed_, {Image8, Image3, Image4, Image5}, [this](int i) { chooseSpeed(i); });
    Label2->installEventFilter(this);

    addHint(Label1, QStringLiteral(" If 1 player is chosen, the 2nd player is the computer. "));
    addHint(Label2, QStringLiteral(" If no names are entered, default names will be used. "));
    addHint(Label3, QStringLiteral(" Enter your name and press 'enter'. "));
    addHint(Label4, [this] {
        return Label4->text().contains(QLatin1Char('2'))
            ? QStringLiteral(" Type in the name of player 2. ")
            : QStringLiteral(" Give the computer a name - maybe a friend or a toy. ");
    });
    addHint(Label5, QStringLiteral(" Choose a speed to suit your child. "));
}

QLineEdit* names::addTextBox(const char* name, const QString& accessibleName, int topTw)
{
    auto* t = new QLineEdit(this);
    t->setObjectName(name);
    t->setAccessibleName(accessibleName);
    t->setFont(dialogFont(10));
    placeTwips(t, 2265, topTw, 1700, 360);
    // A character the options file cannot hold is not typed at all,
    // rather than saved as "?".
    t->setValidator(new NameValidator(t));
    t->setMaxLength(kMaxName);
    t->installEventFilter(this);  // Enter moves between the boxes
    return t;
}

void names::Form_Load()
{
    place();
    speed_.select(2);
    players_.select(0);
    State& s = state();
    if (s.players != 1 && s.players != 2)
        s.players = 1;
    if (s.players == 2)
        choosePlayers(2);
    if (s.speed != 1 && s.speed != 3)
        s.speed = 2;
    if (s.speed == 1)
        chooseSpeed(1);
    else if (s.speed == 3)
        chooseSpeed(3);
    if (s.timeroff == 1)
        chooseSpeed(0);
    if (!s.name1.isEmpty())
        Text1->setText(s.name1);
    if (!s.name2.isEmpty())
        Text2->setText(s.name2);
}

void names::choosePlayers(int n)
{
    players_.select(n - 1);
    Label4->setText(n == 1 ? QStringLiteral("Computer name?") : QStringLiteral("Player 2  name?"));
    Text2->setAccessibleName(n == 1 ? QStringLiteral("Computer name")
                                    : QStringLiteral("Player 2 name"));
    state().players = n;
}

void names::chooseSpeed(int i)
{
    speed_.select(i);
    // "No timer" is read at OK; the speed keeps its last value.
    if (i > 0)
        state().speed = i;
}

void names::Form_Activate()
{
    focusAtEnd(Text1);
}

bool names::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return OptionDialog::event(e);
}

bool names::eventFilter(QObject* o, QEvent* e)
{
    if (o == Text1 && isEnter(e)) {
        focusAtEnd(Text2);
        return true;
    }
    if (o == Text2 && isEnter(e)) {
        if (Text1->text().isEmpty())
            focusAtEnd(Text1);
        return true;
    }
    if (o == Label2 && e->type() == QEvent::MouseButtonRelease)
        Label2->setText(QStringLiteral("Type in your name."));
    return OptionDialog::eventFilter(o, e);
}

void names::okClick()
{
    raiseOk(Picture5);
    clicksnd();
    State& s = state();
    s.timeroff = Image8->isChecked() ? 1 : 0;
    if (Text1->text().isEmpty())
        Text1->setText(defaultName1());
    s.name1 = Text1->text();
    if (Text2->text().isEmpty())
        Text2->setText(defaultName2(s.players));
    s.name2 = Text2->text();
    accept();
}

}  // namespace qm

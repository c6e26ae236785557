/*
 * Builds the message window's heading, text and OK button in twips on the OptionDialog base, and
 * puts the focus back on OK whenever the window shows or is activated, so a key press goes to OK
 * and not to some other control.
 */
#include "dialogs/element.h"

#include "shell/forms.h"

#include <QEvent>
#include <QPushButton>

namespace qm {

// 90 twips of room below the OK button, which would otherwise touch the edge.
GameOptionsWindow::GameOptionsWindow(QWidget* parent)
    : OptionDialog("element", 4200, 1770 + 90, QColor(255, 255, 192), parent)
{
    heading = addLabel("Label2", QStringLiteral("Current Game Options"), {0, 90, 4185, 330}, 12.75,
                       true, kCentred);
    setColours(heading, QColor(192, 255, 192), QColor(255, 0, 0));
    // The text starts empty; each caller sets it after load.
    messageText = addLabel("Label1", QString(), {105, 465, 4005, 885}, 9.75, true, kCentred);
    setColours(messageText, QColor(192, 255, 255), QColor(128, 0, 128));
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName("Command1");
    placeTwips(okButton, 1710, 1395, 765, 285);
    okButton->setFont(dialogFont(8));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &GameOptionsWindow::accept);
}

void GameOptionsWindow::load()
{
    place();
}

void GameOptionsWindow::activate()
{
    okButton->setFocus(Qt::OtherFocusReason);
}

bool GameOptionsWindow::event(QEvent* e)
{
    // Show covers the first appearance and WindowActivate a return from another window; both end
    // with OK focused.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        activate();
    return OptionDialog::event(e);
}

}  // namespace qm

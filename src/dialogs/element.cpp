#include "dialogs/element.h"

#include "shell/forms.h"

#include <QEvent>
#include <QPushButton>

namespace qm {

// 90 twips of room below the OK button, which would otherwise touch the edge.
element::element(QWidget* parent)
    : OptionDialog("element", 4200, 1770 + 90, QColor(255, 255, 192), parent)
{
    Label2 = addLabel("Label2", QStringLiteral("Current Game Options"), {0, 90, 4185, 330}, 12.75,
                      true, kCentred);
    setColours(Label2, QColor(192, 255, 192), QColor(255, 0, 0));
    Label1 = addLabel("Label1", QString(), {105, 465, 4005, 885}, 9.75, true, kCentred);
    setColours(Label1, QColor(192, 255, 255), QColor(128, 0, 128));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName("Command1");
    placeTwips(Command1, 1710, 1395, 765, 285);
    Command2 = new QPushButton(this);
    Command2->setObjectName("Command2");
    placeTwips(Command2, 60, 2775, 270, 285);
    for (QPushButton* b : {Command1, Command2}) {
        b->setAutoDefault(false);
        b->setFont(dialogFont(8));
    }
    connect(Command1, &QPushButton::clicked, this, &element::accept);
}

void element::focusOk()
{
    focusOk_ = true;
    Command1->setDefault(true);
}

void element::Form_Load()
{
    place();
}

void element::Form_Activate()
{
    (focusOk_ ? Command1 : Command2)->setFocus(Qt::OtherFocusReason);
}

bool element::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        Form_Activate();
    return OptionDialog::event(e);
}

}  // namespace qm

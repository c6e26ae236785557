/*
 * A plain window with a File menu, sized in twips. Form_Load scales, centres and shows it, then
 * closes the title window if one was given.
 */
#include "numbers/main.h"

#include "shell/forms.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace qm {

main::main(QWidget* form1) : form1_(form1)
{
    setObjectName("main");
    setWindowTitle(QStringLiteral("Quillomath: The Numbers Game"));
    resize(twips(9600), twips(6510));
    menuBar()->addMenu(QStringLiteral("&File"));
}

void main::Form_Load()
{
    scaleform(this);
    centreform(this);
    show();
    if (form1_)
        form1_->close();
}

void main::closeEvent(QCloseEvent* e)
{
    e->accept();
}

}  // namespace qm

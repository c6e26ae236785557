#include "dialogs/modal.h"

#include "dialogs/rules.h"
#include "shell/program.h"

#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>

namespace qm {

namespace {

DialogHooks& hooks() { return program().seam<DialogHooks>(); }

// A type of its own, so the program keeps it apart from other functions.
struct HelpOpenerPart {
    HelpOpener open;
};

HelpOpener& helpOpener() { return program().seam<HelpOpenerPart>().open; }

}  // namespace

void setDialogHooks(DialogHooks h)
{
    hooks() = std::move(h);
}

void setHelpOpener(HelpOpener opener)
{
    helpOpener() = std::move(opener);
}

void openHelp(QWidget* parent, const QString& file)
{
    if (helpOpener())
        helpOpener()(parent, file);
}

void runModal(QDialog* d)
{
    if (!hooks().modal) {
        d->exec();
        return;
    }
    d->show();
    hooks().modal(d);
    if (d->isVisible())
        d->hide();
}

namespace {

bool showBox(QWidget* parent, MsgIcon icon, const QString& text, bool yesNo, const QString& title,
             bool noByDefault = false)
{
    if (hooks().message)
        return hooks().message(icon, text);
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Question, QMessageBox::NoIcon};
    QMessageBox box(icons[int(icon)], title.isEmpty() ? QStringLiteral("Quillomath") : title, text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    if (noByDefault)
        box.setDefaultButton(QMessageBox::No);
    return box.exec() != QMessageBox::No;
}

}  // namespace

bool message(QWidget* parent, MsgIcon icon, const QString& text, const QString& title)
{
    return showBox(parent, icon, text, icon == MsgIcon::Question, title);
}

bool askYesNo(QWidget* parent, MsgIcon icon, const QString& text, bool noByDefault)
{
    return showBox(parent, icon, text, true, QString(), noByDefault);
}

namespace {

QString inputBox(QWidget* parent, const QString& prompt, const QString& title, int maxLength,
                 bool secret, bool name)
{
    if (hooks().input)
        return hooks().input(prompt, title);
    QInputDialog box(parent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(QString());
    box.setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    if (auto* edit = box.findChild<QLineEdit*>()) {
        edit->setMaxLength(maxLength);
        if (name)
            edit->setValidator(new NameValidator(edit));
    }
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

}  // namespace

QString inputText(QWidget* parent, const QString& prompt, const QString& title, int maxLength,
                  bool secret)
{
    return inputBox(parent, prompt, title, maxLength, secret, false);
}

QString inputName(QWidget* parent, const QString& prompt, const QString& title, int maxLength)
{
    return inputBox(parent, prompt, title, maxLength, false, true);
}

QValidator::State NameValidator::validate(QString& text, int&) const
{
    return std::all_of(text.cbegin(), text.cend(), nameCharOk) ? Acceptable : Invalid;
}

}  // namespace qm

/*
 * Routes every modal show, message box and input box through the DialogHooks seam kept in the
 * program, so tests answer at once; with no hook the real Qt dialog runs. The blocking forms use
 * exec, while the ...Then forms open the dialog window-modal and pass the answer on from its
 * finished signal, freeing the dialog afterwards. makeBox and makeInput build the boxes both forms
 * share, and the help opener is a second seam held the same way.
 */
#include "dialogs/modal.h"

#include "dialogs/rules.h"
#include "shell/program.h"

#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <memory>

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
    // An empty opener is checked first, because calling an empty std::function throws
    // std::bad_function_call.
    if (helpOpener())
        helpOpener()(parent, file);
}

void runModal(QDialog* d)
{
    if (!hooks().modal) {
        d->exec();
        return;
    }
    // The hook needs the dialog visible to find and click its controls; it may return with the
    // dialog still shown, so it is hidden here.
    d->show();
    hooks().modal(d);
    if (d->isVisible())
        d->hide();
}

namespace {

QMessageBox* makeBox(QWidget* parent, MsgIcon icon, const QString& text, bool yesNo,
                     const QString& title, bool noByDefault)
{
    // Indexed by the MsgIcon value, so this table must keep the enum's order: Exclamation maps to
    // Warning.
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Question, QMessageBox::NoIcon};
    auto* box = new QMessageBox(icons[int(icon)], title.isEmpty() ? QStringLiteral("Quillomath") : title,
                                text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                                parent);
    if (noByDefault)
        box->setDefaultButton(QMessageBox::No);
    return box;
}

bool showBox(QWidget* parent, MsgIcon icon, const QString& text, bool yesNo, const QString& title,
             bool noByDefault = false)
{
    if (hooks().message)
        return hooks().message(icon, text);
    std::unique_ptr<QMessageBox> box(makeBox(parent, icon, text, yesNo, title, noByDefault));
    // Anything but No counts as true, so an OK box returns true.
    return box->exec() != QMessageBox::No;
}

void boxThen(QWidget* parent, MsgIcon icon, const QString& text, bool yesNo,
             std::function<void(bool)> answered)
{
    if (hooks().message) {
        const bool yes = hooks().message(icon, text);
        if (answered)
            answered(yes);
        return;
    }
    QMessageBox* box = makeBox(parent, icon, text, yesNo, QString(), false);
    // WA_DeleteOnClose frees the box once it is closed, as nothing else owns it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [box, answered](int) {
        // The answer is true unless the No button was the one clicked, the same rule showBox uses.
        if (answered)
            answered(box->clickedButton() != box->button(QMessageBox::No));
    });
    box->open();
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

QInputDialog* makeInput(QWidget* parent, const QString& prompt, const QString& title, int maxLength,
                        bool secret, bool name)
{
    auto* box = new QInputDialog(parent);
    box->setInputMode(QInputDialog::TextInput);
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setTextValue(QString());
    box->setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    // The line edit is found among the dialog's children because QInputDialog gives no direct way
    // to set its length limit or validator; if none is found, the box goes without both.
    if (auto* edit = box->findChild<QLineEdit*>()) {
        edit->setMaxLength(maxLength);
        if (name)
            edit->setValidator(new NameValidator(edit));
    }
    return box;
}

QString inputBox(QWidget* parent, const QString& prompt, const QString& title, int maxLength,
                 bool secret, bool name)
{
    if (hooks().input)
        return hooks().input(prompt, title);
    std::unique_ptr<QInputDialog> box(makeInput(parent, prompt, title, maxLength, secret, name));
    // Cancel gives an empty string, the same as an accepted empty entry, so callers cannot tell
    // them apart.
    return box->exec() == QDialog::Accepted ? box->textValue() : QString();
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

void openModal(QDialog* d, std::function<void(int)> finished)
{
    // With the hook, the dialog runs at once, its result is read and it is deleted here, so
    // finished is called before openModal returns.
    if (hooks().modal) {
        d->show();
        hooks().modal(d);
        if (d->isVisible())
            d->hide();
        const int result = d->result();
        delete d;
        if (finished)
            finished(result);
        return;
    }
    // deleteLater rather than delete, since d is still emitting finished when this lambda runs.
    QObject::connect(d, &QDialog::finished, d, [d, finished](int result) {
        d->deleteLater();
        if (finished)
            finished(result);
    });
    d->open();
}

void messageThen(QWidget* parent, MsgIcon icon, const QString& text, std::function<void(bool)> answered)
{
    boxThen(parent, icon, text, icon == MsgIcon::Question, std::move(answered));
}

void askYesNoThen(QWidget* parent, MsgIcon icon, const QString& text, std::function<void(bool)> answered)
{
    boxThen(parent, icon, text, true, std::move(answered));
}

void inputNameThen(QWidget* parent, const QString& prompt, const QString& title, int maxLength,
                   std::function<void(const QString&)> typed)
{
    // typed is called with no empty check, so the caller must always pass a function.
    if (hooks().input) {
        typed(hooks().input(prompt, title));
        return;
    }
    QInputDialog* box = makeInput(parent, prompt, title, maxLength, false, true);
    QObject::connect(box, &QDialog::finished, box, [box, typed](int result) {
        box->deleteLater();
        typed(result == QDialog::Accepted ? box->textValue() : QString());
    });
    box->open();
}

QValidator::State NameValidator::validate(QString& text, int&) const
{
    // Every character must pass nameCharOk; an empty text is Acceptable, and nothing is
    // Intermediate, so a single bad character rejects the edit.
    return std::all_of(text.cbegin(), text.cend(), nameCharOk) ? Acceptable : Invalid;
}

}  // namespace qm

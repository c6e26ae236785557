#pragma once
// Modal showing, message boxes and the input box, each through a seam that
// tests replace (setDialogHooks) so that nothing blocks.

#include "dialogs/dialogs.h"

#include <QValidator>

#include <functional>

namespace qm {

// Shows `d` modally and returns when it is hidden again.
void runModal(QDialog* d);
// A message box with the program title (or `title`). A Question box has Yes
// and No and returns true for Yes; the others have OK and return true.
bool message(QWidget* parent, MsgIcon icon, const QString& text, const QString& title = QString());
// A box with Yes and No whatever its icon; true for Yes. A question that
// destroys something has No as its default: Enter answers No.
bool askYesNo(QWidget* parent, MsgIcon icon, const QString& text, bool noByDefault = false);
// An input box; empty on Cancel. The entry takes at most `maxLength` characters;
// a `secret` entry is not shown as it is typed.
QString inputText(QWidget* parent, const QString& prompt, const QString& title, int maxLength,
                  bool secret = false);
// An input box for a name kept in a single-byte file: a character the file
// cannot hold is refused as it is typed, so it never goes in.
QString inputName(QWidget* parent, const QString& prompt, const QString& title, int maxLength);

// The same without a nested event loop: shown window-modal over the
// parent, and the function is called once it is closed. The tests' seams
// answer at once, so the function is then called before these return.
// `d` is deleted once it has finished.
void openModal(QDialog* d, std::function<void(int result)> finished = {});
// A message box; `answered` gets true for Yes (and for OK).
void messageThen(QWidget* parent, MsgIcon icon, const QString& text,
                 std::function<void(bool)> answered = {});
void askYesNoThen(QWidget* parent, MsgIcon icon, const QString& text,
                  std::function<void(bool)> answered);
// An input box for a name; `typed` gets "" on Cancel.
void inputNameThen(QWidget* parent, const QString& prompt, const QString& title, int maxLength,
                   std::function<void(const QString&)> typed);

// The validator of every name box: only the printable characters the
// single-byte files hold (nameCharOk).
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override;
};

}  // namespace qm

#pragma once
// Modal showing, message boxes and the input box, each through a seam that
// tests replace (setDialogHooks) so that nothing blocks.

#include "dialogs/dialogs.h"

#include <QValidator>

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

// The validator of every name box: only the printable characters the
// single-byte files hold (nameCharOk).
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override;
};

}  // namespace qm

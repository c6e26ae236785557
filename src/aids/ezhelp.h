#pragma once
// The help index: the topics of one help file on the left, the chosen
// topic's text on the right.

#include "aids/hyp.h"
#include "dialogs/optiondialog.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qm {

class HelpIndex : public OptionDialog {
    Q_OBJECT
public:
    // `helpfile`: the bare name of the file in the program's folder.
    HelpIndex(const QString& helpfile, QWidget* parent = nullptr);
    // Reads the topics; a faulty file shows a message and keeps what was read.
    void load();

    QLabel *heading, *textPanel, *programLabel, *makersLabel, *topicTitle;
    QListWidget* topics;
    QPlainTextEdit* helpText;  // scrolls when a text outgrows the panel
    QPushButton* okButton;

    // Nothing here to lose: Escape and the window's close leave too.
    void reject() override { QDialog::reject(); }

public slots:
    void topicChosen();

protected:
    void okClick() override { accept(); }
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void setTitle(const QString& title);
    QString helpfile_;
    HelpTopics help_;
};

// Shows the help index for `helpfile` modally over `parent`.
void showHelpIndex(QWidget* parent, const QString& helpfile);
// Lets the dialogs and the clock window open the help index (setHelpOpener).
void installHelpIndex();

}  // namespace qm

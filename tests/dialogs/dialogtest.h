#pragma once
// Helpers shared by the dialog tests: clicking controls and scripting the
// modal seams.

#include "dialogs/dialogs.h"
#include "support/fakes.h"

#include <QDialog>
#include <QTest>
#include <QWidget>

namespace qm::test {

inline void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A dialog loaded and shown (not modally), ready to be clicked.
template <class D> struct Shown : D {
    Shown()
    {
        this->load();
        this->show();
    }
};

// Clicks of the click sound so far.
inline int clicks(const TestServices& ts)
{
    return int(ts.sound.played.count("2.wav"));
}

// The test's services plus scripted dialog hooks; the kept dialogs and the
// hooks are gone again afterwards.
struct DialogTest : TestServices {
    QStringList messages;  // texts of the message boxes shown
    QStringList inputs;  // what the input box returns, in turn ("" = Cancel)
    QList<bool> answers;  // Yes (true) / No for question boxes, in turn
    std::function<void(QDialog*)> onModal;

    DialogTest()
    {
        DialogHooks h;
        h.modal = [this](QDialog* d) {
            if (onModal)
                onModal(d);
        };
        h.message = [this](MsgIcon icon, const QString& text) {
            messages << text;
            return icon != MsgIcon::Question || (answers.isEmpty() ? false : answers.takeFirst());
        };
        h.input = [this](const QString&, const QString&) {
            return inputs.isEmpty() ? QString() : inputs.takeFirst();
        };
        setDialogHooks(h);
    }
    ~DialogTest()
    {
        destroyDialogs();
        setDialogHooks({});
    }
};

}  // namespace qm::test

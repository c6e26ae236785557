#include "dialogs/dialogs.h"

#include "dialogs/element.h"
#include "dialogs/franges.h"
#include "dialogs/modal.h"
#include "dialogs/names.h"
#include "dialogs/optionn.h"
#include "dialogs/ranges.h"
#include "dialogs/rngcount.h"
#include "dialogs/rules.h"
#include "dialogs/sklchoos.h"
#include "shell/program.h"
#include "shell/state.h"

#include <QCheckBox>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <optional>

namespace qm {

namespace {

// The kept dialogs. A QPointer forgets a dialog its parent window took with
// it, so the next use loads a fresh one.
struct Kept {
    QPointer<SkillDialog> skill;
    QPointer<PlayersDialog> players;
    QPointer<NumberRangeDialog> numbers;
    QPointer<CountingRangeDialog> counting;
    QPointer<FractionRangeDialog> fractions;
    // The pop-up help menu's tick, set while the skill dialog was not
    // loaded: its check box takes it when it loads.
    std::optional<bool> popHelpTick;
};

Kept& kept() { return program().seam<Kept>(); }

// Loads the dialog on first use.
template <class D> D* loaded(QPointer<D>& slot, QWidget* parent)
{
    if (!slot) {
        slot = new D(parent);
        slot->load();
    }
    return slot;
}

RangeDialog* rangeDialog(QWidget* parent)
{
    switch (Family(state().gamtype)) {
    case Family::counting:
        return loaded(kept().counting, parent);
    case Family::fractions:
        return loaded(kept().fractions, parent);
    default:
        return loaded(kept().numbers, parent);
    }
}

// A bracket of the description, as "(speed = medium).", is not broken
// across lines: its blanks do not break.
QString keepBracketsTogether(QString text)
{
    int depth = 0;
    for (QChar& c : text) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            depth = std::max(0, depth - 1);
        else if (depth > 0 && c == QLatin1Char(' '))
            c = QChar(0x00a0);
    }
    return text;
}

}  // namespace

bool skillHintsTicked()
{
    if (const SkillDialog* s = kept().skill)
        return s->popHelpBox->isChecked();
    return state().pophelp;
}

void showSkillDialog(QWidget* parent)
{
    Kept& k = kept();
    SkillDialog* d = loaded(k.skill, parent);
    if (k.popHelpTick) {
        d->popHelpBox->setChecked(*k.popHelpTick);
        k.popHelpTick.reset();
    }
    runModal(d);
    // A clock choice unloads it: the next show starts from its load steps.
    if (state().clockchosen)
        delete d;
}

void showRangeDialog(QWidget* parent)
{
    runModal(rangeDialog(parent));
}

void loadRangeDialog(QWidget* parent)
{
    // Also when it was loaded before the options were accepted: the saved
    // value is what the engine must find.
    rangeDialog(parent)->applySaved();
}

void showPlayersDialog(QWidget* parent)
{
    runModal(loaded(kept().players, parent));
}

void showProgramOptions(QWidget* parent)
{
    // Loaded afresh each time: its hint line and password button follow
    // the files and state of the moment.
    ProgramOptionsDialog d(parent);
    d.load();
    runModal(&d);
}

void showElement(QWidget* parent, const QString& text)
{
    GameOptionsWindow d(parent);
    d.load();
    d.messageText->setText(keepBracketsTogether(text));
    d.messageText->setAccessibleName(text);
    d.setAccessibleName(d.heading->text());
    runModal(&d);
}

namespace {

GameOptionsWindow* makeElement(QWidget* parent, const QString& text, const QString& heading, double headingPt,
                     double textPt)
{
    auto* d = new GameOptionsWindow(parent);
    d->load();
    const double x = state().xscale;
    d->heading->setText(heading);
    d->heading->setFont(dialogFont(headingPt * x, true));
    d->messageText->setText(keepBracketsTogether(text));
    d->messageText->setAccessibleName(text);
    d->messageText->setFont(dialogFont(textPt * x, true));
    d->setAccessibleName(heading);
    return d;
}

}  // namespace

void showElement(QWidget* parent, const QString& text, const QString& heading, double headingPt,
                 double textPt)
{
    std::unique_ptr<GameOptionsWindow> d(makeElement(parent, text, heading, headingPt, textPt));
    runModal(d.get());
}

void openElement(QWidget* parent, const QString& text, const QString& heading, double headingPt,
                 double textPt, std::function<void()> closed)
{
    openModal(makeElement(parent, text, heading, headingPt, textPt),
              [closed = std::move(closed)](int) {
                  if (closed)
                      closed();
              });
}

void setPopHelpTick(bool on)
{
    if (SkillDialog* s = kept().skill)
        s->popHelpBox->setChecked(on);
    else
        kept().popHelpTick = on;
}

void destroyDialogs()
{
    Kept& k = kept();
    delete k.skill;
    delete k.players;
    delete k.numbers;
    delete k.counting;
    delete k.fractions;
    k.popHelpTick.reset();
}

}  // namespace qm

/*
 * Opens a learning aid by name. The five tutorial topics go through a table to a page name handed
 * to `TutorialPage`. The other names are matched one by one, each to its own window class.
 * `showModal` builds the window on the stack, calls its `load`, then `runModal`, so the window is
 * destroyed when the modal run returns.
 */
#include "aids/aids.h"

#include "aids/about.h"
#include "aids/calculator.h"
#include "aids/chartnew.h"
#include "aids/otherprog.h"
#include "aids/showchart.h"
#include "aids/showtables.h"
#include "aids/tutorials.h"
#include "dialogs/modal.h"

namespace qm {

namespace {

template <class W, class... Args> void showModal(QWidget* parent, Args&&... args)
{
    // The parent is passed last because every window constructor used here takes its parent as its
    // final argument.
    W w(std::forward<Args>(args)..., parent);
    w.load();
    runModal(&w);
}

}  // namespace

bool openAid(QWidget* parent, const QString& name)
{
    // Each topic name maps to the tutorial page to open. The table is checked before the other
    // names.
    static const std::pair<const char*, const char*> topics[] = {
        {"shortcuts", "Multut"}, {"division", "divtut"},       {"decimals", "dectut"},
        {"fractions", "fractut"}, {"percentages", "perctut"},
    };
    for (const auto& [topic, page] : topics)
        if (name == QLatin1String(topic)) {
            showModal<TutorialPage>(parent, QString::fromLatin1(page));
            return true;
        }
    if (name == QLatin1String("timestables"))
        showModal<TablesWindow>(parent);
    else if (name == QLatin1String("calculator"))
        showModal<Calculator>(parent);
    else if (name == QLatin1String("chart"))
        showModal<MultiplicationChartPage>(parent);
    else if (name == QLatin1String("simpchart"))
        showModal<ChartRulesPage>(parent);
    else if (name == QLatin1String("otherprog"))
        showModal<OtherProgramsPage>(parent);
    else if (name == QLatin1String("about"))
        showModal<AboutBox>(parent);
    else
        return false;
    // Each named branch above reaches this line; only an unknown name returns false.
    return true;
}

}  // namespace qm

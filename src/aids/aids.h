#pragma once
// Opens a learning aid by the name the main window asks for.

#include <QString>

class QWidget;

namespace qm {

// Shows the window called `name` modally over `parent`: "timestables",
// "calculator", "chart", "simpchart", the five tutorial topics
// ("shortcuts", "division", "fractions", "decimals", "percentages"),
// "otherprog" or "about". False when the name is none of these.
bool openAid(QWidget* parent, const QString& name);

}  // namespace qm

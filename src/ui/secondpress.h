#pragma once
// A double click is one click. The second press of a double click reaches a
// widget as a double-click event, and QWidget takes that for another press
// by default: a control that acts on the press acts twice, and a button
// that acts on the release after a press clicks twice.

class QWidget;

namespace qm {

// From now on the second press of a double click on `w` does nothing when
// the first press went to `w` as well. One whose first press went to
// another control is a press of its own.
void ignoreSecondPress(QWidget* w);

}  // namespace qm

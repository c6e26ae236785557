#pragma once
// Every window the main window opens, found by the name the main window
// gives it. Kept apart from the main window so each window's folder stays a
// library of its own, and so tests can open the real windows too.

#include <QString>

namespace qm {

class NumbersWindow;

// Opens the window called `name` modally over `hub`; unknown names do nothing.
// The win window and the pairs windows do not wait: `hub` goes on once they
// are closed (NumbersWindow::windowClosed).
void openWindow(NumbersWindow* hub, const QString& name);

// Routes every window of `hub` through openWindow.
void connectWindows(NumbersWindow* hub);

}  // namespace qm

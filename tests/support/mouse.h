#pragma once
// A double click as the window system delivers it: a press and a release,
// then the second press as a double-click event, and its release.

#include <QTest>
#include <QWidget>

namespace qm::test {

// The first click goes to `first`, the second press and its release to
// `second` (by default the same control).
inline void doubleClick(QWidget* first, QWidget* second = nullptr,
                        Qt::MouseButton button = Qt::LeftButton)
{
    if (!second)
        second = first;
    QTest::mousePress(first, button, {}, first->rect().center());
    QTest::mouseRelease(first, button, {}, first->rect().center());
    QTest::mouseDClick(second, button, {}, second->rect().center());
    QTest::mouseRelease(second, button, {}, second->rect().center());
}

}  // namespace qm::test

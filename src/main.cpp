// Quillomath: start-up. One copy only, then the title window, which loads
// the main window.

#include "app/windows.h"
#include "numbers/numberswindow.h"
#include "progress/recorder.h"
#include "shell/form1.h"
#include "shell/instance.h"
#include "shell/services.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLockFile>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>

namespace {

// A second start asked for this copy: its windows come to the front, the
// one on top (a dialog, the clock) last.
void bringToFront()
{
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == modal || w->windowType() == Qt::Popup
            || w->windowType() == Qt::ToolTip)
            continue;
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        w->raise();
    }
    if (modal != nullptr) {
        modal->raise();
        modal->activateWindow();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    // On X11 a shared-memory backing store makes every small repaint (a
    // blinking "?", a clock's second hand) wait for a round trip to the X
    // server first; sent in the request itself such repaints cost a third
    // less, and a whole window's first frame about as much as before.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillomath"));
    // Ties the windows to the desktop entry, its name and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillomath.quillomath"));
    const QString title = QStringLiteral("Quillomath");

    // Only a live copy refuses the start; a lock that cannot be made at all
    // (a full or read-only runtime folder) must not keep the child out.
    QLockFile lock(qm::instanceLockPath());
    QString why;
    switch (qm::takeInstanceLock(lock, &why)) {
    case qm::InstanceLock::running: {
        qm::askToShow(lock.fileName());
        QMessageBox box(QMessageBox::Warning, title, title + QStringLiteral(" is already running. "),
                        QMessageBox::Ok);
        box.exec();
        return 0;
    }
    case qm::InstanceLock::unavailable:
        std::fprintf(stderr, "Quillomath: starting without the one-copy lock %s: %s\n",
                     qPrintable(QDir::toNativeSeparators(lock.fileName())), qPrintable(why));
        break;
    case qm::InstanceLock::taken:
        qm::listenForShow(lock.fileName(), &app, bringToFront);
        break;
    }

    qm::installRealServices();
    qm::services().sound = qm::sdlSoundBackend();
    QDir::setCurrent(qm::services().programDir);
    qm::installProgressRecord();

    qm::TitleWindow* title1 = nullptr;
    qm::NumbersWindow* mainWindow = nullptr;
    title1 = new qm::TitleWindow([&] {
        // Set here, not at the start: an SVG icon loads its own plugin, which
        // the title window does not need.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/desktop/org.quillomath.quillomath.svg")));
        mainWindow = new qm::NumbersWindow(title1);
        qm::connectWindows(mainWindow);
        mainWindow->load();
    });
    title1->setAttribute(Qt::WA_DeleteOnClose);
    title1->show();
    const int rc = app.exec();
    delete mainWindow;
    return rc;
}

// Quillomath: start-up. One instance only, then the title window, which
// loads the main window.

#include "app/windows.h"
#include "numbers/main.h"
#include "shell/form1.h"
#include "shell/services.h"
#include "shell/state.h"
#include "sound/sound.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillomath"));
    const QString title = QStringLiteral("Quillomath");

    // A lock left by a crashed run is stale (its process is gone) and is taken over.
    QString lockDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (lockDir.isEmpty())
        lockDir = QDir::tempPath();
    QLockFile lock(QDir(lockDir).filePath(QStringLiteral("quillomath.lock")));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        QMessageBox box(QMessageBox::Warning, title, title + QStringLiteral(" is already running. "),
                        QMessageBox::Ok);
        box.exec();
        return 0;
    }

    qm::installRealServices();
    qm::services().sound = qm::sdlSoundBackend();
    QDir::setCurrent(qm::services().programDir);

    qm::Form1* title1 = nullptr;
    qm::main* mainWindow = nullptr;
    title1 = new qm::Form1([&] {
        mainWindow = new qm::main(title1);
        qm::connectWindows(mainWindow);
        mainWindow->Form_Load();
    });
    title1->setAttribute(Qt::WA_DeleteOnClose);
    title1->show();
    const int rc = app.exec();
    delete mainWindow;
    return rc;
}

// Kestrav Financial Astrology: starts the application object and runs the event loop.
#include "MakerHost.h"
#include "app/Application.h"
#include "shell/Languages.h"
#include "shell/QtDesktop.h"
#include "shell/SingleInstance.h"
#include "windows/Look.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    // From the first moment to the last: even a second copy that only says it is already running keeps
    // the program's files in use.
    const RunningMark running;
    QApplication app(argc, argv);
    // The settings store is addressed by this name.
    QApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName());
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTRAV_APP_ID));
    QApplication::setWindowIcon(look::programIcon());
    // The program ends only through ExitApplication, never because its last window closed for a move.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before any text is made: every window, message and dialog speaks the user's language.
    InstallSystemLanguage();

    QtDesktop desktop;
    KestravApplication application(desktop);
    application.StartApplication(QApplication::arguments());
    // A second copy has already ended during start-up, before any event loop ran.
    if (application.hasEnded())
        return 0;
    return QApplication::exec();
}

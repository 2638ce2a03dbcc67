// Starts the application object, waits for the birth-details window to be painted and writes its
// widget tree to a file, for bench_replica_window.   Usage: bench_capture <file>
#include "BenchDesktop.h"
#include "BenchSession.h"
#include "Replica.h"

#include <QFile>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrav-financial-astrology"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    BenchDesktop desktop;
    KestravApplication application(desktop);
    application.setEndProcess([](int) {});
    if (!bench::StartAndWait(application))
        return 1;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QDataStream out(&file);
    out << bench::Capture(application.mainWindow());
    return out.status() == QDataStream::Ok && file.flush() ? 0 : 1;
}

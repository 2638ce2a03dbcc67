// One full session of the program through its application object: start, a reading, the report
// window. Prints the peak resident memory (KiB) once the report window has been painted.
#include "BenchDesktop.h"
#include "BenchSession.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrav-financial-astrology"));
    QApplication::setQuitOnLastWindowClosed(false);

    BenchDesktop desktop;
    KestravApplication application(desktop);
    application.setEndProcess([](int) {});
    if (!bench::StartAndWait(application))
        return 1;
    bench::FillBirthDetails(application.mainWindow());
    if (!bench::ProceedAndWait(application))
        return 1;

    // The report window is modal: close it from inside its own event loop once it has been painted.
    long peak = -1;
    bench::PaintWait painted([](QWidget* w) { return qobject_cast<frmSave*>(w) != nullptr; });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* report = qobject_cast<frmSave*>(QApplication::activeModalWidget())) {
            if (painted.window() == report) {
                peak = bench::PeakResidentKb();
                // For finding out where the memory goes: a copy of the process's memory map.
                if (const char* dump = std::getenv("KESTRAV_BENCH_SMAPS")) {
                    QFile in(QStringLiteral("/proc/self/smaps"));
                    QFile out(QString::fromLocal8Bit(dump));
                    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                        out.write(in.readAll());
                }
                report->reject();
            }
        }
    });
    poll.start(1);
    application.resultWindow()->cmdPrint_Click();
    poll.stop();
    if (peak < 0)
        return 1;
    std::printf("%ld\n", peak);
    std::fflush(stdout);
    // Like the probe for the baseline: no teardown.
    _exit(0);
}

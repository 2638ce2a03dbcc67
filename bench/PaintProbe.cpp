// Preloaded (LD_PRELOAD) into a program under measurement, so the program itself stays as shipped:
// when the wanted window has been shown and painted, writes the time and the peak resident memory to
// the file named by KESTRAV_BENCH_OUT and ends the process at once.
//   KESTRAV_BENCH_WINDOW  objectName of the window to wait for; empty: the first window that paints.
//   KESTRAV_BENCH_SMAPS   where to copy /proc/self/smaps at that moment (optional).
#include "BenchSupport.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

void reportAndEnd() {
    const long long now = bench::MonotonicNanoseconds();
    if (const char* out = std::getenv("KESTRAV_BENCH_OUT")) {
        if (FILE* file = std::fopen(out, "a")) {
            std::fprintf(file, "%lld %ld\n", now, bench::PeakResidentKb());
            std::fclose(file);
        }
    }
    // For finding out where the memory goes: a copy of the process's memory map.
    if (const char* dump = std::getenv("KESTRAV_BENCH_SMAPS")) {
        QFile in(QStringLiteral("/proc/self/smaps"));
        QFile copy(QString::fromLocal8Bit(dump));
        if (in.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
            copy.write(in.readAll());
    }
    // No teardown: only the way up is measured.
    _exit(0);
}

class Probe : public QObject {
public:
    explicit Probe(QObject* parent)
        : QObject(parent), wanted_(QString::fromLocal8Bit(qgetenv("KESTRAV_BENCH_WINDOW"))) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            if (wanted_.isEmpty() || window->objectName() == wanted_) {
                fired_ = true;
                // Runs once the whole window (every child of this paint pass) has been painted and flushed.
                QTimer::singleShot(0, qApp, &reportAndEnd);
            }
        }
        return false;
    }

private:
    QString wanted_;
    bool fired_ = false;
};

void installProbe() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QCoreApplication::instance()->installEventFilter(new Probe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

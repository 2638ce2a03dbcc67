// Clocks, memory figures and "shown and painted" waiting, shared by the benchmark programs.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

inline long long MonotonicNanoseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// CPU time of the whole process, every thread of it (Qt hands parts of large image work to a pool of
// threads): unlike the wall clock, it does not grow while other work on a busy machine has the processor.
inline long long ProcessCpuNanoseconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Wall clock and process CPU time from one start.
class Stopwatch {
public:
    Stopwatch() : wall_(MonotonicNanoseconds()), cpu_(ProcessCpuNanoseconds()) {}
    double wallMs() const { return (MonotonicNanoseconds() - wall_) / 1e6; }
    double cpuMs() const { return (ProcessCpuNanoseconds() - cpu_) / 1e6; }

private:
    long long wall_;
    long long cpu_;
};

// VmHWM: the most resident memory the process has had so far, in KiB.
inline long PeakResidentKb() {
    long kb = -1;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                kb = std::strtol(line + 6, nullptr, 10);
        }
        std::fclose(status);
    }
    return kb;
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n == 0)
        return 0;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Waits until a window matching `which` has received its first paint and that paint pass is over.
class PaintWait : public QObject {
public:
    explicit PaintWait(std::function<bool(QWidget*)> which) : which_(std::move(which)) {
        qApp->installEventFilter(this);
    }
    ~PaintWait() override { qApp->removeEventFilter(this); }

    // False when nothing was painted within the time limit.
    bool wait(int limitMs = 20000) {
        if (!done_) {
            QTimer::singleShot(limitMs, &loop_, [this] { loop_.exit(1); });
            if (loop_.exec() != 0)
                return false;
        }
        return true;
    }
    QWidget* window() const { return window_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (which_(window)) {
                seen_ = true;
                window_ = window;
                QTimer::singleShot(0, this, [this] {
                    done_ = true;
                    loop_.exit(0);
                });
            }
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> which_;
    QEventLoop loop_;
    QWidget* window_ = nullptr;
    bool seen_ = false;
    bool done_ = false;
};

template <typename T> std::function<bool(QWidget*)> IsA() {
    return [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; };
}

} // namespace bench

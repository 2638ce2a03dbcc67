// Times window openings of the program against bare Qt floors in the same process, alternating the
// sides so that drift and warm caches hit all alike. Prints one line per figure, medians in ms, first
// of the wall clock, then of the process's CPU time:
//   proceed <runs> <program> <same-widgets copy> <empty QMainWindow>  <the same three in CPU time>
//   report <runs> <program> <QTextEdit, same rich text> <QTextEdit, plain text>  <the same in CPU time>
//   links <characters> <runs> <name of addresses> <name of plain words>  <the same in CPU time>
//   open <characters> <runs> <name of addresses> <name of plain words>  <the same in CPU time>
//     (a reading file opened from the birth-details window until the result window is painted)
// Usage: bench_window_times [runs] [link runs]
// With --count, under callgrind (--collect-atstart=no --toggle-collect=bench_measured_opening), each
// figure's sides are opened once more after the timed rounds and their instruction counts dumped,
// labelled "proceed program", "proceed floor", "report program", "report floor",
// "links addresses <n>" and "links words <n>".
#include "BenchDesktop.h"
#include "BenchSession.h"
#include "Replica.h"

#include "reports/ReadingFileFormat.h"

#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(label)
#endif

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

// One opening that callgrind counts; kept out of line so its name can switch collection on and off.
extern "C" [[gnu::noinline]] bool bench_measured_opening(const std::function<bool()>* open) {
    return (*open)();
}

namespace {

bool counting = false;

// Lets the events left by the previous step (a window hidden, deleted or deactivated) be handled
// before the next measurement starts, so no side pays for the one before it.
void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// When counting: one more opening, counted and dumped under `label`.
bool Count(const std::string& label, const std::function<bool()>& open) {
    if (!counting)
        return true;
    Settle();
    const bool ok = bench_measured_opening(&open);
    CALLGRIND_DUMP_STATS_AT(label.c_str());
    return ok;
}

struct Sample {
    double wall = -1;
    double cpu = -1;
};

// Medians of the samples of each side, alternating sides in every round.
template <std::size_t Sides> class Figure {
public:
    void add(const std::array<Sample, Sides>& round) {
        for (std::size_t i = 0; i < Sides; ++i) {
            wall_[i].push_back(round[i].wall);
            cpu_[i].push_back(round[i].cpu);
        }
    }
    bool failed(const std::array<Sample, Sides>& round) const {
        for (const Sample& s : round) {
            if (s.wall < 0)
                return true;
        }
        return false;
    }
    void print(const char* label) const {
        std::printf("%s %zu", label, wall_[0].size());
        for (const auto& side : wall_)
            std::printf(" %.3f", bench::Median(side));
        for (const auto& side : cpu_)
            std::printf(" %.3f", bench::Median(side));
        std::printf("\n");
        std::fflush(stdout);
    }

private:
    std::array<std::vector<double>, Sides> wall_;
    std::array<std::vector<double>, Sides> cpu_;
};

// Shows a window; the time from `clock` until it has been painted, or wall -1 if it never was. A text
// view lays a long text out in steps on a timer after the first paint, so whether a step falls inside
// the measurement would depend on the clock; with `view`, its whole text is laid out before the time
// is taken, the same work on either side.
Sample ShowAndWait(QWidget* window, const bench::Stopwatch& clock, QTextEdit* view = nullptr) {
    bench::PaintWait painted([window](QWidget* w) { return w == window; });
    window->show();
    if (!painted.wait())
        return {};
    if (view)
        view->document()->pageCount();
    return {clock.wallMs(), clock.cpuMs()};
}

bool GoBack(KestravApplication& application) {
    bench::PaintWait back(bench::IsA<frmMain>());
    application.resultWindow()->cmdBack_Click();
    if (!back.wait())
        return false;
    // The closed result window goes now, as it would in the program's own event loop, so the next
    // Proceed builds a fresh one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !application.resultWindow();
}

// The report window for the current Reading, from construction until painted.
Sample OpenReport(KestravApplication& application, Desktop& desktop) {
    const bench::Stopwatch clock;
    auto window = std::make_unique<frmSave>(application.reading(), desktop, application.resultWindow());
    return ShowAndWait(window.get(), clock, window->findChild<QTextEdit*>(QStringLiteral("RTB")));
}

// `unit` repeated up to exactly `length` characters.
std::string Repeated(const std::string& unit, std::size_t length) {
    std::string text;
    text.reserve(length + unit.size());
    while (text.size() < length)
        text += unit;
    text.resize(length);
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrav-financial-astrology"));
    QApplication::setQuitOnLastWindowClosed(false);
    counting = argc > 1 && std::string(argv[1]) == "--count";
    const int runs = counting ? 1 : argc > 1 ? std::atoi(argv[1]) : 21;
    const int linkRuns = counting ? 1 : argc > 2 ? std::atoi(argv[2]) : 5;
    const int warmUp = 2;

    BenchDesktop desktop;
    KestravApplication application(desktop);
    application.setEndProcess([](int) {});
    if (!bench::StartAndWait(application))
        return 1;

    // The floor for Proceed is read off a real result window, so it holds the same widgets and texts.
    bench::FillBirthDetails(application.mainWindow());
    if (!bench::ProceedAndWait(application))
        return 1;
    const bench::Layout resultLayout = bench::Capture(application.resultWindow());
    if (!GoBack(application))
        return 1;

    Figure<3> proceed;
    for (int i = 0; i < runs + warmUp; ++i) {
        std::array<Sample, 3> round;
        bench::FillBirthDetails(application.mainWindow());
        Settle();
        {
            const bench::Stopwatch clock;
            if (bench::ProceedAndWait(application))
                round[0] = {clock.wallMs(), clock.cpuMs()};
        }
        // Out of the way, as the birth-details window is when the program's result window appears:
        // a window that loses the focus to the floor would repaint its own parts inside its time.
        if (application.resultWindow())
            application.resultWindow()->hide();
        Settle();
        {
            const bench::Stopwatch clock;
            std::unique_ptr<QWidget> replica(bench::Build(resultLayout));
            round[1] = ShowAndWait(replica.get(), clock);
        }
        Settle();
        {
            const bench::Stopwatch clock;
            auto empty = std::make_unique<QMainWindow>();
            round[2] = ShowAndWait(empty.get(), clock);
        }
        if (proceed.failed(round))
            return 1;
        if (i >= warmUp)
            proceed.add(round);
        if (i + 1 < runs + warmUp && !GoBack(application))
            return 1;
    }
    if (counting) {
        if (!GoBack(application))
            return 1;
        bench::FillBirthDetails(application.mainWindow());
        if (!Count("proceed program", [&] { return bench::ProceedAndWait(application); }))
            return 1;
        application.resultWindow()->hide();
        const bool ok = Count("proceed floor", [&] {
            std::unique_ptr<QWidget> replica(bench::Build(resultLayout));
            return ShowAndWait(replica.get(), bench::Stopwatch()).wall >= 0;
        });
        if (!ok)
            return 1;
    } else {
        proceed.print("proceed");
    }

    // The report window (link hook, the 26 sections, link detection, shown) against a bare QTextEdit of
    // the window's size (so as many pixels to paint) given the report's rich text (the document's own
    // fragments, so no parsing), and, the old floor, the same given the report's plain text.
    QTextDocumentFragment fragment;
    QString plain;
    QSize windowSize;
    {
        frmSave probe(application.reading(), desktop, application.resultWindow());
        const auto* view = probe.findChild<QTextEdit*>(QStringLiteral("RTB"));
        if (!view)
            return 1;
        fragment = QTextDocumentFragment(view->document());
        plain = view->toPlainText();
        windowSize = probe.size();
    }
    Figure<3> report;
    for (int i = 0; i < runs + warmUp; ++i) {
        std::array<Sample, 3> round;
        Settle();
        round[0] = OpenReport(application, desktop);
        Settle();
        {
            const bench::Stopwatch clock;
            auto rich = std::make_unique<QTextEdit>();
            rich->resize(windowSize);
            rich->textCursor().insertFragment(fragment);
            round[1] = ShowAndWait(rich.get(), clock, rich.get());
        }
        Settle();
        {
            const bench::Stopwatch clock;
            auto bare = std::make_unique<QTextEdit>();
            bare->resize(windowSize);
            bare->setPlainText(plain);
            round[2] = ShowAndWait(bare.get(), clock, bare.get());
        }
        if (report.failed(round))
            return 1;
        if (i >= warmUp)
            report.add(round);
    }
    if (counting) {
        const bool ok = Count("report program", [&] { return OpenReport(application, desktop).wall >= 0; }) &&
                        Count("report floor", [&] {
                            auto rich = std::make_unique<QTextEdit>();
                            rich->resize(windowSize);
                            rich->textCursor().insertFragment(fragment);
                            return ShowAndWait(rich.get(), bench::Stopwatch(), rich.get()).wall >= 0;
                        });
        if (!ok)
            return 1;
    } else {
        report.print("report");
    }

    // Link marking against the input: a name of web addresses against a name of plain words of the
    // same length (a crafted reading file can carry either).
    const std::string savedName = application.reading().Name;
    for (const std::size_t length : {4000, 16000, 32000}) {
        const std::string addresses = Repeated("www.a.example ", length);
        const std::string words = Repeated("an apple tree ", length);
        Figure<2> links;
        for (int i = 0; i < linkRuns + 1; ++i) {
            std::array<Sample, 2> round;
            application.reading().Name = addresses;
            Settle();
            round[0] = OpenReport(application, desktop);
            application.reading().Name = words;
            Settle();
            round[1] = OpenReport(application, desktop);
            if (links.failed(round))
                return 1;
            if (i > 0)
                links.add(round);
        }
        if (counting) {
            const auto open = [&](const std::string& name) {
                application.reading().Name = name;
                return OpenReport(application, desktop).wall >= 0;
            };
            if (!Count("links addresses " + std::to_string(length), [&] { return open(addresses); }) ||
                !Count("links words " + std::to_string(length), [&] { return open(words); }))
                return 1;
        } else {
            links.print(("links " + std::to_string(length)).c_str());
        }
    }
    application.reading().Name = savedName;

    // A reading file with such a name, opened from the birth-details window until the result window is
    // painted: decoding, the name box and the Proceed flow.
    if (!counting) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("long.zod"));
        const auto writeFile = [&path](const std::string& name) {
            QFile file(path);
            const std::string bytes = EncodeReadingFile(name, "June", 5, 1990).bytes;
            return file.open(QIODevice::WriteOnly) &&
                   file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                       static_cast<qint64>(bytes.size());
        };
        const auto open = [&]() -> Sample {
            if (!GoBack(application))
                return {};
            Settle();
            const bench::Stopwatch clock;
            bench::PaintWait painted(bench::IsA<frmFinancialResult>());
            application.mainWindow()->OpenReadingFile(path);
            if (!painted.wait())
                return {};
            return {clock.wallMs(), clock.cpuMs()};
        };
        for (const std::size_t length : {4000, 16000, 32000}) {
            Figure<2> opened;
            for (int i = 0; i < linkRuns + 1; ++i) {
                std::array<Sample, 2> round;
                if (writeFile(Repeated("www.a.example ", length)))
                    round[0] = open();
                if (writeFile(Repeated("an apple tree ", length)))
                    round[1] = open();
                if (opened.failed(round))
                    return 1;
                if (i > 0)
                    opened.add(round);
            }
            opened.print(("open " + std::to_string(length)).c_str());
        }
    }
    // The application's own windows go with it; no exit screen, no event loop needed.
    return 0;
}

// Times two window openings of the program against bare Qt baselines in the same process,
// alternating the two so that drift and warm caches hit both alike. Prints one line per figure:
//   <figure> <median ms> <baseline median ms> <runs>
#include "BenchDesktop.h"
#include "BenchSession.h"

#include <QMainWindow>
#include <QTextEdit>

#include <cstdio>
#include <memory>

namespace {

double Elapsed(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrav-financial-astrology"));
    QApplication::setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    const int warmUp = 2;

    BenchDesktop desktop;
    KestravApplication application(desktop);
    application.setEndProcess([](int) {});
    if (!bench::StartAndWait(application))
        return 1;

    // Proceed until the result window is painted, against showing an empty QMainWindow.
    std::vector<double> proceed;
    std::vector<double> emptyMain;
    for (int i = 0; i < runs + warmUp; ++i) {
        bench::FillBirthDetails(application.mainWindow());
        QElapsedTimer timer;
        timer.start();
        if (!bench::ProceedAndWait(application))
            return 1;
        const double a = Elapsed(timer);

        timer.start();
        auto baseline = std::make_unique<QMainWindow>();
        bench::PaintWait painted([&baseline](QWidget* w) { return w == baseline.get(); });
        baseline->show();
        if (!painted.wait())
            return 1;
        const double b = Elapsed(timer);
        baseline.reset();

        if (i >= warmUp) {
            proceed.push_back(a);
            emptyMain.push_back(b);
        }
        if (i + 1 < runs + warmUp) {
            bench::PaintWait back(bench::IsA<frmMain>());
            application.resultWindow()->cmdBack_Click();
            if (!back.wait())
                return 1;
            // The closed result window goes now, as it would in the program's own event loop, so the
            // next Proceed builds a fresh one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (application.resultWindow())
                return 1;
        }
    }
    std::printf("proceed %.3f %.3f %zu\n", bench::Median(proceed), bench::Median(emptyMain), proceed.size());

    // The report window (link hook, the 26 sections, link detection, shown) against a bare QTextEdit
    // given the report's plain text.
    QString plain;
    QSize size;
    {
        frmSave probe(application.reading(), desktop, application.resultWindow());
        const auto* view = probe.findChild<QTextEdit*>();
        if (!view)
            return 1;
        plain = view->toPlainText();
        size = probe.size();
    }
    std::vector<double> report;
    std::vector<double> textEdit;
    for (int i = 0; i < runs + warmUp; ++i) {
        QElapsedTimer timer;
        timer.start();
        {
            auto window =
                std::make_unique<frmSave>(application.reading(), desktop, application.resultWindow());
            bench::PaintWait painted([&window](QWidget* w) { return w == window.get(); });
            window->show();
            if (!painted.wait())
                return 1;
            const double a = Elapsed(timer);
            if (i >= warmUp)
                report.push_back(a);
        }

        timer.start();
        auto baseline = std::make_unique<QTextEdit>();
        bench::PaintWait painted([&baseline](QWidget* w) { return w == baseline.get(); });
        baseline->resize(size);
        baseline->setPlainText(plain);
        baseline->show();
        if (!painted.wait())
            return 1;
        const double b = Elapsed(timer);
        baseline.reset();
        if (i >= warmUp)
            textEdit.push_back(b);
    }
    std::printf("report %.3f %.3f %zu\n", bench::Median(report), bench::Median(textEdit), report.size());
    std::fflush(stdout);
    // The application's own windows go with it; no exit screen, no event loop needed.
    return 0;
}

// Printing the report when there is no printer or the printer gives up during the job: nothing is
// shown and the report window stays exactly as it was.
#include "FakeDesktop.h"

#include "core/Reading.h"
#include "core/SignProfile.h"
#include "core/Signs.h"
#include "core/modFinancialAstrology.h"
#include "windows/frmSave.h"

#include <QPrinter>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

namespace {

// A printer that takes the job and then fails: the document really goes out, into a device that
// refuses every byte (/dev/full), and the job reports failure as the real seam would.
class FailingPrinterDesktop : public FakeDesktop {
public:
    bool failDuringJob = false;
    int jobsAsked = 0;
    int jobsStarted = 0;
    bool printDocument(const QTextDocument& document) override {
        ++jobsAsked;
        if (!failDuringJob)
            return FakeDesktop::printDocument(document);
        ++jobsStarted;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/dev/full"));
        document.print(&printer);
        return false;
    }
};

enum class PrinterFault { NoDefaultPrinter, FailsDuringJob };

} // namespace

Q_DECLARE_METATYPE(PrinterFault)

class FaultPrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void failedPrintShowsNothingAndChangesNothing_data() {
        QTest::addColumn<PrinterFault>("fault");
        QTest::newRow("no default printer") << PrinterFault::NoDefaultPrinter;
        QTest::newRow("printer fails during the job") << PrinterFault::FailsDuringJob;
    }

    void failedPrintShowsNothingAndChangesNothing() {
        QFETCH(PrinterFault, fault);
        Reading reading;
        reading.Name = "Mary Smith";
        reading.Month = "June";
        reading.Day = 5;
        reading.Year = 1990;
        reading.StarSign = FindStarSign(reading.Day, reading.Month).value_or("");
        StarSignDescription(reading, reading.StarSign);
        Financial_Profile(reading, reading.StarSign);

        FailingPrinterDesktop desktop;
        desktop.printerPresent = fault != PrinterFault::NoDefaultPrinter;
        desktop.failDuringJob = fault == PrinterFault::FailsDuringJob;
        frmSave window(reading, desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* view = window.findChild<QTextEdit*>(QStringLiteral("RTB"));
        QVERIFY(view);
        const QString html = view->toHtml();
        const QRect geometry = window.geometry();
        const int clipboardClears = desktop.clipboardClears;

        window.PrintReport();
        QCOMPARE(desktop.jobsAsked, 1);
        QCOMPARE(desktop.prints, 0);
        QCOMPARE(desktop.jobsStarted, fault == PrinterFault::FailsDuringJob ? 1 : 0);

        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), geometry);
        QCOMPARE(view->toHtml(), html);
        QCOMPARE(desktop.clipboardClears, clipboardClears);
        QVERIFY(QApplication::topLevelWidgets().size() >= 1);
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(top == &window || !top->isVisible(), "a second window appeared");
    }
};

QTEST_MAIN(FaultPrintTest)
#include "test_fault_print.moc"

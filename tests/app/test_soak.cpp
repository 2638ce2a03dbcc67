// Hundreds of readings in one run: the memory in use stays where it was once the program has warmed up.
#include "FakeDesktop.h"
#include "app/Application.h"
#include "windows/frmSave.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define KESTRAV_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRAV_OWN_ALLOCATOR 1
#endif
#endif

namespace {

// Bytes the program holds on the heap just now.
std::size_t heapInUse() {
#if defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// Windows closed by the program go at the next turn of the event loop.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

    QTemporaryDir locks_;

    // One reading as a user makes it: name and date, Proceed, the other tab, Print and close the report
    // window, Back. Returns false when a window the next step needs is not there.
    static bool oneReading(KestravApplication& app, int round) {
        frmMain* entry = app.mainWindow();
        if (!entry)
            return false;
        static const char* const months[] = {"January", "April", "July", "October"};
        entry->findChild<QLineEdit*>(QStringLiteral("txtName"))
            ->setText(QStringLiteral("Reader %1").arg(round));
        entry->findChild<QComboBox*>(QStringLiteral("cboMonth"))
            ->setCurrentText(QString::fromLatin1(months[round % 4]));
        entry->findChild<QComboBox*>(QStringLiteral("cboDate"))
            ->setCurrentText(QString::number(1 + round % 28));
        QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("cmdProceed")), Qt::LeftButton);
        settle();

        frmFinancialResult* result = app.resultWindow();
        if (!result || !result->isVisible())
            return false;
        auto* tabs = result->findChild<QTabBar*>(QStringLiteral("TS"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        settle();

        // The report window is modal: it is closed from inside its own event loop, once it is there.
        bool reportSeen = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&reportSeen] {
            if (auto* report = qobject_cast<frmSave*>(QApplication::activeModalWidget())) {
                reportSeen = true;
                report->close();
            }
        });
        closer.start(0);
        QTest::mouseClick(result->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
        closer.stop();
        if (!reportSeen)
            return false;

        QTest::mouseClick(result->findChild<QPushButton*>(QStringLiteral("cmdBack")), Qt::LeftButton);
        settle();
        return app.mainWindow() && !app.resultWindow();
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void heapStaysFlat() {
#if defined(KESTRAV_OWN_ALLOCATOR)
        QSKIP("The sanitizer's allocator keeps freed memory aside; heap figures mean nothing here.");
#endif
#if !defined(__GLIBC__)
        QSKIP("Needs glibc's mallinfo2 to read the heap in use.");
#endif
        FakeDesktop desktop;
        desktop.answers << Desktop::Answer::No; // an update reminder, should one be due
        KestravApplication app(desktop);
        app.setLockPath(locks_.filePath(QStringLiteral("lock")));
        app.setEndProcess([](int) {});
        app.setRandomDraw([] { return 0.0; });
        app.StartApplication();
        QVERIFY(app.mainWindow());

        // Warm-up: fonts, glyphs and the style's pictures of each control are made once and kept.
        constexpr int kWarmUp = 40;
        constexpr int kRounds = 300;
        for (int round = 0; round < kWarmUp; ++round)
            QVERIFY2(oneReading(app, round), qPrintable(QStringLiteral("round %1").arg(round)));
        const std::size_t before = heapInUse();
        for (int round = kWarmUp; round < kWarmUp + kRounds; ++round)
            QVERIFY2(oneReading(app, round), qPrintable(QStringLiteral("round %1").arg(round)));
        const std::size_t after = heapInUse();

        const long long grown = static_cast<long long>(after) - static_cast<long long>(before);
        std::printf("heap in use after %d readings: %zu KiB; after %d more: %zu KiB (%+lld bytes, %+lld per "
                    "reading)\n",
                    kWarmUp, before / 1024, kRounds, after / 1024, grown, grown / kRounds);
        // A window that leaves a few KiB behind grows the heap by megabytes over these readings (each one
        // shows three windows); 1 KiB a reading leaves room for the allocator's own ups and downs.
        QVERIFY2(
            grown < 1024LL * kRounds,
            qPrintable(QStringLiteral("the heap grew by %1 bytes over %2 readings").arg(grown).arg(kRounds)));
        QVERIFY(desktop.messages.isEmpty());
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"

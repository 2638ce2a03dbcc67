// One whole session through the application object, as a user goes through it: start, a reading,
// the report with Save and Print, Back, a second reading, Exit and the exit screen. It runs in the
// normal suite and, under valgrind, as the leak check of a full session (valgrind-session.sh).
#include "FakeDesktop.h"

#include "app/Application.h"
#include "windows/frmSave.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

void Fill(frmMain* window, const QString& name, const QString& month, const QString& day,
          const QString& year) {
    window->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(name);
    const auto pick = [window](const QString& list, const QString& text) {
        auto* box = window->findChild<QComboBox*>(list);
        box->setCurrentIndex(box->findText(text));
    };
    pick(QStringLiteral("cboMonth"), month);
    pick(QStringLiteral("cboDate"), day);
    pick(QStringLiteral("cboYear"), year);
}

} // namespace

class FaultSessionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("kestrav-financial-astrology"));
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void fullSession() {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString saved = temp.filePath(QStringLiteral("mary.zod"));
        FakeDesktop desktop;
        desktop.fileNames << saved;
        int endCode = -1;
        {
            KestravApplication application(desktop);
            application.setLockPath(temp.filePath(QStringLiteral("app.lock")));
            application.setEndProcess([&endCode](int code) { endCode = code; });
            application.StartApplication({QStringLiteral("kestrav-financial-astrology")});
            QVERIFY(application.mainWindow());

            Fill(application.mainWindow(), QStringLiteral("Mary Smith"), QStringLiteral("June"),
                 QStringLiteral("5"), QStringLiteral("1990"));
            application.mainWindow()->cmdProceed_Click();
            QVERIFY(application.resultWindow());
            QVERIFY(QTest::qWaitForWindowExposed(application.resultWindow()));

            // The report window is modal: work it from inside its own event loop.
            bool reportSeen = false;
            QTimer driver;
            QObject::connect(&driver, &QTimer::timeout, [&] {
                auto* report = qobject_cast<frmSave*>(QApplication::activeModalWidget());
                if (!report)
                    return;
                driver.stop();
                reportSeen = true;
                report->cmdSave_Click();
                report->PrintReport();
                report->reject();
            });
            driver.start(10);
            application.resultWindow()->cmdPrint_Click();
            driver.stop();
            QVERIFY(reportSeen);
            QCOMPARE(desktop.prints, 1);
            QFile file(saved);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll().count("\r\n"), 4);

            application.resultWindow()->cmdBack_Click();
            QVERIFY(application.mainWindow());
            Fill(application.mainWindow(), QStringLiteral("Bob"), QStringLiteral("January"),
                 QStringLiteral("12"), QStringLiteral("1975"));
            application.mainWindow()->cmdProceed_Click();
            QVERIFY(application.resultWindow());

            application.resultWindow()->cmdExit_Click();
            QVERIFY(application.exitScreen());
            QVERIFY(application.exitScreen()->isVisible());
            application.exitScreen()->cmdClose_Click();
            QVERIFY(application.hasEnded());
            QCOMPARE(endCode, 0);
            // Windows closed on the way out go as the event loop would let them.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(desktop.messages.isEmpty());
    }
};

QTEST_MAIN(FaultSessionTest)
#include "test_fault_session.moc"

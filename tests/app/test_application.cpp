// The application object: start-up, moves between the windows, every close path and the exit.
#include "FakeDesktop.h"
#include "app/Application.h"
#include "reports/ReadingFileFormat.h"
#include "shell/CoBrand.h"
#include "windows/frmAbout.h"
#include "windows/frmSave.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Looks through all top-level widgets instead of asking the application object, so an exit screen
// that the object does not point to is counted as well. A hidden one that still waits for deletion
// is not.
int exitScreensOnScreen() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<frmExitScreen*>(w) && w->isVisible() ? 1 : 0;
    return count;
}
// The name a screen reader says for a window.
QString spokenName(QWidget* window) {
    // Null for a null window or one without an accessible interface. The result is then an empty
    // string, so a comparison with the expected name fails instead of the test crashing.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    return iface ? iface->text(QAccessible::Name) : QString();
}
} // namespace

// Each test starts its own Program, drives the real windows through their object names and reads
// the state back from mainWindow(), resultWindow(), exitScreen() and endCodes. A slot ending in
// _data supplies the rows for the slot of the same name, which runs once for each row. Windows are
// deleted from the event loop after they close, so tests hold them in QPointers and wait with
// QTRY_VERIFY for these to turn null.
class TestApplication : public QObject {
    Q_OBJECT

    QTemporaryDir locks_;
    // Raised before use by freshLock(), so the paths run lock1, lock2 and so on. A repeated path
    // would make a start look like a second copy while the first still runs.
    int lockCount_ = 0;

    // One started program whose end of process is recorded instead of happening.
    struct Program {
        // Must stay declared before app: app is built on a reference to it, and members are
        // destroyed in reverse order, so the desktop outlives the application.
        FakeDesktop desktop;
        KestravApplication app{desktop};
        QList<int> endCodes;
        // StartApplication comes last because the start already uses the lock path and the random
        // draw. The default r of 0.0 gives co-brand number 1.
        Program(const QString& lockPath, const QStringList& arguments = {}, double r = 0.0) {
            desktop.answers << Desktop::Answer::No; // an update reminder, should one be due
            app.setLockPath(lockPath);
            // Captures this, so a Program has to stay where it was built. Recording the code
            // instead of ending lets the test go on and count how often the end was asked for.
            app.setEndProcess([this](int code) { endCodes << code; });
            // r is captured by value because the function is kept after the constructor's
            // parameter is gone.
            app.setRandomDraw([r] { return r; });
            app.StartApplication(arguments);
        }
        // Fills in the birth details and presses the button as a user would. It needs the
        // birth-details window to be open, as neither the window nor its controls are checked for
        // null.
        void proceed(const QString& name, const QString& month, const QString& day, const QString& year) {
            frmMain* w = app.mainWindow();
            w->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(name);
            w->findChild<QComboBox*>(QStringLiteral("cboMonth"))->setCurrentText(month);
            w->findChild<QComboBox*>(QStringLiteral("cboDate"))->setCurrentText(day);
            w->findChild<QComboBox*>(QStringLiteral("cboYear"))->setCurrentText(year);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdProceed")), Qt::LeftButton);
        }
    };

    QString freshLock() { return locks_.filePath(QStringLiteral("lock%1").arg(++lockCount_)); }

    // Runs check on the modal window that opens next, then closes it.
    static void onNextModal(std::function<void(QWidget*)> check) {
        // A modal window blocks its caller in its own event loop, so this has to be armed before
        // the window opens; the timer then fires inside that loop. check is copied into the lambda
        // because onNextModal has returned by then.
        QTimer::singleShot(0, [check] {
            QWidget* modal = QApplication::activeModalWidget();
            // Gets null when no modal window is open, so a check has to cope with that.
            check(modal);
            // Without this close the call that opened the window would not return and the test
            // would hang.
            if (modal)
                modal->close();
        });
    }

private slots:
    // Sends the standard writable locations to test folders, away from the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void startShowsTheBirthDetailsWindow() {
        Program p(freshLock());
        QVERIFY(p.app.mainWindow());
        QVERIFY(p.app.mainWindow()->isVisible());
        QVERIFY(!p.app.resultWindow());
        QVERIFY(!p.app.exitScreen());
        QVERIFY(p.endCodes.isEmpty());
    }

    // 6r + 1 in single precision, rounded half to even: the rows for 0.1, 0.45 and 11/12 would come out
    // otherwise if it were cut off or rounded half up.
    void coBrandAtStart_data() {
        // The number also decides which label is in front: in these rows the odd numbers, 7
        // included, show lblCobrand and the even ones lblFullBrand.
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("front");
        QTest::newRow("0 gives 1") << 0.0 << 1 << "lblCobrand";
        QTest::newRow("0.1 gives 1.6, rounds to 2") << 0.1 << 2 << "lblFullBrand";
        // 6 * 0.25 + 1 is exactly 2.5. Rounding half up would give 3 and bring lblCobrand to the
        // front instead.
        QTest::newRow("0.25 gives 2.5, rounds to even 2") << 0.25 << 2 << "lblFullBrand";
        QTest::newRow("0.35 gives 3.1, 3") << 0.35 << 3 << "lblCobrand";
        QTest::newRow("0.45 gives 3.7, rounds to 4") << 0.45 << 4 << "lblFullBrand";
        QTest::newRow("0.7 gives 5.2, 5") << 0.7 << 5 << "lblCobrand";
        QTest::newRow("11/12 gives 6.5, rounds to even 6") << 11.0 / 12.0 << 6 << "lblFullBrand";
        QTest::newRow("0.99 gives 6.94, 7 keeps the layout") << 0.99 << 7 << "lblCobrand";
    }

    void coBrandAtStart() {
        QFETCH(double, r);
        QFETCH(int, number);
        QFETCH(QString, front);
        Program p(freshLock(), {}, r);
        frmMain* w = p.app.mainWindow();
        QWidget* frame = w->findChild<QWidget*>(QStringLiteral("fraFullBrand"));
        QLabel* shown = w->findChild<QLabel*>(front);
        // childAt returns the topmost visible child at a point, so this proves that the label is
        // in front and not merely present. geometry() is in the coordinates of the label's parent,
        // which here has to be the frame itself.
        QCOMPARE(frame->childAt(shown->geometry().center()), shown);
        QCOMPARE(int(intCoBrandRandomNumber), number);
    }

    void secondCopyOnlySaysSo() {
        const QString lock = freshLock();
        // Has to stay alive to the end of the test, since it holds the lock that the second copy
        // runs into.
        Program first(lock);
        // Cleared only after the first copy has started, as that start may have written settings
        // itself. A key found at the end can then only come from the second start.
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::applicationName(),
                           QCoreApplication::applicationName());
        settings.clear();
        settings.sync();

        FakeDesktop desktop;
        KestravApplication second(desktop);
        QList<int> codes;
        second.setLockPath(lock);
        second.setEndProcess([&codes](int code) { codes << code; });
        second.StartApplication();

        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages.first().text, QStringLiteral("Application is already running"));
        QCOMPARE(desktop.messages.first().caption, QStringLiteral("Kestrav Financial Astrology"));
        QCOMPARE(int(desktop.messages.first().icon), int(Desktop::Icon::Information));
        // Being the second copy is a normal end: the handler is called once, with 0.
        QCOMPARE(codes, QList<int>({0}));
        QVERIFY(!second.mainWindow());
        // Takes in what has been written to the stored settings meanwhile, before the keys are
        // looked at.
        settings.sync();
        QVERIFY(settings.allKeys().isEmpty()); // no update reminder ran
        // The first copy goes on unchanged.
        QVERIFY(first.app.mainWindow()->isVisible());
        QVERIFY(first.endCodes.isEmpty());
    }

    void proceedShowsEachSignWithItsPicture_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("sign");
        QTest::newRow("Aries") << "March"
                               << "21"
                               << "Aries";
        QTest::newRow("Taurus") << "May"
                                << "20"
                                << "Taurus";
        QTest::newRow("Gemini") << "June"
                                << "1"
                                << "Gemini";
        QTest::newRow("Cancer") << "July"
                                << "20"
                                << "Cancer";
        QTest::newRow("Leo") << "August"
                             << "20"
                             << "Leo";
        QTest::newRow("Virgo") << "September"
                               << "1"
                               << "Virgo";
        QTest::newRow("Libra") << "October"
                               << "20"
                               << "Libra";
        QTest::newRow("Scorpio") << "November"
                                 << "20"
                                 << "Scorpio";
        QTest::newRow("Sagittarius") << "December"
                                     << "20"
                                     << "Sagittarius";
        QTest::newRow("Capricorn") << "January"
                                   << "12"
                                   << "Capricorn";
        // February is used for two signs: the 18th gives Aquarius and the 29th, further down,
        // Pisces.
        QTest::newRow("Aquarius") << "February"
                                  << "18"
                                  << "Aquarius";
        QTest::newRow("Pisces") << "February"
                                << "29"
                                << "Pisces";
    }

    void proceedShowsEachSignWithItsPicture() {
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, sign);
        Program p(freshLock());
        // A QPointer, because Proceed gets rid of this window and the test later waits for it to
        // turn null.
        QPointer<frmMain> entry = p.app.mainWindow();
        // 1976 is a leap year, which the row for February 29 needs.
        p.proceed(QStringLiteral("Ann"), month, day, QStringLiteral("1976"));
        QCOMPARE(QString::fromStdString(p.app.reading().StarSign), sign);
        frmFinancialResult* result = p.app.resultWindow();
        QVERIFY(result);
        QVERIFY(result->isVisible());
        QCOMPARE(result->findChild<QLabel*>(QStringLiteral("lblStarSign"))->text(), sign);
        // The picture is found by the sign in lower case: Aries gives :/images/aries.jpg.
        const QImage expected(QStringLiteral(":/images/%1.jpg").arg(sign.toLower()));
        // Two null images compare equal, so a missing resource could otherwise pass as a match.
        QVERIFY(!expected.isNull());
        // Images in different formats do not compare equal, so both sides are brought to RGB32
        // first. Equality also covers the size: the picture has to be shown unscaled.
        QCOMPARE(result->findChild<QLabel*>(QStringLiteral("picSign"))
                     ->pixmap()
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
        QTRY_VERIFY(entry.isNull());
        // Proceed closes the birth-details window too, but as a move between windows, which must
        // not count as the user leaving.
        QVERIFY(!p.app.exitScreen());
        QCOMPARE(exitScreensOnScreen(), 0);
    }

    void proceedBackProceedNeverShowsTheExitScreen_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Back button") << false;
        QTest::newRow("File > Back") << true;
    }

    void proceedBackProceedNeverShowsTheExitScreen() {
        QFETCH(bool, byMenu);
        Program p(freshLock());
        p.proceed(QStringLiteral("Ann"), QStringLiteral("July"), QStringLiteral("25"),
                  QStringLiteral("1980"));
        QPointer<frmFinancialResult> result = p.app.resultWindow();
        // The window is heard by the sign of its reading as it opens.
        QCOMPARE(spokenName(result), QStringLiteral("Financial astrology reading: Leo"));
        // Leaves the first tab, so that the later check for index 0 shows that the next result
        // window starts afresh.
        result->findChild<QTabBar*>(QStringLiteral("TS"))->setCurrentIndex(1);
        if (byMenu)
            result->findChild<QAction*>(QStringLiteral("mnuBack"))->trigger();
        else
            QTest::mouseClick(result->findChild<QPushButton*>(QStringLiteral("cmdBack")), Qt::LeftButton);
        QTRY_VERIFY(result.isNull());
        // Asked for again because Back builds a new window; the one used for the first Proceed is
        // not reused.
        frmMain* entry = p.app.mainWindow();
        QVERIFY(entry && entry->isVisible());
        // Built afresh: none of the earlier input.
        QCOMPARE(entry->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), QString());
        QCOMPARE(entry->findChild<QComboBox*>(QStringLiteral("cboMonth"))->currentText(),
                 QStringLiteral("January"));
        QCOMPARE(entry->findChild<QComboBox*>(QStringLiteral("cboDate"))->currentText(), QStringLiteral("1"));
        QCOMPARE(entry->findChild<QComboBox*>(QStringLiteral("cboYear"))->currentText(),
                 QStringLiteral("1900"));

        // Other details than the first time: March 1 must give Pisces, so a reading left over from
        // July 25, which is Leo, would show.
        p.proceed(QStringLiteral("Bo"), QStringLiteral("March"), QStringLiteral("1"), QStringLiteral("1990"));
        QVERIFY(p.app.resultWindow());
        auto* tabs = p.app.resultWindow()->findChild<QTabBar*>(QStringLiteral("TS"));
        QCOMPARE(tabs->currentIndex(), 0);
        // Its tabs lie whole on top of the panels, their lower edge too.
        for (int i = 0; i < tabs->count(); ++i) {
            // tabRect is relative to the tab bar, while childAt on the parent wants the parent's
            // coordinates, hence the shift by pos(). bottom() is the last pixel row inside the
            // tab, so a panel covering even that one row is noticed.
            const QRect tab = tabs->tabRect(i).translated(tabs->pos());
            // The cast gives both sides of QCOMPARE the same pointer type, which it requires.
            QCOMPARE(tabs->parentWidget()->childAt(QPoint(tab.center().x(), tab.bottom())),
                     static_cast<QWidget*>(tabs));
        }
        QCOMPARE(p.app.reading().StarSign, std::string("Pisces"));
        QCOMPARE(spokenName(p.app.resultWindow()), QStringLiteral("Financial astrology reading: Pisces"));
        QVERIFY(!p.app.exitScreen());
        QCOMPARE(exitScreensOnScreen(), 0);
        QVERIFY(p.endCodes.isEmpty());
    }

    void everyCloseShowsTheExitScreenOnce_data() {
        // For the two last rows this is also the object name of the button or menu action to look
        // up.
        QTest::addColumn<QString>("how");
        QTest::newRow("birth-details close box") << "main";
        QTest::newRow("result close box") << "result";
        QTest::newRow("Exit button") << "cmdExit";
        QTest::newRow("File > Exit") << "mnuExit";
    }

    void everyCloseShowsTheExitScreenOnce() {
        QFETCH(QString, how);
        Program p(freshLock());
        QPointer<QWidget> closed;
        if (how == QLatin1String("main")) {
            closed = p.app.mainWindow();
            closed->close();
        } else {
            p.proceed(QStringLiteral("Ann"), QStringLiteral("July"), QStringLiteral("25"),
                      QStringLiteral("1980"));
            // The birth-details window goes a little after Proceed. Waiting here makes sure that
            // the result window is the one main window left when it is closed.
            QTRY_VERIFY(!p.app.mainWindow());
            closed = p.app.resultWindow();
            if (how == QLatin1String("result"))
                closed->close();
            else if (how == QLatin1String("cmdExit"))
                QTest::mouseClick(closed->findChild<QPushButton*>(how), Qt::LeftButton);
            else
                closed->findChild<QAction*>(how)->trigger();
        }
        // Checked without waiting: the exit screen has to be there as soon as the close returns,
        // while the closed window itself may take another turn of the event loop to be deleted.
        QVERIFY(p.app.exitScreen());
        QVERIFY(p.app.exitScreen()->isVisible());
        QVERIFY(p.app.exitScreen()->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(exitScreensOnScreen(), 1);
        QTRY_VERIFY(closed.isNull());
        QVERIFY(!p.app.mainWindow());
        QVERIFY(!p.app.resultWindow());
        QVERIFY(p.endCodes.isEmpty()); // the program runs on until the exit screen is left

        // Leaving the exit screen ends the program, once, with 0.
        QPointer<frmExitScreen> screen = p.app.exitScreen();
        // The end code is recorded during this call, so it is compared at once; only the deletion
        // of the screen is waited for.
        screen->close();
        QCOMPARE(p.endCodes, QList<int>({0}));
        QTRY_VERIFY(screen.isNull());
    }

    void exitUnloadsEverythingAndEndsOnce() {
        Program p(freshLock());
        p.app.mainWindow()->close(); // the exit screen comes
        QPointer<frmExitScreen> screen = p.app.exitScreen();
        QVERIFY(screen);
        // The exit screen's own close calls ExitApplication again from inside the walk.
        p.app.ExitApplication();
        // One code in spite of the nested call: the exit that is already under way must not end
        // the process a second time.
        QCOMPARE(p.endCodes, QList<int>({0}));
        // Hidden at once, though the object is deleted only when the event loop runs again further
        // down.
        QVERIFY(!screen->isVisible());
        // A call after the exit has finished must add nothing either.
        p.app.ExitApplication();
        QCOMPARE(p.endCodes, QList<int>({0}));
        QTRY_VERIFY(screen.isNull());
    }

    void exitClosesMainWindowsWithoutTheExitScreen() {
        Program p(freshLock());
        p.proceed(QStringLiteral("Ann"), QStringLiteral("July"), QStringLiteral("25"),
                  QStringLiteral("1980"));
        QPointer<frmFinancialResult> result = p.app.resultWindow();
        // Here the program closes the result window, not the user. The same window closed by its
        // close box brings up the exit screen; closed from here it must not, or the exit would
        // leave a new window behind.
        p.app.ExitApplication();
        QVERIFY(!p.app.exitScreen());
        QCOMPARE(exitScreensOnScreen(), 0);
        QTRY_VERIFY(result.isNull());
        QCOMPARE(p.endCodes, QList<int>({0}));
    }

    void printOpensAFreshModalReportEachTime() {
        Program p(freshLock());
        p.proceed(QStringLiteral("Ann"), QStringLiteral("July"), QStringLiteral("25"),
                  QStringLiteral("1980"));
        frmFinancialResult* result = p.app.resultWindow();
        // Set to the second tab so that the check at the end can tell that printing left the
        // choice alone.
        result->findChild<QTabBar*>(QStringLiteral("TS"))->setCurrentIndex(1);
        QList<QPointer<QWidget>> seen;
        for (int i = 0; i < 2; ++i) {
            // A QVERIFY or QCOMPARE that fails in here leaves only the lambda, not the test. The
            // window is still closed afterwards, and seen stays one short, which the size check
            // below reports too.
            onNextModal([&seen, result](QWidget* modal) {
                QVERIFY(qobject_cast<frmSave*>(modal));
                QCOMPARE(modal->parentWidget(), result);
                seen << modal;
            });
            result->cmdPrint_Click();
        }
        QCOMPARE(seen.size(), 2);
        // Each was its own window, gone once closed.
        QVERIFY(seen[0].isNull());
        QVERIFY(seen[1].isNull());
        QVERIFY(result->isVisible());
        QCOMPARE(result->findChild<QTabBar*>(QStringLiteral("TS"))->currentIndex(), 1);
        QVERIFY(!p.app.exitScreen());
    }

    // A screen reader can press the result window's Exit while one of its dialogs is open.
    void resultClosedUnderItsOpenDialog_data() {
        QTest::addColumn<bool>("about");
        QTest::newRow("report window") << false;
        QTest::newRow("about window") << true;
    }

    void resultClosedUnderItsOpenDialog() {
        QFETCH(bool, about);
        Program p(freshLock());
        p.proceed(QStringLiteral("Ann"), QStringLiteral("July"), QStringLiteral("25"),
                  QStringLiteral("1980"));
        QPointer<frmFinancialResult> result = p.app.resultWindow();
        QPointer<QWidget> dialog;
        bool sawDialog = false;
        // Fires inside the dialog's own event loop. Nothing here closes the dialog: closing the
        // result window has to end it, or the call below that opened it would not return.
        QTimer::singleShot(0, [&dialog, &sawDialog, result] {
            dialog = QApplication::activeModalWidget();
            // Kept apart from the pointer, which is null again once the dialog is destroyed and
            // could not show that there ever was one.
            sawDialog = dialog != nullptr;
            // click() calls the button directly. A simulated mouse click would not do, because an
            // open modal dialog keeps mouse input from the window beneath it.
            result->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
        });
        if (about)
            result->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        else
            result->cmdPrint_Click();
        QVERIFY(sawDialog);
        QTRY_VERIFY(result.isNull());
        // Checked as soon as the result window is gone: its dialog must not outlive it.
        QVERIFY(dialog.isNull());
        QVERIFY(p.app.exitScreen());
        QCOMPARE(exitScreensOnScreen(), 1);
        QVERIFY(p.endCodes.isEmpty());
    }

    void aboutOpensModally() {
        Program p(freshLock());
        p.proceed(QStringLiteral("Ann"), QStringLiteral("July"), QStringLiteral("25"),
                  QStringLiteral("1980"));
        frmFinancialResult* result = p.app.resultWindow();
        bool sawAbout = false;
        // The cast of a null pointer is null, so the flag also stays false when no window opened
        // at all.
        onNextModal([&sawAbout](QWidget* modal) { sawAbout = qobject_cast<frmAbout*>(modal) != nullptr; });
        result->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        QVERIFY(sawAbout);
        QVERIFY(result->isVisible());
        QVERIFY(!p.app.exitScreen());
    }

    void fileHandedOverOnTheCommandLine_data() {
        QTest::addColumn<int>("extraArguments"); // besides the reading file
        QTest::addColumn<bool>("opened");
        QTest::newRow("one path") << 0 << true;
        QTest::newRow("more arguments are ignored") << 1 << false;
    }

    void fileHandedOverOnTheCommandLine() {
        QFETCH(int, extraArguments);
        QFETCH(bool, opened);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mine.zod"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // October 30 has to come back as Scorpio below, so the date must survive the way through
        // the file and not just the name.
        file.write(QByteArray::fromStdString(EncodeReadingFile("Lee", "October", 30, 1970).bytes));
        // Closed before the program starts, so that all bytes are written when it reads the file.
        file.close();
        // The first entry is the program's own name, so one path makes a list of two. The second
        // row adds --other, making three, and the file is then not opened.
        QStringList arguments{QStringLiteral("kestrav"), path};
        for (int i = 0; i < extraArguments; ++i)
            arguments << QStringLiteral("--other");

        Program p(freshLock(), arguments);
        // Holds for both rows: neither opening the file nor ignoring it may bring up a dialog.
        QVERIFY(p.desktop.dialogs.isEmpty());
        if (!opened) {
            QVERIFY(p.app.mainWindow()->isVisible());
            QVERIFY(!p.app.resultWindow());
            return;
        }
        QVERIFY(p.app.resultWindow());
        QCOMPARE(p.app.reading().Name, std::string("Lee"));
        QCOMPARE(p.app.reading().StarSign, std::string("Scorpio"));
        QCOMPARE(spokenName(p.app.resultWindow()), QStringLiteral("Financial astrology reading: Scorpio"));
        // The result window is there at once, but a birth-details window may need a turn of the
        // event loop to go. Its going must not bring up the exit screen.
        QTRY_VERIFY(!p.app.mainWindow());
        QVERIFY(!p.app.exitScreen());
    }
};

// Supplies main(): it creates the QApplication that the windows need and runs the private slots,
// initTestCase first.
QTEST_MAIN(TestApplication)
#include "test_application.moc"

// The birth-details window: its look, lists, keyboard, validation, Proceed and Open flows and links.
#include "FakeDesktop.h"
#include "PageAddresses.h"
#include "core/Reading.h"
#include "reports/ReadingFileFormat.h"
#include "windows/frmMain.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Drives a real frmMain against a FakeDesktop, so message boxes, file dialogs and opened pages are
// recorded instead of shown. A test that needs the window builds its own Fixture, and no state
// passes from one test to the next. Input goes in as keys, mouse clicks, control values or direct
// calls. The outcome is read from the Reading the window fills, the count of readingReady signals
// and the desktop's records. Methods ending in _data supply rows to the test of the same name,
// which runs once for each row.
class TestFrmMain : public QObject {
    Q_OBJECT

    struct Fixture {
        // The order of these members matters. They are built from top to bottom, so the Reading
        // and the desktop exist before the window that is given them, and they are destroyed in
        // reverse, so the window is gone before what it works on.
        Reading reading;
        FakeDesktop desktop;
        frmMain window{reading, desktop};
        // Listens from before the window is shown, so its count covers every readingReady the
        // window emits during a test.
        QSignalSpy ready{&window, &frmMain::readingReady};

        Fixture() {
            // Activation is only requested here and may complete later. Tests that look at focus
            // or send access keys therefore wait with qWaitForWindowActive first.
            window.show();
            window.activateWindow();
        }
        // Finds a descendant by object name and type, and gives null when either differs. Most
        // callers use the result unchecked, so the names here must stay equal to those the window
        // sets.
        template <typename T> T* child(const char* name) {
            return window.findChild<T*>(QString::fromLatin1(name));
        }
        QLineEdit* name() { return child<QLineEdit>("txtName"); }
        QComboBox* month() { return child<QComboBox>("cboMonth"); }
        QComboBox* day() { return child<QComboBox>("cboDate"); }
        QComboBox* year() { return child<QComboBox>("cboYear"); }
        // On a list that is not editable, setCurrentText selects the entry with that text and does
        // nothing when there is none. A mistyped value would leave the old selection in place
        // without an error.
        void pick(const QString& m, const QString& d, const QString& y) {
            month()->setCurrentText(m);
            day()->setCurrentText(d);
            year()->setCurrentText(y);
        }
    };

    // Builds the file with the program's own encoder, so the Open tests follow the format when it
    // changes. The file name is fixed: a second call with the same directory overwrites the first
    // file.
    static QString writeReadingFile(const QTemporaryDir& dir, const std::string& name,
                                    const std::string& month, int day, int year) {
        const QString path = dir.filePath(QStringLiteral("reading.zod"));
        QFile file(path);
        // QVERIFY cannot be used here, because it leaves the function with a plain return and this
        // one returns a string. A failure is passed on as an empty path.
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The bytes reach the disk when the QFile is destroyed on return, so the caller can open
        // the path at once.
        file.write(QByteArray::fromStdString(EncodeReadingFile(name, month, day, year).bytes));
        return path;
    }

private slots:
    void opensFreshAndComplete() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Kestrav Financial Astrology v1.10"));
        QVERIFY(!f.window.windowIcon().isNull());
        QCOMPARE(f.window.size(), QSize(481, 369));
        QVERIFY(f.child<QPushButton>("cmdOpen")->geometry().bottom() < f.window.height());
        QCOMPARE(f.name()->text(), QString());
        QCOMPARE(f.month()->count(), 12);
        QCOMPARE(f.month()->itemText(0), QStringLiteral("January"));
        QCOMPARE(f.month()->itemText(11), QStringLiteral("December"));
        QCOMPARE(f.day()->count(), 31);
        // Entries count from 0 and days from 1, so the entry at index 8 is "9".
        QCOMPARE(f.day()->itemText(8), QStringLiteral("9"));
        // Both ends are included: 2050 - 1900 + 1 = 151 years, which puts 2050 at index 150.
        QCOMPARE(f.year()->count(), 151);
        QCOMPARE(f.year()->itemText(150), QStringLiteral("2050"));
        QCOMPARE(f.month()->currentText(), QStringLiteral("January"));
        QCOMPARE(f.day()->currentText(), QStringLiteral("1"));
        QCOMPARE(f.year()->currentText(), QStringLiteral("1900"));
        for (QComboBox* list : {f.month(), f.day(), f.year()})
            QVERIFY(!list->isEditable());
        QCOMPARE(QApplication::focusWidget(), f.name());
        QCOMPARE(f.child<QGroupBox>("fraDetails")->title(), QStringLiteral("Personal Details"));
        QCOMPARE(f.child<QLabel>("Label1")->text(), QStringLiteral("Name"));
        QCOMPARE(f.child<QLabel>("Label2")->text(), QStringLiteral("Birth Day"));
        QCOMPARE(f.child<QPushButton>("cmdProceed")->geometry(), QRect(14, 88, 303, 25));
        // Every control can be told apart by a screen reader.
        for (QWidget* w : f.window.findChildren<QWidget*>()) {
            // Widgets that cannot take the focus or have no object name are passed over, and so
            // are the helpers Qt creates inside its own controls, whose names begin with "qt_".
            if (w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty() &&
                !w->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
        }
    }

    // Return in the name box proceeds to nothing: no button is the default one. (The Tab order is held
    // with every window's in test_window_tabs.)
    void noDefaultButton() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        for (QPushButton* b : f.window.findChildren<QPushButton*>()) {
            QVERIFY(!b->isDefault());
            // Checked as well as isDefault, because in a dialog an auto-default button can become
            // the default one later, when it gets the focus.
            QVERIFY(!b->autoDefault());
        }
        // "Ann" with the initial 1 January 1900 is valid input. Had Return triggered Proceed,
        // readingReady would have been emitted, so a count of 0 means that nothing ran, not that
        // the input was refused.
        f.name()->setFocus();
        QTest::keyClicks(f.name(), QStringLiteral("Ann"));
        QTest::keyClick(f.name(), Qt::Key_Return);
        QCOMPARE(f.ready.count(), 0);
        QVERIFY(f.desktop.messages.isEmpty());
    }

    void altGProceedsFromTheKeyboard() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::keyClicks(f.name(), QStringLiteral("Ann"));
        QTest::keyClick(f.name(), Qt::Key_Tab);
        QTest::keyClick(f.month(), Qt::Key_Down); // February
        // Sent to the window while the focus is in the form, so it is the access key that finds
        // the button and not the focus.
        QTest::keyClick(&f.window, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(f.ready.count(), 1); // an access key presses the button visibly, then clicks
        QCOMPARE(f.reading.Name, std::string("Ann"));
        QCOMPARE(f.reading.Month, std::string("February"));
        // Only the month was changed, so the date is 1 February 1900, which falls in Aquarius.
        QCOMPARE(f.reading.StarSign, std::string("Aquarius"));
    }

    // No file name is queued on the desktop, so the dialog returns as if the user had cancelled
    // it.
    void altOOpensTheFileDialog() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::keyClick(&f.window, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(f.desktop.dialogs.size(), 1);
        QVERIFY(!f.desktop.dialogs.first().save);
        QCOMPARE(f.ready.count(), 0); // cancelled: nothing happens
    }

    void validation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("focusAfter");

        // Icons are stored as int to fit the column. The 0 in accepted rows is a filler:
        // validation() returns before it compares icons.
        const int stop = int(Desktop::Icon::Critical);
        const int info = int(Desktop::Icon::Information);
        const QString noName = QStringLiteral("Please Enter Your Name");
        // This text and the next differ only by the space before the exclamation mark. The
        // comparison is exact, so the two must not be merged: the first belongs to February, the
        // second to the months of 30 days.
        const QString feb = QStringLiteral("Please Enter Correct Date Or Month!");
        const QString thirty = QStringLiteral("Please Enter Correct Date Or Month !");
        const QString y = QStringLiteral("cboYear"); // where the focus was before
        const QString n = QStringLiteral("txtName");

        QTest::newRow("empty name") << ""
                                    << "January"
                                    << "1"
                                    << "1900" << noName << stop << n;
        QTest::newRow("only spaces") << "    "
                                     << "January"
                                     << "1"
                                     << "1900" << noName << stop << n;
        // Both the name and the date are bad here. Expecting the name message alone fixes the
        // order: the name is checked first and a failure there ends the check.
        QTest::newRow("spaces, date not checked") << "  "
                                                  << "February"
                                                  << "30"
                                                  << "1901" << noName << stop << n;
        // Only spaces count as blank. Trimming all whitespace in the name check would turn this
        // row into a refusal.
        QTest::newRow("tab is a character") << "\t"
                                            << "January"
                                            << "1"
                                            << "1900"
                                            << "" << 0 << y;
        // The leap year rows follow divisibility by four: 1900, 2000 and 2004 take the 29th, while
        // 1901 and 2050 (remainder 2) do not. QDate applies the century rule and has no 29
        // February 1900, so validating with it would break this row.
        QTest::newRow("29 Feb 1900 leap") << "Ann"
                                          << "February"
                                          << "29"
                                          << "1900"
                                          << "" << 0 << y;
        QTest::newRow("29 Feb 2000 leap") << "Ann"
                                          << "February"
                                          << "29"
                                          << "2000"
                                          << "" << 0 << y;
        QTest::newRow("29 Feb 2004 leap") << "Ann"
                                          << "February"
                                          << "29"
                                          << "2004"
                                          << "" << 0 << y;
        QTest::newRow("29 Feb 1901") << "Ann"
                                     << "February"
                                     << "29"
                                     << "1901" << feb << info << y;
        QTest::newRow("29 Feb 2050") << "Ann"
                                     << "February"
                                     << "29"
                                     << "2050" << feb << info << y;
        // 2000 takes the 29th, so this row shows that the 30th is refused even in a leap year.
        QTest::newRow("30 Feb 2000") << "Ann"
                                     << "February"
                                     << "30"
                                     << "2000" << feb << info << y;
        QTest::newRow("31 Feb 1900") << "Ann"
                                     << "February"
                                     << "31"
                                     << "1900" << feb << info << y;
        QTest::newRow("30 Feb 1901") << "Ann"
                                     << "February"
                                     << "30"
                                     << "1901" << feb << info << y;
        QTest::newRow("31 Feb 1999") << "Ann"
                                     << "February"
                                     << "31"
                                     << "1999" << feb << info << y;
        QTest::newRow("28 Feb 1901") << "Ann"
                                     << "February"
                                     << "28"
                                     << "1901"
                                     << "" << 0 << y;
        QTest::newRow("31 April") << "Ann"
                                  << "April"
                                  << "31"
                                  << "1975" << thirty << info << y;
        QTest::newRow("31 June") << "Ann"
                                 << "June"
                                 << "31"
                                 << "1975" << thirty << info << y;
        QTest::newRow("31 September") << "Ann"
                                      << "September"
                                      << "31"
                                      << "1975" << thirty << info << y;
        QTest::newRow("31 November") << "Ann"
                                     << "November"
                                     << "31"
                                     << "1975" << thirty << info << y;
        // The last valid day of a 30-day month, paired with the refused 31 April above to pin the
        // limit from both sides.
        QTest::newRow("30 April") << "Ann"
                                  << "April"
                                  << "30"
                                  << "1975"
                                  << "" << 0 << y;
        QTest::newRow("31 January") << "Ann"
                                    << "January"
                                    << "31"
                                    << "1975"
                                    << "" << 0 << y;
        QTest::newRow("31 December") << "Ann"
                                     << "December"
                                     << "31"
                                     << "2050"
                                     << "" << 0 << y;
    }

    void validation() {
        QFETCH(QString, name);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(QString, focusAfter);

        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.name()->setText(name);
        f.pick(month, day, year);
        // Reads the year back, since a year missing from the list would have left 1900 selected
        // and the row would test the wrong date.
        QCOMPARE(f.year()->currentText(), year);
        // Gives the focus a known start. A refused name must move it to txtName, while a refused
        // date must leave it on cboYear.
        f.year()->setFocus();
        // Called directly, because a mouse click could itself move the focus to the button and
        // spoil the focus check.
        f.window.cmdProceed_Click();

        if (message.isEmpty()) {
            QVERIFY(f.desktop.messages.isEmpty());
            QCOMPARE(f.ready.count(), 1);
            // QCOMPARE wants the same type on both sides, hence the casts to the 16-bit type of
            // the Reading's fields.
            QCOMPARE(f.reading.Day, std::int16_t(day.toInt()));
            QCOMPARE(f.reading.Year, std::int16_t(year.toInt()));
            return;
        }
        QCOMPARE(f.desktop.messages.size(), 1);
        const FakeDesktop::Message& m = f.desktop.messages.first();
        QCOMPARE(m.text, message);
        QCOMPARE(int(m.icon), icon);
        QCOMPARE(m.caption, QStringLiteral("Kestrav Financial Astrology"));
        QCOMPARE(int(m.buttons), int(Desktop::Buttons::Ok));
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
        QCOMPARE(f.ready.count(), 0);
        // Nothing of the Reading changes and the input stays as it was.
        QCOMPARE(f.reading.Name, std::string());
        QCOMPARE(f.reading.StarSign, std::string());
        QCOMPARE(f.name()->text(), name);
        QCOMPARE(f.day()->currentText(), day);
    }

    void proceedFillsTheReading() {
        Fixture f;
        // Outer spaces are dropped and inner ones kept, so the double space between the two words
        // has to survive.
        f.name()->setText(QStringLiteral("  Mary  Ann  "));
        f.pick(QStringLiteral("January"), QStringLiteral("12"), QStringLiteral("1975"));
        f.window.cmdProceed_Click();
        QCOMPARE(f.ready.count(), 1);
        QCOMPARE(f.reading.Name, std::string("Mary  Ann"));
        QCOMPARE(f.reading.Day, std::int16_t(12));
        QCOMPARE(f.reading.Month, std::string("January"));
        QCOMPARE(f.reading.Year, std::int16_t(1975));
        QCOMPARE(f.reading.StarSign, std::string("Capricorn"));
        QCOMPARE(f.reading.Element, std::string("Earth"));
        QVERIFY(!f.reading.FinancialProfile.empty());
        QVERIFY(!f.reading.AttributePhrases[11].empty());
    }

    void longNameWithEmoji() {
        Fixture f;
        // Nine UTF-16 units: four for "Zoë" and its space, two for each emoji and one for the last
        // space. The loop stops after 4445 pieces, at 40005 units. Each emoji is a surrogate pair,
        // so a cut at a wrong place would damage it.
        const QString piece = QStringLiteral("Zo\u00eb \U0001F4B0\U0001F31F ");
        QString name;
        while (name.size() < 40000)
            name += piece;
        f.name()->setText(name);
        QCOMPARE(f.name()->text(), name); // more than QLineEdit's usual 32767
        f.window.cmdProceed_Click();
        QCOMPARE(f.ready.count(), 1);
        // The Reading holds UTF-8, which fromStdString decodes. The name ends in a space, so the
        // stored one is a unit shorter than the text in the box.
        QCOMPARE(QString::fromStdString(f.reading.Name), name.trimmed());
    }

    void openFillsTheControlsAndProceeds_data() {
        QTest::addColumn<QString>("storedMonth");
        QTest::addColumn<int>("storedDay");
        QTest::addColumn<int>("storedYear");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::newRow("all match") << "July" << 25 << 1980 << "July"
                                   << "25"
                                   << "1980";
        // None of these values is in its list, so each list stays on its first entry while the
        // name is still taken from the file.
        QTest::newRow("unknown values keep the selection") << "Smarch" << 45 << 1800 << "January"
                                                           << "1"
                                                           << "1900";
    }

    void openFillsTheControlsAndProceeds() {
        QFETCH(QString, storedMonth);
        QFETCH(int, storedDay);
        QFETCH(int, storedYear);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QTemporaryDir dir;
        Fixture f;
        // Queued before the click, because the click handler asks the desktop for a file name
        // straight away.
        f.desktop.fileNames << writeReadingFile(dir, "Zoe", storedMonth.toStdString(), storedDay, storedYear);
        QTest::mouseClick(f.child<QPushButton>("cmdOpen"), Qt::LeftButton);
        QCOMPARE(f.name()->text(), QStringLiteral("Zoe"));
        QCOMPARE(f.month()->currentText(), month);
        QCOMPARE(f.day()->currentText(), day);
        QCOMPARE(f.year()->currentText(), year);
        QCOMPARE(f.ready.count(), 1);
        QCOMPARE(f.reading.Name, std::string("Zoe"));
        // The Reading is filled from the controls and not from the file: a stored "Smarch" ends up
        // as January.
        QCOMPARE(QString::fromStdString(f.reading.Month), month);
    }

    // Opening by path goes straight to the file, so no dialog may be recorded, and then proceeds
    // just as the Open button does.
    void openReadingFileByPath() {
        QTemporaryDir dir;
        Fixture f;
        f.window.OpenReadingFile(writeReadingFile(dir, "Lee", "March", 21, 1999));
        QVERIFY(f.desktop.dialogs.isEmpty());
        QCOMPARE(f.ready.count(), 1);
        QCOMPARE(f.reading.StarSign, std::string("Aries"));
    }

    void links_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("fullBrandInFront");
        QTest::addColumn<QString>("pageKey");
        QTest::newRow("Label61") << "Label61" << false << "home-page";
        QTest::newRow("lblCobrand") << "lblCobrand" << false << "co-brand";
        QTest::newRow("lblFullBrand") << "lblFullBrand" << true << "fully-branded";
    }

    void links() {
        QFETCH(QString, label);
        QFETCH(bool, fullBrandInFront);
        QFETCH(QString, pageKey);
        Fixture f;
        // The full-brand label starts behind the co-brand one and has to be brought forward, or
        // the visibility check below would fail.
        if (fullBrandInFront)
            f.window.bringFullBrandToFront();
        auto* link = f.window.findChild<QLabel*>(label);
        QVERIFY(link);
        QVERIFY(link->isVisible());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(link, Qt::LeftButton);
        // The second click shows that a link keeps working after use: two clicks must open the
        // same page twice.
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(f.desktop.openedUrls, QStringList({page::address(pageKey), page::address(pageKey)}));
    }

    void bannerOrder() {
        Fixture f;
        auto* cobrand = f.child<QLabel>("lblCobrand");
        auto* fullBrand = f.child<QLabel>("lblFullBrand");
        QWidget* frame = f.child<QWidget>("fraFullBrand");
        // childAt takes a point in the frame's coordinates and a label's geometry is relative to
        // its parent, so this point is right as long as the label sits directly in the frame.
        const QPoint middle = cobrand->geometry().center();
        // As laid out, the co-brand offer is in front.
        QCOMPARE(frame->childAt(middle), cobrand);
        f.window.bringFullBrandToFront();
        QCOMPARE(frame->childAt(middle), fullBrand);
        // Bringing one label forward also hides the other, so a covered label can be neither seen
        // nor clicked.
        QVERIFY(!cobrand->isVisible());
        f.window.bringCobrandToFront();
        QCOMPARE(frame->childAt(middle), cobrand);
        QVERIFY(!fullBrand->isVisible());
    }

    void closeEmitsClosingAndIsNeverRefused() {
        Fixture f;
        QSignalSpy closing(&f.window, &frmMain::closing);
        // close() returns false when the window refuses to close, so this holds that closing is
        // accepted even with nothing entered.
        QVERIFY(f.window.close());
        QCOMPARE(closing.count(), 1);
        QVERIFY(!f.window.isVisible());
    }

    void looksBlackWithAWhiteNameBox() {
        Fixture f;
        // Being exposed is enough here, since only pixels are read and the focus plays no part.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QImage shot = f.window.grab().toImage();
        // Setting this variable to a directory keeps the picture for a person to look at. The
        // checks run the same either way.
        if (const QString dir = qEnvironmentVariable("KESTRAV_GRAB_DIR"); !dir.isEmpty())
            shot.save(dir + QStringLiteral("/frmMain.png"));
        QCOMPARE(shot.pixelColor(3, 300), QColor(0, 0, 0));
        // The box's geometry is relative to fraDetails, so the frame's position is added to get
        // window coordinates, which is what the grabbed picture uses.
        const QRect name = f.name()->geometry().translated(f.child<QWidget>("fraDetails")->pos());
        // The name box is empty in a fresh window, so no text covers its centre and the pixel
        // shows the plain background.
        QCOMPARE(shot.pixelColor(name.center()), f.name()->palette().color(QPalette::Base));
        QVERIFY(f.name()->palette().color(QPalette::Base) != QColor(0, 0, 0));
    }
};

QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"

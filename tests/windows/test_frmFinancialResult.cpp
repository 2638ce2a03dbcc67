// The result window: what it shows, read-only boxes, clipboard, tabs, menus, buttons and links.
#include "FakeDesktop.h"
#include "PageAddresses.h"
#include "core/Reading.h"
#include "core/Signs.h"
#include "core/modFinancialAstrology.h"
#include "windows/frmFinancialResult.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

namespace {
// Name and year stay the same for every caller, so readings differ only by day and month. 12
// January, for example, gives the sign Capricorn that showsTheReading expects.
Reading readingFor(std::int16_t day, const std::string& month) {
    Reading reading;
    FillReading(reading, "Ann", day, month, 1975);
    return reading;
}
} // namespace

// Every test that looks at the window builds its own Fixture, so counters, opened addresses and
// the chosen tab start afresh. The financial tables are the exception: they are filled once and
// shared, so a test that changes them has to put them back.
class TestFrmFinancialResult : public QObject {
    Q_OBJECT

    struct Fixture {
        // Declaration order matters: members are constructed from top to bottom, and the window's
        // constructor is given both the reading and the desktop. Destruction runs the other way,
        // so the window goes first.
        Reading reading;
        FakeDesktop desktop;
        frmFinancialResult window;
        // The reading is copied into the fixture, so a temporary can be passed in. The window is
        // shown at once because isVisible() on a child is false while its window is hidden.
        explicit Fixture(const Reading& r) : reading(r), window(reading, desktop) { window.show(); }
        // Gives null when no child has both this type and this name. commands, pages and
        // slotTwelveNeverShown use that null as an answer; the other tests expect the child to
        // exist.
        template <typename T> T* child(const QString& name) { return window.findChild<T*>(name); }
        QAction* action(const char* name) { return child<QAction>(QString::fromLatin1(name)); }
    };

private slots:
    // Qt Test runs this once before the first test, so the tables are filled before any reading is
    // made.
    void initTestCase() { BuildFinancialTables(); }

    void showsTheReading() {
        Fixture f(readingFor(12, "January"));
        const Reading& r = f.reading;
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Kestrav Financial Astrology v1.10"));
        // The central widget is measured, not the window, so the height of the menu bar does not
        // enter into the figure.
        QCOMPARE(f.window.centralWidget()->size(), QSize(654, 483));
        QCOMPARE(f.child<QLabel>("lblStarSign")->text(), QStringLiteral("Capricorn"));
        // Pairs each box with the address of the field it should show. The pointers lead into
        // f.reading, which lives until the end of the test.
        const std::pair<const char*, const std::string*> boxes[] = {
            {"txtElement", &r.Element},         {"txtRulingPlanet", &r.RulingPlanet},
            {"txtLuckyNumber", &r.LuckyNumber}, {"txtLuckyColor", &r.LuckyColor},
            {"txtLuckyDay", &r.LuckyDay},       {"txtCompatibility", &r.Compatibility},
            {"txtBirthStone", &r.BirthStone},   {"txtQuality", &r.Quality},
        };
        for (const auto& [name, value] : boxes)
            QCOMPARE(f.child<QLineEdit>(QString::fromLatin1(name))->text(), QString::fromStdString(*value));
        QCOMPARE(f.child<QPlainTextEdit>("txtFamousPersons")->toPlainText(),
                 QString::fromStdString(r.FamousPersons));
        QCOMPARE(f.child<QPlainTextEdit>("txtPositiveTraits")->toPlainText(),
                 QString::fromStdString(r.PositiveTraits));
        QCOMPARE(f.child<QPlainTextEdit>("txtNegativeTraits")->toPlainText(),
                 QString::fromStdString(r.NegativeTraits));
        QCOMPARE(f.child<QPlainTextEdit>("txtFinancialProfile")->toPlainText(),
                 QString::fromStdString(r.FinancialProfile));
        // Slots 0 to 11 each have a label. Slot 12 also exists in the reading but must stay off
        // the window, which slotTwelveNeverShown checks.
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(f.child<QLabel>(QStringLiteral("lblFinancialProfileAttributes_%1").arg(i))->text(),
                     QString::fromStdString(r.AttributePhrases[i]));
        }
        // text() returns the string as it was set, so the single ampersand and the space in
        // "Money- minded" are compared literally.
        QCOMPARE(f.child<QLabel>("lblLabel_0")->text(), QStringLiteral("Financial Planning"));
        QCOMPARE(f.child<QLabel>("lblLabel_2")->text(), QStringLiteral("Pacts & Contracts"));
        QCOMPARE(f.child<QLabel>("lblLabel_7")->text(), QStringLiteral("Money- minded"));
        // A widget that can take the focus needs a name for screen readers. Unnamed widgets and
        // those whose name starts with "qt_", which Qt uses for its own inner parts, are passed
        // over. A failure prints the object name of the widget.
        for (QWidget* w : f.window.findChildren<QWidget*>()) {
            if (w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty() &&
                !w->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
        // Sign-profile page first.
        QCOMPARE(f.child<QTabBar>("TS")->currentIndex(), 0);
        QVERIFY(f.child<QWidget>("fraStarUserSignDetails")->isVisible());
        QVERIFY(!f.child<QWidget>("fraFinancialAstrology")->isVisible());
    }

    void signPicture_data() {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("image"); // empty: no picture
        for (const std::string& sign : kSignNames) {
            const QString name = QString::fromStdString(sign);
            // The resource name is the sign in lower case: Capricorn leads to
            // :/images/capricorn.jpg.
            QTest::newRow(sign.c_str()) << name << QStringLiteral(":/images/%1.jpg").arg(name.toLower());
        }
        // The sign must match exactly. Although "aries" equals the lower-cased file name, the
        // window is expected to show no picture for it.
        QTest::newRow("other letter case") << "aries"
                                           << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    // Sets StarSign directly instead of going through FillReading, so names that are not in the
    // sign list can be tried as well. The label has to repeat the name as given, even when there
    // is no picture.
    void signPicture() {
        QFETCH(QString, sign);
        QFETCH(QString, image);
        Reading reading;
        reading.StarSign = sign.toStdString();
        Fixture f(reading);
        auto* picture = f.child<QLabel>("picSign");
        QCOMPARE(f.child<QLabel>("lblStarSign")->text(), sign);
        if (image.isEmpty()) {
            QVERIFY(!picture->isVisible());
            return;
        }
        QVERIFY(picture->isVisible());
        // An image that cannot be loaded is null and has size 0 by 0, so the size check fails
        // before any pixels are compared.
        const QImage expected(image);
        QCOMPARE(expected.size(), QSize(200, 200));
        // QImage equality takes the pixel format into account, and a pixmap may store another
        // format than the file. Both sides are converted to the same one so that only the colours
        // count.
        QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
        // The sign name sits centred under the picture.
        auto* name = f.child<QLabel>("lblStarSign");
        // QRect::center() works in whole numbers: a width of 200 starting at 0 has its centre at
        // 99, not 99.5. The tolerance of 2 absorbs such rounding.
        QVERIFY(qAbs(name->geometry().center().x() - picture->geometry().center().x()) <= 2);
    }

    void boxesAreReadOnly() {
        Fixture f(readingFor(25, "July"));
        // A box can only receive the keyboard focus in an active window, so the test waits for
        // that before typing.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        for (QLineEdit* box : f.window.findChildren<QLineEdit*>()) {
            const QString before = box->text();
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("xyz"));
            // Three letters typed and one deleted would still leave a box changed, so the two
            // steps cannot cancel each other out.
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->text(), before);
        }
        f.child<QTabBar>("TS")->setCurrentIndex(1);
        for (QPlainTextEdit* box : f.window.findChildren<QPlainTextEdit*>()) {
            const QString before = box->toPlainText();
            // The viewport is a separate child widget that covers the text area, so keys are sent
            // to it as well as to the box itself.
            QTest::keyClicks(box->viewport(), QStringLiteral("xyz"));
            QTest::keyClicks(box, QStringLiteral("xyz"));
            QTest::keyClick(box, Qt::Key_Delete);
            QCOMPARE(box->toPlainText(), before);
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        }
    }

    void clipboardEmptiedOverTheParagraph() {
        Fixture f(readingFor(25, "July"));
        // Filling the box is a change of its text.
        QCOMPARE(f.desktop.clipboardClears, 1);
        // The paragraph is on the second page, which has to be showing before the mouse is used on
        // it.
        f.child<QTabBar>("TS")->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Mouse events in a scrolling text box arrive at its viewport. Without mouse tracking a
        // widget gets move events only while a button is held, and the clearing has to work on
        // plain hovering too.
        QWidget* viewport = f.child<QPlainTextEdit>("txtFinancialProfile")->viewport();
        QVERIFY(viewport->hasMouseTracking());

        // Drops the clear counted while the box was filled, so the numbers below belong to the
        // mouse alone.
        f.desktop.clipboardClears = 0;
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(f.desktop.clipboardClears, 1);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(10, 10));
        // One clear for the press and one for the release, exactly 2 at this moment. The further
        // one arrives only after the event loop has run, so it is polled for instead of compared
        // at once.
        QCOMPARE(f.desktop.clipboardClears, 2);
        // And once more once the box has taken the release, which puts a mouse selection in the primary one.
        QTRY_VERIFY(f.desktop.clipboardClears >= 3);
        f.desktop.clipboardClears = 0;
        // The move is built by hand with no button down and sent straight to the viewport.
        // sendEvent delivers synchronously, so sending the same event twice must count as two
        // clears, even though the position does not change.
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 12), viewport->mapToGlobal(QPointF(20, 12)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QApplication::sendEvent(viewport, &move);
        QCOMPARE(f.desktop.clipboardClears, 2);

        // Nothing else of the window does it.
        QTest::mouseClick(f.child<QLabel>("lblLabel_0"), Qt::LeftButton);
        // Back to the first page so that txtElement is showing when it is clicked.
        f.child<QTabBar>("TS")->setCurrentIndex(0);
        QTest::mouseClick(f.child<QLineEdit>("txtElement"), Qt::LeftButton);
        // Still the 2 from the moves: the label, the tab change and the other box have added
        // nothing.
        QCOMPARE(f.desktop.clipboardClears, 2);
    }

    // Index 12 is the thirteenth slot, one past the last label. Both its phrase and its name get a
    // marker text before the window is built, so that either would turn up if the window went one
    // slot too far.
    void slotTwelveNeverShown() {
        Reading reading = readingFor(25, "July");
        reading.AttributePhrases[12] = "SLOT TWELVE PHRASE";
        financialTables().AttributeNames[12] = "SLOT TWELVE NAME";
        Fixture f(reading);
        QVERIFY(!f.child<QLabel>("lblLabel_12"));
        QVERIFY(!f.child<QLabel>("lblFinancialProfileAttributes_12"));
        // Looks through every label, whatever its name, in case the text ends up somewhere other
        // than in a label numbered 12.
        for (QLabel* label : f.window.findChildren<QLabel*>())
            QVERIFY2(!label->text().contains(QStringLiteral("SLOT TWELVE")), qPrintable(label->objectName()));
        // The table is shared with the tests that follow, so the marker is taken out again.
        financialTables().AttributeNames[12].clear();
    }

    void tabsSwitchThePanels() {
        Fixture f(readingFor(25, "July"));
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        auto* tabs = f.child<QTabBar>("TS");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Sun Sign Profile"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Financial Profile"));
        auto* sign = f.child<QWidget>("fraStarUserSignDetails");
        auto* money = f.child<QWidget>("fraFinancialAstrology");
        // Both panels fill the same rectangle, so exactly one may be visible at a time.
        QCOMPARE(sign->geometry(), money->geometry());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QVERIFY(money->isVisible());
        QVERIFY(!sign->isVisible());
        // childAt returns the topmost visible widget at that point, which proves the panel is not
        // covered by something else. The answer may be the panel itself or a widget inside it, so
        // both are accepted.
        QWidget* hit = f.window.centralWidget()->childAt(money->geometry().center());
        QVERIFY(hit == money || money->isAncestorOf(hit));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QVERIFY(sign->isVisible());
        QVERIFY(!money->isVisible());
        // The buttons and links stay whatever the tab.
        for (const char* name : {"cmdPrint", "cmdExit", "cmdBack", "Label61", "lblCobrand"})
            QVERIFY(f.child<QWidget>(QString::fromLatin1(name))->isVisible());
    }

    // The tab row lies whole on top of the panels and reaches down to the panel's border, as the tabs of a
    // tab strip do, whichever tab is chosen and however often.
    void tabRowOnThePanels_data() {
        QTest::addColumn<QList<int>>("clicks"); // tabs clicked in turn before looking
        QTest::newRow("as opened") << QList<int>{};
        QTest::newRow("Financial Profile") << QList<int>{1};
        QTest::newRow("and back to Sun Sign Profile") << QList<int>{1, 0};
        QTest::newRow("switched often") << QList<int>{1, 0, 1, 0, 1};
    }

    void tabRowOnThePanels() {
        QFETCH(QList<int>, clicks);
        Fixture f(readingFor(12, "January"));
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        auto* tabs = f.child<QTabBar>("TS");
        for (int tab : clicks)
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        QWidget* central = f.window.centralWidget();
        // The last tab clicked decides which panel to expect. For the empty list value(-1) returns
        // 0, the default int, so the sign panel is expected, as when the window opens.
        QWidget* panel = f.child<QWidget>(clicks.value(clicks.size() - 1) == 1 ? "fraFinancialAstrology"
                                                                               : "fraStarUserSignDetails");
        QVERIFY(panel->isVisible());
        QCOMPARE(tabs->pos(), QPoint(2, 40));
        // The panel covers rows 58 to 423 of the central widget. The tab row starts at 40 and
        // reaches down over the panel's top edge.
        QCOMPARE(panel->geometry(), QRect(2, 58, 651, 366));
        // Stacked above both panels.
        const QObjectList order = central->children();
        // Qt keeps sibling widgets in children() in stacking order, the topmost last, so a higher
        // index means lying above.
        QVERIFY(order.indexOf(tabs) > order.indexOf(f.child<QWidget>("fraStarUserSignDetails")));
        QVERIFY(order.indexOf(tabs) > order.indexOf(f.child<QWidget>("fraFinancialAstrology")));

        const QImage shot = f.window.grab().toImage();
        // With the variable set, the picture is saved there under the name of the data row, for
        // looking at by eye. It has no effect on the result.
        if (const QString dir = qEnvironmentVariable("KESTRAV_GRAB_DIR"); !dir.isEmpty())
            shot.save(dir + QStringLiteral("/frmFinancialResult-tabs-%1.png").arg(QTest::currentDataTag()));
        // The picture starts at the window's corner, while the widget positions used here count
        // from the central widget. This offset, which includes the menu bar, is added for every
        // pixel looked up.
        const QPoint origin = central->mapTo(&f.window, QPoint(0, 0));
        // The panel's border: the first row below its top edge that is not black, right of the tabs.
        int border = -1;
        // Scans rows 58 to 69 at x 640, near the panel's right edge, and stops at the first row
        // that is not black. If all are black, border stays -1 and the check after the loop fails.
        for (int y = 58; y < 70 && border < 0; ++y) {
            if (shot.pixelColor(origin + QPoint(640, y)) != QColor(0, 0, 0))
                border = y;
        }
        QVERIFY(border >= 58);
        for (int i = 0; i < tabs->count(); ++i) {
            // tabRect counts from the tab bar's own corner. Adding the bar's position turns a tab
            // at (0, 0) into one at (2, 40) of the central widget.
            const QRect tab = tabs->tabRect(i).translated(tabs->pos());
            // Whole: every point of the tab, its lower edge too, shows the tab bar and nothing above it.
            QVERIFY(tabs->rect().contains(tabs->tabRect(i)));
            // The corners and the middle of the lower edge are the points where a panel lying on
            // top would show first. The cast gives both sides of QCOMPARE the same type.
            for (const QPoint& p : {tab.topLeft(), tab.topRight(), tab.bottomLeft(), tab.bottomRight(),
                                    QPoint(tab.center().x(), tab.bottom())})
                QCOMPARE(central->childAt(p), static_cast<QWidget*>(tabs));
            // Touching: the tab's light face runs down to the border, with no black gap between.
            const int x = tab.left() + 4;
            // Ends up as the lowest row of the tab with a grey value above 128. With a border at
            // row 60, a last light row of 59 fails and 60 passes; a tab with no light row stays at
            // -1 and fails too.
            int lastLight = -1;
            for (int y = tab.top(); y <= tab.bottom(); ++y) {
                if (qGray(shot.pixel(origin + QPoint(x, y))) > 128)
                    lastLight = y;
            }
            QVERIFY2(
                lastLight >= border,
                qPrintable(
                    QStringLiteral("tab %1 ends at %2, border at %3").arg(i).arg(lastLight).arg(border)));
        }
    }

    void menus() {
        Fixture f(readingFor(25, "July"));
        const QList<QAction*> bar = f.window.menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
        QCOMPARE(bar[1]->text(), QStringLiteral("&Help"));
        QCOMPARE(bar[2]->text(), QStringLiteral("&Donate"));
        // Donate is a plain entry in the bar without a menu below it, so choosing it acts at once.
        QVERIFY(!bar[2]->menu());
        // Flattens a menu into a list of strings, with "-" for a separator.
        auto texts = [](QMenu* menu) {
            QStringList list;
            for (QAction* a : menu->actions()) {
                list << (a->isSeparator() ? QStringLiteral("-") : a->text());
                // An action with a shortcut adds an extra entry, so the comparisons below also
                // prove that no entry has one. The ampersands are access keys and do not count as
                // shortcuts.
                if (!a->shortcut().isEmpty())
                    list << QStringLiteral("SHORTCUT");
            }
            return list;
        };
        QCOMPARE(texts(bar[0]->menu()), QStringList({"&Print", "&Back", "-", "E&xit"}));
        QCOMPARE(texts(bar[1]->menu()), QStringList({"&Online Help", "&Visit Us Online", "-",
                                                     "Check for Software &Update", "-", "&About Software"}));
    }

    // Print, Back and Exit can each be reached by a button and by the File menu, and both ways
    // must raise the same signal. About has only its menu entry.
    void commands_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("signal");
        QTest::newRow("Print button") << "cmdPrint"
                                      << "print";
        QTest::newRow("File > Print") << "mnuPrint"
                                      << "print";
        QTest::newRow("Back button") << "cmdBack"
                                     << "back";
        QTest::newRow("File > Back") << "mnuBack"
                                     << "back";
        QTest::newRow("Exit button") << "cmdExit"
                                     << "closing";
        QTest::newRow("File > Exit") << "mnuExit"
                                     << "closing";
        QTest::newRow("Help > About") << "mnuAbout"
                                      << "about";
    }

    void commands() {
        QFETCH(QString, control);
        QFETCH(QString, signal);
        Fixture f(readingFor(25, "July"));
        // All four signals are watched in every row, so a command that raises a second signal
        // besides its own fails as well.
        QSignalSpy print(&f.window, &frmFinancialResult::printRequested);
        QSignalSpy back(&f.window, &frmFinancialResult::backRequested);
        QSignalSpy about(&f.window, &frmFinancialResult::aboutRequested);
        QSignalSpy closing(&f.window, &frmFinancialResult::closing);
        // The name alone does not tell a button from a menu action. If no push button has it, the
        // lookup gives null and the action of that name is triggered.
        if (auto* button = f.child<QPushButton>(control))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            f.child<QAction>(control)->trigger();
        QCOMPARE(print.count(), signal == QLatin1String("print") ? 1 : 0);
        QCOMPARE(back.count(), signal == QLatin1String("back") ? 1 : 0);
        QCOMPARE(about.count(), signal == QLatin1String("about") ? 1 : 0);
        QCOMPARE(closing.count(), signal == QLatin1String("closing") ? 1 : 0);
        // Only Exit takes the window away. Print, Back and About merely send their signal and
        // leave it visible.
        QCOMPARE(f.window.isVisible(), signal != QLatin1String("closing"));
        QVERIFY(f.desktop.openedUrls.isEmpty());
    }

    void buttonsByAccessKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        QTest::newRow("Alt+P") << int(Qt::Key_P) << "cmdPrint";
        QTest::newRow("Alt+B") << int(Qt::Key_B) << "cmdBack";
        QTest::newRow("Alt+X") << int(Qt::Key_X) << "cmdExit";
    }

    void buttonsByAccessKey() {
        QFETCH(int, key);
        QFETCH(QString, button);
        Fixture f(readingFor(25, "July"));
        // Qt matches access keys against the active window, so the key must not be sent before the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QSignalSpy pressed(f.child<QPushButton>(button), &QPushButton::clicked);
        QTest::keyClick(&f.window, Qt::Key(key), Qt::AltModifier);
        // A button pressed by its access key is animated: it goes down first and emits clicked a
        // little later, so the count is waited for.
        QTRY_COMPARE(pressed.count(), 1);
    }

    // The second column is a key for page::address, not the address itself. Label61 and Help >
    // Visit Us Online share one page.
    void pages_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("pageKey");
        QTest::newRow("Label61") << "Label61"
                                 << "home-page";
        QTest::newRow("lblCobrand") << "lblCobrand"
                                    << "co-brand";
        QTest::newRow("Help > Online Help") << "mnuOnline"
                                            << "help-web-page";
        QTest::newRow("Help > Visit Us Online") << "mnuVisit"
                                                << "home-page";
        QTest::newRow("Help > Check for Software Update") << "mnuUpdate"
                                                          << "download-web-page";
        QTest::newRow("Donate") << "mnuDonate"
                                << "donate";
    }

    void pages() {
        QFETCH(QString, control);
        QFETCH(QString, pageKey);
        Fixture f(readingFor(25, "July"));
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        if (auto* link = f.child<QLabel>(control)) {
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QTest::mouseClick(link, Qt::LeftButton);
        } else {
            f.child<QAction>(control)->trigger();
        }
        // Comparing the whole list checks the address and also that it was opened exactly once.
        QCOMPARE(f.desktop.openedUrls, QStringList(page::address(pageKey)));
        QVERIFY(f.window.isVisible());
    }

    void looksBlack() {
        Fixture f(readingFor(12, "January"));
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        for (int tab : {0, 1}) {
            f.child<QTabBar>("TS")->setCurrentIndex(tab);
            const QImage shot = f.window.grab().toImage();
            if (const QString dir = qEnvironmentVariable("KESTRAV_GRAB_DIR"); !dir.isEmpty())
                shot.save(dir + QStringLiteral("/frmFinancialResult-%1.png").arg(tab));
            // The point (5, 5) lies above the tab row, which starts at row 40, so it shows the
            // window's own background on either page.
            const QPoint corner = f.window.centralWidget()->mapTo(&f.window, QPoint(5, 5));
            QCOMPARE(shot.pixelColor(corner), QColor(0, 0, 0));
        }
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestFrmFinancialResult)
#include "test_frmFinancialResult.moc"

// The whole Tab cycle of each window, written out once: where the focus starts, every stop in order, and
// the press of Tab on the last stop that brings the focus back to the first; Shift+Tab walks the same
// stops backwards. Every stop shows that it has the focus (a focused link is framed in orange), and
// Space or Enter on a focused link opens its page.
#include "FocusCycle.h"
#include "PageAddresses.h"
#include "ShownWindow.h"

#include "reports/modRTB.h"

#include <QTabBar>
#include <QtTest>

#include <algorithm>

class TestWindowTabs : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { UnhookLinks(); }

    void cycle_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("front");     // which banner offer or page the window shows in front
        QTest::addColumn<QStringList>("stops"); // from the first focus back to it
        QTest::addColumn<QStringList>("links"); // the stops framed in orange while they have the focus
        QTest::addColumn<QStringList>("pages"); // what the links open, in the order of the stops
        // The six stops as laid out, then the two link labels that can be seen (the banner offer behind
        // the other one is no stop).
        QTest::newRow("frmMain, co-brand offer in front")
            << "frmMain"
            << "co-brand" << QStringList{"txtName", "cboMonth", "cboDate",    "cboYear", "cmdProceed",
                                         "cmdOpen", "Label61",  "lblCobrand", "txtName"}
            << QStringList{"Label61", "lblCobrand"} << QStringList{"home-page", "co-brand"};
        QTest::newRow("frmMain, full-brand offer in front")
            << "frmMain"
            << "full-brand" << QStringList{"txtName", "cboMonth", "cboDate",      "cboYear", "cmdProceed",
                                           "cmdOpen", "Label61",  "lblFullBrand", "txtName"}
            << QStringList{"Label61", "lblFullBrand"} << QStringList{"home-page", "fully-branded"};
        // Every box of the page in front, the buttons and both links.
        QTest::newRow("frmFinancialResult, Sun Sign Profile")
            << "frmFinancialResult"
            << "Sun Sign Profile"
            << QStringList{"TS",
                           "txtElement",
                           "txtRulingPlanet",
                           "txtLuckyNumber",
                           "txtLuckyColor",
                           "txtLuckyDay",
                           "txtCompatibility",
                           "txtBirthStone",
                           "txtQuality",
                           "txtFamousPersons",
                           "txtPositiveTraits",
                           "txtNegativeTraits",
                           "cmdPrint",
                           "cmdExit",
                           "cmdBack",
                           "Label61",
                           "lblCobrand",
                           "TS"}
            << QStringList{"Label61", "lblCobrand"} << QStringList{"home-page", "co-brand"};
        QTest::newRow("frmFinancialResult, Financial Profile")
            << "frmFinancialResult"
            << "Financial Profile"
            << QStringList{"TS",      "txtFinancialProfile", "cmdPrint", "cmdExit", "cmdBack",
                           "Label61", "lblCobrand",          "TS"}
            << QStringList{"Label61", "lblCobrand"} << QStringList{"home-page", "co-brand"};
        // The report first; the co-brand offer lies hidden behind the full-brand one here, so it is no
        // stop and its page never opens.
        QTest::newRow("frmSave") << "frmSave"
                                 << "" << QStringList{"RTB",     "cmdSave",      "cmdPrint",
                                                      "Label61", "lblFullBrand", "RTB"}
                                 << QStringList{"Label61", "lblFullBrand"}
                                 << QStringList{"home-page", "fully-branded"};
        // The label under the full-brand offer opens that offer's page.
        QTest::newRow("frmAbout") << "frmAbout"
                                  << "" << QStringList{"cmdOK", "lblHomePage", "lblCobrand", "cmdOK"}
                                  << QStringList{"lblHomePage", "lblCobrand"}
                                  << QStringList{"home-page", "fully-branded"};
        // The message box lies outside its frame, out of sight, and is no stop.
        QTest::newRow("frmExitScreen")
            << "frmExitScreen"
            << "" << QStringList{"Check1",         "cmdClose",  "txtName",     "txtEmail", "txtFriendName",
                                 "txtFriendEmail", "cmdSubmit", "lblGoToHome", "Check1"}
            << QStringList{"lblGoToHome"} << QStringList{"velmorasoftwares"};
    }

    void cycle() {
        QFETCH(QString, window);
        QFETCH(QString, front);
        QFETCH(QStringList, stops);
        QFETCH(QStringList, links);
        QFETCH(QStringList, pages);
        ShownWindow w(window);
        auto* tabs = w.find<QTabBar>(QStringLiteral("TS"));
        if (front == QLatin1String("full-brand"))
            static_cast<frmMain*>(w.window.get())->bringFullBrandToFront();
        if (tabs)
            tabs->setCurrentIndex(front == QLatin1String("Financial Profile") ? 1 : 0);
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));

        const QColor orange(255, 128, 0);
        const focus::Walk walk = focus::walkTabs(w.window.get(), 2 * int(stops.size()) + 2, orange,
                                                 {Qt::Key_Space, Qt::Key_Return});
        QCOMPARE(walk.forward.join(QLatin1String(" > ")), stops.join(QLatin1String(" > ")));
        QStringList backwards = stops;
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(walk.backward.join(QLatin1String(" > ")), backwards.join(QLatin1String(" > ")));

        // Text boxes show the focus by their blinking caret, and a default button is drawn marked whether
        // it has the focus or not; every other stop shows the focus by its look.
        QCOMPARE(walk.unmarked, QStringList());
        QCOMPARE(walk.framed, links);
        // Each link opened its page twice: once for Space, once for Enter.
        QStringList addresses;
        for (const QString& key : pages)
            addresses << page::address(key) << page::address(key);
        QCOMPARE(w.desktop.openedUrls, addresses);
        // Walking past the tabs leaves the page in front as it was.
        if (tabs)
            QCOMPARE(tabs->tabText(tabs->currentIndex()), front);
    }
};

QTEST_MAIN(TestWindowTabs)
#include "test_window_tabs.moc"

// The whole Tab cycle of each window: where the focus starts, every stop in order, and the press of Tab
// on the last stop that brings the focus back to the first; Shift+Tab walks the same stops backwards.
#include "FakeDesktop.h"

#include "core/Reading.h"
#include "core/Signs.h"
#include "reports/modRTB.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmFinancialResult.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QtTest>

#include <memory>

namespace {

struct Windows {
    Reading reading;
    FakeDesktop desktop;
    std::unique_ptr<QWidget> window;

    explicit Windows(const QString& name) {
        FillReading(reading, "Ada Lovelace", 12, "January", 1975);
        if (name == QLatin1String("frmMain"))
            window = std::make_unique<frmMain>(reading, desktop);
        else if (name == QLatin1String("frmFinancialResult"))
            window = std::make_unique<frmFinancialResult>(reading, desktop);
        else if (name == QLatin1String("frmSave"))
            window = std::make_unique<frmSave>(reading, desktop);
        else if (name == QLatin1String("frmAbout"))
            window = std::make_unique<frmAbout>(desktop);
        else if (name == QLatin1String("frmExitScreen"))
            window = std::make_unique<frmExitScreen>(desktop, [] { return 0.3; });
    }
};

QString focused() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// The names of the stops met from the first focus on, one key press each, until the first comes back
// (or twice as many presses as expected stops, so a cycle that never closes still ends).
QStringList walk(Qt::KeyboardModifiers modifiers, int presses) {
    QStringList stops{focused()};
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        stops << focused();
        if (stops.last() == stops.first())
            break;
    }
    return stops;
}

} // namespace

class TestWindowTabs : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { UnhookLinks(); }

    void cycle_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("stops"); // from the first focus back to it
        // The six stops as laid out, then the two link labels that can be seen (the banner offer behind
        // the other one is no stop).
        QTest::newRow("frmMain") << "frmMain"
                                 << QStringList{"txtName", "cboMonth", "cboDate",    "cboYear", "cmdProceed",
                                                "cmdOpen", "Label61",  "lblCobrand", "txtName"};
        QTest::newRow("frmFinancialResult") << "frmFinancialResult"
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
                                                           "TS"};
        // The report first; the co-brand offer lies behind the full-brand one here, so it is no stop.
        QTest::newRow("frmSave") << "frmSave" << QStringList{"RTB",     "cmdSave",      "cmdPrint",
                                                             "Label61", "lblFullBrand", "RTB"};
        QTest::newRow("frmAbout") << "frmAbout" << QStringList{"cmdOK", "lblHomePage", "lblCobrand", "cmdOK"};
        // The message box lies outside its frame, out of sight, and is no stop.
        QTest::newRow("frmExitScreen")
            << "frmExitScreen"
            << QStringList{"Check1",         "cmdClose",  "txtName",     "txtEmail", "txtFriendName",
                           "txtFriendEmail", "cmdSubmit", "lblGoToHome", "Check1"};
    }

    void cycle() {
        QFETCH(QString, window);
        QFETCH(QStringList, stops);
        Windows w(window);
        w.window->show();
        QApplication::setActiveWindow(w.window.get());
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        const int presses = 2 * int(stops.size()) + 2;
        QCOMPARE(walk(Qt::NoModifier, presses).join(QLatin1String(" > ")), stops.join(QLatin1String(" > ")));
        QStringList backwards = stops;
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(walk(Qt::ShiftModifier, presses).join(QLatin1String(" > ")),
                 backwards.join(QLatin1String(" > ")));
    }

    // A stop reached with Tab shows that it has the focus. Text boxes show it with their blinking
    // caret and are left out here.
    void everyStopShowsItsFocus_data() { cycle_data(); }

    void everyStopShowsItsFocus() {
        QFETCH(QString, window);
        QFETCH(QStringList, stops);
        Windows w(window);
        w.window->show();
        QApplication::setActiveWindow(w.window.get());
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        stops.removeLast();
        QList<QWidget*> widgets;
        for (const QString& name : stops)
            widgets << w.window->findChild<QWidget*>(name);
        QVERIFY(!widgets.contains(nullptr));

        // Each stop's look without the focus, taken while another stop has it.
        QList<QImage> unfocused;
        for (int i = 0; i < widgets.size(); ++i) {
            widgets[(i + 1) % widgets.size()]->setFocus(Qt::TabFocusReason);
            unfocused << widgets[i]->grab().toImage();
        }
        // Into the cycle from its last stop, so every stop is reached by a key press.
        widgets.last()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widgets.last(), Qt::Key_Tab);
        for (int i = 0; i < widgets.size(); ++i) {
            QWidget* stop = QApplication::focusWidget();
            QCOMPARE(stop, widgets[i]);
            // A default button is drawn marked whether it has the focus or not.
            const bool markedAnyway = stop->property("default").toBool();
            const bool caret = stop->inherits("QLineEdit") || stop->inherits("QAbstractScrollArea");
            if (!caret && !markedAnyway)
                QVERIFY2(stop->grab().toImage() != unfocused[i],
                         qPrintable(stop->objectName() + " shows no focus"));
            QTest::keyClick(stop, Qt::Key_Tab);
        }
    }
};

QTEST_MAIN(TestWindowTabs)
#include "test_window_tabs.moc"

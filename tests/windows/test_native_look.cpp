// Every window as the Windows style draws it: Qt's windows platform and the windowsvista style, as the
// setup ships them, run under Wine on a private X server. The style paints many controls from the
// desktop theme unless told that the program chose their colours; the colours the windows set must
// still be the ones on screen. native-look.sh runs it with every window in turn, then with each window
// alone (KESTRAV_LOOK_WINDOW), as the first one its program draws.
#include "ShownWindow.h"

#include "windows/Look.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyle>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {

// The colour that covers most of the image: what the control is filled with.
QRgb mostCommon(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

// Pixels of exactly this colour: text drawn in it has strokes that cover whole pixels.
int countOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
    }
    return count;
}

QString rgb(QRgb colour) {
    return QStringLiteral("%1,%2,%3").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

QRgb parseRgb(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    return qRgb(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

} // namespace

class TestNativeLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void colours_data();
    void colours();
    void cleanupTestCase();

private:
    // The window of the rows at hand, built once for all of its rows.
    ShownWindow& shown(const QString& window);
    std::unique_ptr<ShownWindow> shown_;
};

ShownWindow& TestNativeLook::shown(const QString& window) {
    if (!shown_ || shown_->window->objectName() != window) {
        shown_.reset();
        shown_ = std::make_unique<ShownWindow>(window);
    }
    return *shown_;
}

void TestNativeLook::cleanupTestCase() {
    shown_.reset();
}

void TestNativeLook::initTestCase() {
    look::useSteadyStyle();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
    // The program's style wraps the platform's one; that one must be the style the setup ships, not a
    // built-in fallback.
    auto* steady = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(steady);
    QCOMPARE(steady->baseStyle()->name(), QStringLiteral("windowsvista"));
    QCOMPARE(steady->baseStyle()->metaObject()->className(), "QWindowsVistaStyle");
}

void TestNativeLook::colours_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("page"); // the result window's tab, else -1
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("background"); // the colour that fills the control, "" if not checked
    QTest::addColumn<QString>("text");       // the colour its text is drawn in

    struct Row {
        const char* window;
        int page;
        const char* control;
        const char* background;
        const char* text;
    };
    // clang-format off
    const Row rows[] = {
        // The birth-details window: black, with the platform's white box and light lists for the input.
        {"frmMain", -1, "Label3", "0,0,0", "255,255,255"},
        {"frmMain", -1, "Label1", "0,0,0", "0,255,255"},
        {"frmMain", -1, "fraDetails", "0,0,0", "255,128,255"},
        {"frmMain", -1, "txtName", "255,255,255", "0,0,0"},
        // The face the desktop theme gives a drop-down list.
        {"frmMain", -1, "cboMonth", "245,245,245", "0,0,0"},
        {"frmMain", -1, "cboDate", "245,245,245", "0,0,0"},
        {"frmMain", -1, "cboYear", "245,245,245", "0,0,0"},
        {"frmMain", -1, "cmdProceed", "", "0,0,0"},
        {"frmMain", -1, "Label61", "0,0,0", "255,128,0"},
        {"frmMain", -1, "lblCobrand", "0,0,0", "255,128,0"},
        // The result window's first page: eight one-line boxes and three text boxes, all black with pink.
        {"frmFinancialResult", 0, "txtElement", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 0, "txtRulingPlanet", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 0, "txtLuckyNumber", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 0, "txtLuckyColor", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 0, "txtLuckyDay", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 0, "txtCompatibility", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 0, "txtBirthStone", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 0, "txtQuality", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 0, "txtFamousPersons", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 0, "txtPositiveTraits", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 0, "txtNegativeTraits", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 0, "lblElementCaption", "0,0,0", "0,255,255"},
        {"frmFinancialResult", 0, "lblStarSign", "0,0,0", "128,128,255"},
        {"frmFinancialResult", 0, "Label61", "0,0,0", "255,128,0"},
        {"frmFinancialResult", 0, "lblCobrand", "0,0,0", "255,128,0"},
        {"frmFinancialResult", 0, "TS", "", "0,0,0"},
        {"frmFinancialResult", 0, "cmdPrint", "", "0,0,0"},
        // Its second page: the paragraph box and the twelve rows.
        {"frmFinancialResult", 1, "txtFinancialProfile", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 1, "lblLabel_0", "0,0,0", "0,255,255"},
        {"frmFinancialResult", 1, "lblFinancialProfileAttributes_0", "0,0,0", "255,128,255"},
        {"frmFinancialResult", 1, "lblLabel_11", "0,0,0", "0,255,255"},
        {"frmFinancialResult", 1, "lblFinancialProfileAttributes_11", "0,0,0", "255,128,255"},
        // The report: black and teal on white, in a black window.
        {"frmSave", -1, "RTB", "255,255,255", "0,128,128"},
        {"frmSave", -1, "RTB", "255,255,255", "0,0,0"},
        {"frmSave", -1, "Label61", "0,0,0", "255,128,0"},
        {"frmSave", -1, "lblFullBrand", "0,0,0", "255,128,0"},
        // The about window's links.
        {"frmAbout", -1, "lblHomePage", "", "255,128,0"},
        {"frmAbout", -1, "lblCobrand", "", "255,128,0"},
        // The exit screen: white boxes with dark text, and its orange link.
        {"frmExitScreen", -1, "txtName", "255,255,255", "0,0,0"},
        {"frmExitScreen", -1, "txtEmail", "255,255,255", "0,0,0"},
        {"frmExitScreen", -1, "txtFriendName", "255,255,255", "0,0,0"},
        {"frmExitScreen", -1, "txtFriendEmail", "255,255,255", "0,0,0"},
        {"frmExitScreen", -1, "Check1", "", "255,128,0"},
        {"frmExitScreen", -1, "lblGoToHome", "", "255,128,0"},
    };
    // clang-format on
    // One window only, when asked: drawn first in its process, it meets the style with nothing cached.
    const QString only = qEnvironmentVariable("KESTRAV_LOOK_WINDOW");
    for (const Row& row : rows) {
        if (!only.isEmpty() && only != QLatin1String(row.window))
            continue;
        QTest::addRow("%s %s %s", row.window, row.control, row.text)
            << row.window << row.page << row.control << row.background << row.text;
    }
}

void TestNativeLook::colours() {
    QFETCH(QString, window);
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(QString, background);
    QFETCH(QString, text);

    ShownWindow& shown = this->shown(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    if (page >= 0)
        shown.find<QTabBar>(QStringLiteral("TS"))->setCurrentIndex(page);
    // The name box is empty when the window opens; its text shows the colour it is drawn in.
    if (window == QLatin1String("frmMain") && control == QLatin1String("txtName"))
        shown.find<QLineEdit>(control)->setText(QStringLiteral("Ada Lovelace"));
    auto* widget = shown.find<QWidget>(control);
    QVERIFY2(widget, qPrintable(control));
    QVERIFY2(widget->isVisible(), qPrintable(control));

    // The whole window as the style draws it, cut to the control, inside any border it has.
    const QImage all = shown.window->grab().toImage();
    QCOMPARE(all.devicePixelRatio(), 1.0);
    QRect where(widget->mapTo(shown.window.get(), QPoint(0, 0)), widget->size());
    where = where.adjusted(3, 3, -3, -3);
    const QImage image = all.copy(where);

    // Pictures of every window for a person to look at, when asked for (a folder as Wine names it: Z:/...).
    const QString shots = qEnvironmentVariable("KESTRAV_LOOK_SHOTS");
    if (!shots.isEmpty())
        all.save(
            QStringLiteral("%1/%2%3.png").arg(shots, window, page >= 0 ? QString::number(page) : QString()));

    if (!background.isEmpty())
        QCOMPARE(rgb(mostCommon(image)), background);
    QVERIFY2(
        countOf(image, parseRgb(text)) >= 4,
        qPrintable(
            QStringLiteral("%1: no text in %2, most common %3").arg(control, text, rgb(mostCommon(image)))));
}

QTEST_MAIN(TestNativeLook)
#include "test_native_look.moc"

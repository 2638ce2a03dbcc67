// Where every control of the five windows stands and how its text looks, in one table per window:
// rectangle in twips as laid out (one pixel is 15 twips), font face, size, bold and underline, and
// text colour, checked on the shown windows.
#include "ShownWindow.h"

#include "reports/modRTB.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// How a control's size is held.
enum class Size {
    Fixed,      // the rectangle as laid out
    FitsText,   // laid out at left, top; sizes itself to its text
    OneLine,    // left, top and width as laid out; one line of text high
    Centred,    // top as laid out, centred on the laid-out rectangle; sizes itself to its text
    GrowsLeft,  // one line: keeps its top and right edge, wider to the left when the text needs it
    GrowsRight, // one line: keeps its left and top edge, wider to the right when the text needs it
    TabRow,     // left, top and width as laid out; every tab whole and in front of the panels
    Rule,       // a horizontal line at `top` across the whole window
    Client,     // the window's client area
};

enum class Face { Verdana, MsSansSerif, Unchecked };
constexpr int kRegular = 0, kBold = 1, kUnderline = 2;
constexpr int kStandard = -1;  // the platform's usual colours for an input control
constexpr int kUnchecked = -2; // a control with no text of its own

constexpr int kOrange = 0xFF8000, kCyan = 0x00FFFF, kPink = 0xFF80FF, kWhite = 0xFFFFFF, kBlack = 0x000000,
              kLavender = 0x8080FF;

struct Place {
    const char* name;
    int left, top, width, height; // twips
    Size size;
    Face face;
    double points;
    int style;
    int colour; // 0xRRGGBB as text colour
};

using F = Face;
using S = Size;

// clang-format off

// The birth-details window. Chosen where the layout says nothing: the name box, the three lists and the
// Proceed button keep the platform's usual colours (dark text on a light box), as black text on the black
// window could not be read. Label61's one-line banner wraps onto three lines inside its rectangle: the
// 115-character line is far wider than 322 pixels in an 8.25-point bold face.
const Place kMain[] = {
    {"frmMain",      0,    0,    7215, 5535, S::Client,    F::Unchecked,   0,    0,                    kUnchecked},
    {"Label61",      1192, 0,    4830, 585,  S::Fixed,     F::Verdana,     8.25, kBold | kUnderline,   kOrange},
    {"Label3",       390,  840,  6435, 915,  S::Fixed,     F::Verdana,     9,    kBold,                kWhite},
    {"fraDetails",   1125, 1875, 4965, 1815, S::Fixed,     F::Verdana,     9,    kBold,                kPink},
    {"Label1",       480,  480,  0,    0,    S::FitsText,  F::Verdana,     8.25, kBold,                kCyan},
    {"txtName",      1170, 405,  3585, 345,  S::Fixed,     F::Verdana,     9,    kBold,                kStandard},
    {"Label2",       180,  930,  0,    0,    S::FitsText,  F::Verdana,     8.25, kBold,                kCyan},
    {"cboMonth",     1170, 855,  1455, 330,  S::Fixed,     F::Verdana,     9,    kRegular,             kStandard},
    {"cboDate",      2655, 855,  735,  330,  S::Fixed,     F::Verdana,     9,    kRegular,             kStandard},
    {"cboYear",      3420, 855,  1335, 330,  S::Fixed,     F::Verdana,     9,    kRegular,             kStandard},
    {"cmdProceed",   210,  1320, 4545, 375,  S::Fixed,     F::Verdana,     8.25, kBold,                kStandard},
    {"fraFullBrand", 15,   3840, 7185, 855,  S::Fixed,     F::Unchecked,   0,    0,                    kUnchecked},
    {"lblCobrand",   120,  160,  6945, 615,  S::Fixed,     F::Verdana,     8.25, kBold | kUnderline,   kOrange},
    {"lblFullBrand", 120,  165,  6945, 615,  S::Fixed,     F::Verdana,     8.25, kBold | kUnderline,   kOrange},
    {"cmdOpen",      240,  5040, 4845, 375,  S::Fixed,     F::Verdana,     9.75, kBold,                kStandard},
};

// The result window. Chosen where the layout cannot hold: the caption of row 9 ("Famous Personalities Born
// Under this Sign") would need more than two lines of its 1860-twip width in 9.75-point bold, so it is set
// in 8.25-point bold on three lines, in a taller label that keeps its left edge and stays beside its box.
// Label61's banner wraps onto two lines inside its rectangle, as on the birth-details window. The tab row
// is only as high as its tabs: they stand on the panels' top edge and stay whole. The tab captions and
// the buttons keep the platform's usual colours.
const Place kResult[] = {
    {"frmFinancialResult",       0,    0,    9810, 7245, S::Client,  F::Verdana,   8.25,  kRegular,           kUnchecked},
    {"TS",                       30,   600,  9800, 0,    S::TabRow,  F::Verdana,   8.25,  kBold,              kStandard},
    {"fraStarUserSignDetails",   30,   870,  9765, 5500, S::Fixed,   F::Verdana,   9.75,  kBold,              kUnchecked},
    {"lblElementCaption",        180,  315,  0,    0,    S::FitsText, F::Verdana,  9.75,  kBold,              kCyan},
    {"txtElement",               2070, 270,  4455, 285,  S::Fixed,   F::Verdana,   9.75,  kBold,              kPink},
    {"lblRulingPlanetCaption",   180,  697,  0,    0,    S::FitsText, F::Verdana,  9.75,  kBold,              kCyan},
    {"txtRulingPlanet",          2070, 652,  4455, 285,  S::Fixed,   F::Verdana,   9.75,  kBold,              kPink},
    {"lblLuckyNumberCaption",    180,  1079, 0,    0,    S::FitsText, F::Verdana,  9.75,  kBold,              kCyan},
    {"txtLuckyNumber",           2070, 1034, 4455, 285,  S::Fixed,   F::Verdana,   9.75,  kBold,              kPink},
    {"lblLuckyColorCaption",     180,  1461, 0,    0,    S::FitsText, F::Verdana,  9.75,  kBold,              kCyan},
    {"txtLuckyColor",            2070, 1416, 4455, 285,  S::Fixed,   F::Verdana,   9.75,  kBold,              kPink},
    {"lblLuckyDayCaption",       180,  1843, 0,    0,    S::FitsText, F::Verdana,  9.75,  kBold,              kCyan},
    {"txtLuckyDay",              2070, 1798, 4455, 285,  S::Fixed,   F::Verdana,   9.75,  kBold,              kPink},
    {"lblCompatibilityCaption",  180,  2225, 0,    0,    S::FitsText, F::Verdana,  9.75,  kBold,              kCyan},
    {"txtCompatibility",         2070, 2180, 4455, 285,  S::Fixed,   F::Verdana,   9.75,  kBold,              kPink},
    {"lblBirthStoneCaption",     180,  2607, 0,    0,    S::FitsText, F::Verdana,  9.75,  kBold,              kCyan},
    {"txtBirthStone",            2070, 2562, 4455, 285,  S::Fixed,   F::Verdana,   9.75,  kBold,              kPink},
    {"lblQualityCaption",        180,  2989, 0,    0,    S::FitsText, F::Verdana,  9.75,  kBold,              kCyan},
    {"txtQuality",               2070, 2944, 4455, 285,  S::Fixed,   F::Verdana,   9.75,  kBold,              kPink},
    {"lblFamousPersonsCaption",  180,  3240, 1860, 810,  S::Fixed,   F::Verdana,   8.25,  kBold,              kCyan},
    {"txtFamousPersons",         2070, 3326, 4455, 645,  S::Fixed,   F::Verdana,   9.75,  kBold,              kPink},
    {"lblPositiveTraitsCaption", 180,  4113, 0,    0,    S::FitsText, F::Verdana,  9.75,  kBold,              kCyan},
    {"txtPositiveTraits",        2070, 4068, 7575, 615,  S::Fixed,   F::Verdana,   9.75,  kBold,              kPink},
    {"lblNegativeTraitsCaption", 180,  4830, 0,    0,    S::FitsText, F::Verdana,  9.75,  kBold,              kCyan},
    {"txtNegativeTraits",        2070, 4785, 7575, 615,  S::Fixed,   F::Verdana,   9.75,  kBold,              kPink},
    {"picSign",                  6600, 270,  3030, 3030, S::Fixed,   F::Unchecked, 0,     0,                  kUnchecked},
    {"lblStarSign",              7365, 3450, 1515, 345,  S::Centred, F::Verdana,   14.25, kBold,              kLavender},
    {"fraFinancialAstrology",    30,   870,  9765, 5500, S::Fixed,   F::Verdana,   8.25,  kRegular,           kUnchecked},
    {"txtFinancialProfile",      248,  240,  9315, 735,  S::Fixed,   F::Verdana,   8.25,  kRegular,           kPink},
    {"lblLabel_0",               240,  1080, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_0",  2040, 1080, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"lblLabel_1",               240,  1455, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_1",  2040, 1455, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"lblLabel_2",               240,  1815, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_2",  2040, 1815, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"lblLabel_3",               240,  2190, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_3",  2040, 2190, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"lblLabel_4",               240,  2565, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_4",  2040, 2565, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"lblLabel_5",               240,  2925, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_5",  2040, 2925, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"lblLabel_6",               240,  3300, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_6",  2040, 3300, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"lblLabel_7",               240,  3675, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_7",  2040, 3675, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"lblLabel_8",               240,  4035, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_8",  2040, 4035, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"lblLabel_9",               240,  4410, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_9",  2040, 4410, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"lblLabel_10",              240,  4785, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_10", 2040, 4785, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"lblLabel_11",              240,  5160, 0,    0,    S::FitsText, F::Verdana,  8.25,  kRegular,           kCyan},
    {"lblFinancialProfileAttributes_11", 2040, 5160, 7425, 0, S::OneLine, F::Verdana, 8.25, kRegular,         kPink},
    {"cmdPrint",                 6600, 6645, 1005, 345,  S::Fixed,   F::Verdana,   8.25,  kRegular,           kStandard},
    {"cmdExit",                  7650, 6645, 1005, 345,  S::Fixed,   F::Verdana,   8.25,  kRegular,           kStandard},
    {"cmdBack",                  8715, 6645, 1005, 345,  S::Fixed,   F::Verdana,   8.25,  kRegular,           kStandard},
    {"Label61",                  578,  0,    8655, 435,  S::Fixed,   F::Verdana,   8.25,  kBold | kUnderline, kOrange},
    {"fraFullBrand",             30,   6360, 6465, 855,  S::Fixed,   F::Unchecked, 0,     0,                  kUnchecked},
    {"lblCobrand",               120,  165,  6225, 615,  S::Fixed,   F::Verdana,   8.25,  kBold | kUnderline, kOrange},
};

// The report window. Chosen where the layout cannot hold: Label61's one line wraps onto two lines
// inside its rectangle (the 115-character line is wider than 511 pixels in 8.25-point bold). The
// buttons keep the platform's usual colours; the report is black text on white.
const Place kSave[] = {
    {"frmSave",      0,    0,    7725, 7875, S::Client, F::Verdana,     8.25, kRegular,           kUnchecked},
    {"Label61",      30,   0,    7665, 585,  S::Fixed,  F::Verdana,     8.25, kBold | kUnderline, kOrange},
    {"RTB",          30,   480,  7665, 6135, S::Fixed,  F::Verdana,     9.75, kRegular,           kBlack},
    {"cmdSave",      5400, 6660, 1125, 345,  S::Fixed,  F::MsSansSerif, 8.25, kRegular,           kStandard},
    {"cmdPrint",     6555, 6660, 1125, 345,  S::Fixed,  F::Verdana,     8.25, kRegular,           kStandard},
    {"fraFullBrand", 30,   7000, 7665, 855,  S::Fixed,  F::Unchecked,   0,    0,                  kUnchecked},
    {"lblFullBrand", 120,  165,  7425, 615,  S::Fixed,  F::Verdana,     8.25, kBold | kUnderline, kOrange},
    {"lblCobrand",   120,  165,  7425, 615,  S::Fixed,  F::Verdana,     8.25, kBold | kUnderline, kOrange},
};

// The about window. Chosen where the layout cannot hold: the title Label2 keeps to one line and is wider
// than laid out (its 4710 twips are too narrow for the caption in 14.25-point bold); the two link labels
// keep one line and their right edge and grow to the left, so their text is never cut. Texts and the
// button keep the platform's usual colours, the offer text a small margin on both sides.
const Place kAbout[] = {
    {"frmAbout",    0,    0,    6900, 3150, S::Client,     F::Unchecked, 0,     0,                  kUnchecked},
    {"picIcon",     105,  60,   480,  480,  S::Fixed,      F::Unchecked, 0,     0,                  kUnchecked},
    {"Label2",      600,  195,  4710, 345,  S::GrowsRight, F::Verdana,   14.25, kBold,              kStandard},
    {"Label1",      600,  585,  6195, 855,  S::Fixed,      F::Verdana,   8.25,  kRegular,           kStandard},
    {"lblHomePage", 2745, 1365, 4050, 195,  S::GrowsLeft,  F::Verdana,   8.25,  kBold | kUnderline, kOrange},
    {"Label3",      8,    1800, 6885, 435,  S::Fixed,      F::Verdana,   8.25,  kBold,              kStandard},
    {"lblCobrand",  4500, 2235, 2295, 195,  S::GrowsLeft,  F::Verdana,   8.25,  kBold | kUnderline, kOrange},
    {"Line2",       -30,  2670, 7110, 0,    S::Rule,       F::Unchecked, 0,     0,                  kUnchecked},
    {"cmdOK",       5535, 2760, 1260, 345,  S::Fixed,      F::Unchecked, 0,     0,                  kStandard},
};

// The exit screen. Chosen where the layout says nothing: the appeal and the texts keep the platform's
// usual colours; Check1 looks like the other links (orange, bold, underlined); the form's boxes and its
// button use the old dialog face.
const Place kExit[] = {
    {"frmExitScreen",        0,    0,    11115, 4725, S::Client,   F::Unchecked,   0,    0,                  kUnchecked},
    {"picExitScreenIcon",    360,  120,  540,   540,  S::Fixed,    F::Unchecked,   0,    0,                  kUnchecked},
    {"lblExitScreenCaption", 1080, 240,  0,     435,  S::GrowsRight, F::MsSansSerif, 18, kRegular,           kStandard},
    {"Label2",               120,  840,  6975,  1095, S::Fixed,    F::Verdana,     9.75, kBold,              kStandard},
    {"Check1",               30,   2040, 7185,  555,  S::Fixed,    F::Verdana,     9.75, kBold | kUnderline, kOrange},
    {"cmdClose",             6000, 2760, 1245,  375,  S::Fixed,    F::Unchecked,   0,    0,                  kStandard},
    {"Frame2",               120,  3240, 7065,  1455, S::Fixed,    F::Verdana,     9.75, kBold,              kStandard},
    {"txtName",              85,   360,  3375,  285,  S::Fixed,    F::MsSansSerif, 8.25, kRegular,           kStandard},
    {"txtEmail",             3600, 360,  3375,  285,  S::Fixed,    F::MsSansSerif, 8.25, kRegular,           kStandard},
    {"txtFriendName",        85,   720,  3375,  285,  S::Fixed,    F::MsSansSerif, 8.25, kRegular,           kStandard},
    {"txtFriendEmail",       3600, 720,  3375,  285,  S::Fixed,    F::MsSansSerif, 8.25, kRegular,           kStandard},
    {"cmdSubmit",            1920, 1080, 3375,  285,  S::Fixed,    F::MsSansSerif, 8.25, kRegular,           kStandard},
    {"txtMessage",           4800, 3600, 1815,  495,  S::Fixed,    F::Unchecked,   0,    0,                  kStandard},
    {"Frame6",               7320, 120,  3735,  4575, S::Fixed,    F::Verdana,     9.75, kBold,              kStandard},
    {"Label3",               120,  360,  3495,  3855, S::Fixed,    F::Verdana,     9,    kRegular,           kStandard},
    {"lblGoToHome",          75,   4250, 3585,  210,  S::Fixed,    F::Verdana,     8.25, kBold | kUnderline, kOrange},
};

// clang-format on

// Laid out behind another control or switched off as laid out; still placed as the table says.
const char* const kNotShownAsLaidOut[] = {"frmMain/lblFullBrand", "frmSave/lblCobrand"};

using Table = WindowTable<Place>;

const Table kTables[] = {table("frmMain", kMain), table("frmFinancialResult", kResult),
                         table("frmSave", kSave), table("frmAbout", kAbout), table("frmExitScreen", kExit)};

QString familyFor(Face face) {
    // Where the named face is missing, every window falls back to DejaVu Sans.
    const QString wanted =
        face == Face::Verdana ? QStringLiteral("Verdana") : QStringLiteral("MS Sans Serif");
    return QFontDatabase::families().contains(wanted, Qt::CaseInsensitive) ? wanted
                                                                           : QStringLiteral("DejaVu Sans");
}

QPalette::ColorRole textRole(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
        qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QComboBox*>(widget))
        return QPalette::Text;
    if ((qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QCheckBox*>(widget)) ||
        qobject_cast<const QTabBar*>(widget))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

QRect twips(const Place& p) {
    return QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15);
}

QString text(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Place)

class TestWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { UnhookLinks(); }

    void place_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Place>("place");
        for (const Table& t : kTables) {
            for (int i = 0; i < t.count; ++i)
                QTest::addRow("%s %s", t.window, t.rows[i].name)
                    << QString::fromLatin1(t.window) << t.rows[i];
        }
    }

    void place() {
        QFETCH(QString, window);
        QFETCH(Place, place);
        ShownWindow w(window);
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        const QString name = QString::fromLatin1(place.name);
        QWidget* widget = w.find<QWidget>(name);
        QVERIFY2(widget, "no such control");

        // The financial page shows its controls once its tab is chosen.
        if (auto* money = w.window->findChild<QWidget*>(QStringLiteral("fraFinancialAstrology"));
            money && (widget == money || money->isAncestorOf(widget)))
            w.window->findChild<QTabBar*>(QStringLiteral("TS"))->setCurrentIndex(1);
        bool shownAsLaidOut = true;
        for (const char* hidden : kNotShownAsLaidOut)
            shownAsLaidOut &= window + QLatin1Char('/') + name != QLatin1String(hidden);
        if (shownAsLaidOut)
            QVERIFY(widget->isVisible());

        const QRect laidOut = twips(place);
        const QRect at = widget->geometry();
        const QString shown = text(widget);
        switch (place.size) {
        case Size::Fixed:
            QCOMPARE(at, laidOut);
            break;
        case Size::FitsText:
            QCOMPARE(at.topLeft(), laidOut.topLeft());
            QCOMPARE(at.size(), widget->sizeHint());
            break;
        case Size::OneLine:
            QCOMPARE(at.topLeft(), laidOut.topLeft());
            QCOMPARE(at.width(), laidOut.width());
            QCOMPARE(at.height(), widget->fontMetrics().height());
            break;
        case Size::Centred:
            QCOMPARE(at.top(), laidOut.top());
            QVERIFY2(
                qAbs(at.center().x() - laidOut.center().x()) <= 1,
                qPrintable(
                    QStringLiteral("centre %1, laid out %2").arg(at.center().x()).arg(laidOut.center().x())));
            QCOMPARE(at.size(), widget->sizeHint());
            break;
        case Size::GrowsLeft:
            QCOMPARE(at.top(), laidOut.top());
            QCOMPARE(at.right(), laidOut.right());
            QVERIFY(at.width() >= laidOut.width());
            QVERIFY(at.height() >= laidOut.height());
            break;
        case Size::GrowsRight:
            QCOMPARE(at.topLeft(), laidOut.topLeft());
            QVERIFY(at.width() >= laidOut.width());
            QVERIFY(at.height() >= laidOut.height());
            QVERIFY(at.right() < widget->parentWidget()->width());
            break;
        case Size::TabRow: {
            QCOMPARE(at.left(), laidOut.left());
            QCOMPARE(at.top(), laidOut.top());
            QCOMPARE(at.width(), laidOut.width());
            auto* tabs = qobject_cast<QTabBar*>(widget);
            QVERIFY(tabs);
            QWidget* client = widget->parentWidget();
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect tab = tabs->tabRect(i);
                QVERIFY2(tabs->visibleRegion().contains(tab), qPrintable(tabs->tabText(i)));
                for (const QPoint corner : {tab.topLeft(), tab.bottomRight(), tab.center()})
                    QCOMPARE(client->childAt(tabs->mapTo(client, corner)), widget);
            }
            break;
        }
        case Size::Rule:
            QCOMPARE(at.center().y(), laidOut.top());
            QVERIFY(at.left() <= 0);
            QVERIFY(at.right() >= widget->window()->width() - 1);
            break;
        case Size::Client: {
            auto* main = qobject_cast<QMainWindow*>(widget);
            QCOMPARE(main ? main->centralWidget()->size() : widget->size(), laidOut.size());
            break;
        }
        }

        // Whatever the rectangle, its text is whole inside it.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !shown.isEmpty()) {
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(label->contentsRect().width()) <=
                             label->contentsRect().height(),
                         "wrapped text is cut off");
            else
                QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(),
                         "one line of text is cut off");
        }

        if (place.face != Face::Unchecked) {
            const QFont font = widget->font();
            QCOMPARE(font.family(), familyFor(place.face));
            QCOMPARE(font.pointSizeF(), place.points);
            QCOMPARE(font.bold(), (place.style & kBold) != 0);
            QCOMPARE(font.underline(), (place.style & kUnderline) != 0);
            QVERIFY(!font.italic());
        }

        const QPalette::ColorRole role = textRole(widget);
        if (place.colour == kStandard)
            QCOMPARE(widget->palette().color(role), QApplication::palette(widget).color(role));
        else if (place.colour != kUnchecked)
            QCOMPARE(widget->palette().color(role), QColor::fromRgb(QRgb(place.colour)));
    }
};

QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"

// Every fixed text the five windows show, written out in one table per window: captions, labels,
// appeals, placeholders, list entries, tab and menu captions, button captions with their access keys.
// Texts filled from the reading are not fixed and are checked where the reading is shown.
#include "PageAddresses.h"
#include "ShownWindow.h"

#include "reports/modRTB.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// One row ties an object name to the string shownText() must return for it. Lists and tab rows are
// written as their items in order, joined by a bar, and a menu separator as a single hyphen,
// because that is how shownText() spells them.
struct Text {
    const char* name; // objectName; the window's own name stands for its caption
    // Decoded with QString::fromLatin1, one character per byte, so a literal has to stay within
    // plain ASCII to come out the same whatever the source encoding. An ampersand before a letter
    // is the access key mark and is part of the compared text.
    const char* text;
};

// clang-format off
const Text kMainTexts[] = {
    {"frmMain", "Kestrav Financial Astrology v1.10"},
    {"Label61", "Enjoy lively astrology talk on our online discussion board. Come and visit it soon at "
                "www.velmorasoftwares.example!"},
    {"Label3", "Are you worrying about why you cant save money however hard your try? What kind of person are "
               "you when it comes to financial dealings? Let Kestrav Financial Astrology help you find your "
               "financial profile!"},
    {"fraDetails", "Personal Details"},
    {"Label1", "Name"},
    {"Label2", "Birth Day"},
    // Captions a screen reader meets, drawn nowhere: each names its list.
    {"lblMonthCaption", "Birth month"},
    {"lblDayCaption", "Birth day"},
    {"lblYearCaption", "Birth year"},
    {"cboMonth", "January|February|March|April|May|June|July|August|September|October|November|December"},
    {"cboDate", "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31"},
    {"cboYear", "1900 ... 2050"}, // every year in between, checked one by one
    {"cmdProceed", "&Get My Financial Astrology Reading"},
    {"lblCobrand", "Co-brand this software for your site. Add your name, logo and web address, then give it to "
                   "your visitors as a gift that brings them back. Click here for more information on "
                   "co-branding."},
    {"lblFullBrand", "Home Business Opportunity. Start your own Internet business by selling this money "
                     "astrology program, fully branded for your website. Click here for more details."},
    {"cmdOpen", "&Open Previously Saved Reading"},
};

// A command may appear as a button and as a menu entry, as cmdPrint and mnuPrint do with the same
// "&Print". They are separate objects, so each has its own row and a change to one caption does
// not carry over to the other.
const Text kResultTexts[] = {
    {"frmFinancialResult", "Kestrav Financial Astrology v1.10"},
    {"TS", "Sun Sign Profile|Financial Profile"},
    {"lblElementCaption", "Element"},
    {"lblRulingPlanetCaption", "Ruling Planet"},
    {"lblLuckyNumberCaption", "Lucky Number"},
    {"lblLuckyColorCaption", "Lucky Color"},
    {"lblLuckyDayCaption", "Lucky Day"},
    {"lblCompatibilityCaption", "Compatibility"},
    {"lblBirthStoneCaption", "BirthStone"},
    {"lblQualityCaption", "Quality"},
    {"lblFamousPersonsCaption", "Famous Personalities Born Under this Sign"},
    {"lblPositiveTraitsCaption", "Positive Traits"},
    {"lblNegativeTraitsCaption", "Negative Traits"},
    {"lblLabel_0", "Financial Planning"},
    {"lblLabel_1", "No Worry"},
    {"lblLabel_2", "Pacts & Contracts"},
    {"lblLabel_3", "Meticulous"},
    {"lblLabel_4", "Prudent"},
    {"lblLabel_5", "Generosity"},
    {"lblLabel_6", "Investments"},
    {"lblLabel_7", "Money- minded"},
    {"lblLabel_8", "Trustworthy"},
    {"lblLabel_9", "Risks"},
    {"lblLabel_10", "Hoard"},
    {"lblLabel_11", "Spendthrift"},
    {"cmdPrint", "&Print"},
    {"cmdExit", "E&xit"},
    {"cmdBack", "&Back"},
    {"mnuFile", "&File"},
    {"mnuPrint", "&Print"},
    {"mnuBack", "&Back"},
    {"mnuFileSep1", "-"},
    {"mnuExit", "E&xit"},
    {"mnuHelp", "&Help"},
    {"mnuOnline", "&Online Help"},
    {"mnuVisit", "&Visit Us Online"},
    {"mnuHelpSep1", "-"},
    {"mnuUpdate", "Check for Software &Update"},
    {"mnuHelpSep2", "-"},
    {"mnuAbout", "&About Software"},
    {"mnuDonate", "&Donate"},
    {"Label61", "Enjoy lively astrology talk on our online discussion board. Come and visit it soon at "
                "www.velmorasoftwares.example!"},
    {"lblCobrand", "Co-brand this software for your site. Add your name, logo and web address, then give it to "
                   "your visitors as a gift that brings them back. Click here for more information on "
                   "co-branding."},
};

const Text kSaveTexts[] = {
    {"frmSave", "Kestrav Financial Astrology v1.10"},
    {"Label61", "Enjoy lively astrology talk on our online discussion board. Come and visit it soon at "
                "www.velmorasoftwares.example!"},
    {"cmdSave", "&Save"},
    {"cmdPrint", "&Print"},
    {"lblFullBrand", "Home Business Opportunity. Start your own Internet business by selling this money "
                     "astrology program, fully branded for your website. Click here for more details."},
    {"lblCobrand", "Co-brand this software for your site. Add your name, logo and web address, then give it to "
                   "your visitors as a gift that brings them back. Click here for more information on "
                   "co-branding."},
};

// Object names are unique only within a window: lblCobrand here holds "Click here for more
// details", while in three other tables it holds the long co-branding appeal. A row therefore
// means something only together with its window.
const Text kAboutTexts[] = {
    {"frmAbout", "Kestrav Financial Astrology v1.10"},
    {"Label2", "Kestrav Financial Astrology v1.10"},
    {"Label1", "Kestrav Financial Astrology finds your financial profile based on your sun sign. It can also "
               "serve as a guide to the general financial personality traits of your near and dear ones."},
    {"lblHomePage", "Click here to visit www.velmorasoftwares.example"},
    {"Label3", "Home Business Opportunity. Start your own Internet business by selling this money astrology "
               "program, fully branded for your website."},
    {"lblCobrand", "Click here for more details"},
    {"cmdOK", "OK"},
};

// Shown with the draw 0.3, which picks appeal 1, the label's design-time text.
const Text kExitTexts[] = {
    {"frmExitScreen", "Kestrav Financial Astrology v1.10"},
    {"lblExitScreenCaption", "Kestrav Financial Astrology v1.10"},
    {"Label2", "Please visit our discussion board at www.velmorasoftwares.example regularly and support it by "
               "taking part. Without your regular visits we cannot keep supporting and maintaining our "
               "programs."},
    {"Check1", "Click Here To Visit www.velmorasoftwares.example Now"},
    {"cmdClose", "E&xit"},
    {"Frame2", "Refer A Friend"},
    {"txtName", "Your Name"},
    {"txtEmail", "Your Email Address"},
    {"txtFriendName", "Friend's Name"},
    {"txtFriendEmail", "Friend's Email Address"},
    {"cmdSubmit", "Refer A Friend &Now"},
    // The box cannot hold a carriage return; the referral sends this line break as CR LF.
    {"txtMessage", "Your Message\n"},
    {"Frame6", "Download Velmora Softwares"},
    {"Label3", "If you have enjoyed this software you will surely like our other programs too. Velmora "
               "Softwares offers a whole family of free astrology, psychic, tarot, numerology and occult "
               "programs for your desktop. Every one of them is simple to use, fun to explore and truly "
               "informative, whether you want to learn more about yourself or about the people around you. "
               "Look up your daily stars, lay out a tarot spread, work out all your lucky numbers or find out "
               "what the cards say about your future. Please do try them out today, and if you like them, "
               "share them with your friends and family so that they can enjoy them as well."},
    {"lblGoToHome", "Click Here To Visit Velmora Softwares"},
};
// clang-format on

// Filled from the reading, not fixed (and the twelve phrase labels lblFinancialProfileAttributes_0 to _11).
const char* const kReadingFields[] = {"lblStarSign",         "txtElement",
                                      "txtRulingPlanet",     "txtLuckyNumber",
                                      "txtLuckyColor",       "txtLuckyDay",
                                      "txtCompatibility",    "txtBirthStone",
                                      "txtQuality",          "txtFamousPersons",
                                      "txtPositiveTraits",   "txtNegativeTraits",
                                      "txtFinancialProfile", "RTB"};

using Table = WindowTable<Text>;

// Both tests loop over this list, so a table missing from it is not checked at all. The string
// given here serves to build the ShownWindow, to label the test rows and to pick the table again
// in noTextOutsideTheTable().
const Table kTables[] = {table("frmMain", kMainTexts), table("frmFinancialResult", kResultTexts),
                         table("frmSave", kSaveTexts), table("frmAbout", kAboutTexts),
                         table("frmExitScreen", kExitTexts)};

// The bar must match the one typed in the tables. An empty list gives an empty string, so a list
// without entries counts as showing no text.
QString joined(const QStringList& items) {
    return items.join(QLatin1Char('|'));
}

// The text an object shows, as the user reads it; empty for objects that show none.
QString shownText(QObject* object) {
    // QAction is not a QWidget, so it has to be handled before the widget cast below gives up on
    // it. Separators get the hyphen in place of their text, which makes them visible to both
    // tests: a separator with an unlisted name is reported too.
    if (auto* action = qobject_cast<QAction*>(object))
        return action->isSeparator() ? QStringLiteral("-") : action->text();
    // This has to stay above the isWindow() test. A QMenu is a widget and normally a popup window
    // of its own, so it would otherwise answer with its window title instead of the caption in the
    // menu bar.
    if (auto* menu = qobject_cast<QMenu*>(object))
        return menu->title();
    auto* widget = qobject_cast<QWidget*>(object);
    // Layouts, timers and other helper objects end here with an empty string, which lets the scan
    // over all children skip them.
    if (!widget)
        return {};
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    // One cast covers push buttons and check boxes alike, since both derive from QAbstractButton.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->title();
    // QLineEdit::text() returns the contents and not the placeholder text, so a row such as
    // txtName with "Your Name" holds only when the prompt is really in the box.
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    // toPlainText() separates lines with a bare line feed and keeps a trailing one, which is why
    // the row for txtMessage ends in "\n".
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return box->toPlainText();
    if (auto* view = qobject_cast<QTextEdit*>(widget))
        return view->toPlainText();
    // All entries are read, not just the selected one, so a missing, extra or reordered entry
    // changes the joined string.
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return joined(items);
    }
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        QStringList items;
        for (int i = 0; i < tabs->count(); ++i)
            items << tabs->tabText(i);
        return joined(items);
    }
    // A widget class without a branch above counts as showing nothing. When a window gains a new
    // kind of control with text, add a branch for it, or noTextOutsideTheTable() will pass over
    // it.
    return {};
}

// Qt's own parts of a widget (scroll buttons, a menu's own action) are not the program's texts.
bool isQtInternal(QObject* object) {
    if (object->objectName().startsWith(QLatin1String("qt_")) ||
        object->objectName().startsWith(QLatin1String("_q_")))
        return true;
    // A submenu is represented in its parent by an action that repeats the menu's title. The title
    // is already checked on the QMenu itself, so the unnamed action is left out; one that has been
    // given a name is still checked.
    if (auto* action = qobject_cast<QAction*>(object))
        return action->menu() != nullptr && object->objectName().isEmpty();
    return false;
}

QString years() {
    QStringList items;
    // Both ends are included, which gives 2050 - 1900 + 1 = 151 entries, "1900|1901|" and so on up
    // to "2050".
    for (int year = 1900; year <= 2050; ++year)
        items << QString::number(year);
    return joined(items);
}

} // namespace

// The two tests check opposite directions. fixedText() goes from each table row to the window and
// finds missing or changed texts; noTextOutsideTheTable() goes from the window's objects back to
// the tables and finds texts nobody listed. Each test has a _data slot that Qt Test runs first to
// supply its rows.
class TestWindowTexts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every data row, also after a failed one. The row's ShownWindow is a
    // local of the test function, so it has been destroyed by then.
    void cleanup() { UnhookLinks(); }

    void fixedText_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        for (const Table& t : kTables) {
            for (int i = 0; i < t.count; ++i) {
                QString text = page::forThisBuild(QString::fromLatin1(t.rows[i].text));
                // The comparison sees the string forThisBuild() returned, so the marker must come
                // through that call unchanged for the full list of years to take its place.
                if (text == QLatin1String("1900 ... 2050"))
                    text = years();
                // The tag carries window and name, for example "frmAbout Label1", because Label1
                // alone would also fit frmMain. With one data row per text, a wrong text does not
                // keep the others from being checked.
                QTest::addRow("%s %s", t.window, t.rows[i].name)
                    << QString::fromLatin1(t.window) << QString::fromLatin1(t.rows[i].name) << text;
            }
        }
    }

    void fixedText() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, text);
        // A new window is made for every row, so no row depends on what an earlier one did to its
        // window.
        ShownWindow w(window);
        QObject* object = w.find(name);
        // On failure QVERIFY2 returns from the function, so shownText() is not reached with a null
        // object.
        QVERIFY2(object, "no such object");
        QCOMPARE(shownText(object), text);
    }

    // A text the tables do not hold (a new label, a renamed control) is caught as well.
    void noTextOutsideTheTable_data() {
        QTest::addColumn<QString>("window");
        for (const Table& t : kTables)
            QTest::newRow(t.window) << QString::fromLatin1(t.window);
    }

    void noTextOutsideTheTable() {
        QFETCH(QString, window);
        ShownWindow w(window);
        QStringList known;
        for (const Table& t : kTables) {
            // Only the names of this window's own table are accepted. A cmdBack turning up in
            // frmSave is reported even though the table of frmFinancialResult lists that name.
            if (window == QLatin1String(t.window)) {
                for (int i = 0; i < t.count; ++i)
                    known << QString::fromLatin1(t.rows[i].name);
            }
        }
        // These names are accepted in every window, without regard to where they belong, and their
        // contents are not compared here.
        for (const char* field : kReadingFields)
            known << QString::fromLatin1(field);
        for (int i = 0; i < 12; ++i)
            known << QStringLiteral("lblFinancialProfileAttributes_%1").arg(i);
        // The search goes down through all levels but leaves out the window itself, so its caption
        // is checked by fixedText() alone.
        for (QObject* object : w.window->findChildren<QObject*>()) {
            if (isQtInternal(object) || shownText(object).isEmpty())
                continue;
            // An object that shows text but has no name fails as well, since the empty name is in
            // no table. The check stops at the first stray text, so another may appear once that
            // one is listed. The message gives name, text and class, in the form: Label9 "Some
            // text" (QLabel).
            QVERIFY2(known.contains(object->objectName()),
                     qPrintable(QStringLiteral("%1 \"%2\" (%3)")
                                    .arg(object->objectName(), shownText(object),
                                         QString::fromLatin1(object->metaObject()->className()))));
        }
    }
};

QTEST_MAIN(TestWindowTexts)
#include "test_window_texts.moc"

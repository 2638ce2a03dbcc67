// What a screen reader is told while a user walks each window by keyboard: every accessibility event Qt
// sends, recorded offscreen in order, held against the words of each window as written out below (the
// same words the screen-reader test hears Orca say).
#include "A11yRecorder.h"
#include "ShownWindow.h"

#include "core/modFinancialAstrology.h"
#include "reports/modRTB.h"
#include "shell/Languages.h"
#include "windows/Accessibility.h"

#include <QApplication>
#include <QKeySequence>
#include <QtTest>

#include <algorithm>

namespace {

// Ada Lovelace, born 1 February 1900: an Aquarius, as in the screen-reader walk.
Reading aquarius() {
    // Built anew and returned by value for each walk, so nothing a window does to its reading can
    // carry over into the next row.
    Reading ada;
    // Day, month and year go in that order, and the month goes in by its English name in a German
    // run too, where the windows must still answer "Wassermann". The expected lines lean on both
    // name and date: the result window's title names the sign, and the report opens with "Name:
    // Ada Lovelace". Changing either argument means rewriting those rows in both languages.
    FillReading(ada, "Ada Lovelace", 1, "February", 1900);
    return ada;
}

// A step of a walk: a key as Qt writes it ("Tab", "Ctrl+PgDown"), or a text in double quotes, typed.
// Shift+Tab arrives from a keyboard as Backtab, and so it is sent here.
void press(const QString& step) {
    // Looked up anew for each step, because the step before may have moved the focus. A key
    // therefore lands where a user's would, and a walk that strays goes on from the stray place
    // instead of being put right.
    QWidget* at = QApplication::focusWidget();
    // A failed QVERIFY2 returns from this helper only and not from the test function that called
    // it. That is why walk() asks QTest::currentTestFailed() after every press.
    QVERIFY2(at, "nothing has the focus");
    // The opening quote alone decides between text and key: "\"3\"" types the character 3 into the
    // field, while an unquoted word such as Home or End is looked up as a key name.
    if (step.startsWith(QLatin1Char('"'))) {
        // Taking size - 2 characters from index 1 drops both quotes: the step "Ada" with its
        // quotes has 5 characters, and mid(1, 3) leaves the three letters. keyClicks presses and
        // releases them one by one, so a name field answers with three TextInserted lines and not
        // one. All of them go to the widget found above, even if a letter were to move the focus.
        QTest::keyClicks(at, step.mid(1, step.size() - 2));
        // A typed text ends here, before its quotes and letters could be read as a key sequence.
        return;
    }
    // fromString reads the portable key names by default, so "Ctrl+PgDown" and "Shift+Tab" mean
    // the same keys whatever language is installed, and the German walks can use the English key
    // names. Only the first combination is taken: a step is one key with its modifiers, never a
    // chord of several keys in a row.
    const QKeyCombination keys = QKeySequence::fromString(step)[0];
    // A misspelt key name parses to Key_unknown. Stopping here puts the faulty step in the
    // message, instead of sending a key that does nothing and failing later on a missing event.
    QVERIFY2(keys.key() != Qt::Key_unknown, qPrintable(step));
    // Held apart from the modifiers, since only the key may be swapped below while the modifiers
    // go out as written.
    Qt::Key key = keys.key();
    // testFlag asks for Shift among the modifiers and not for Shift alone, so Ctrl+Shift+Tab
    // becomes Backtab as well, and Ctrl stays with it. Plain Tab and Ctrl+Tab are left as they
    // are.
    if (key == Qt::Key_Tab && keys.keyboardModifiers().testFlag(Qt::ShiftModifier))
        key = Qt::Key_Backtab;
    // The modifiers still hold Shift when the key has become Backtab, which is how the platform
    // delivers it. Press and release are both sent, so a control that acts on release, such as a
    // check box under Space, has acted by the time this returns.
    QTest::keyClick(at, key, keys.keyboardModifiers());
}

// The money page as entered: the panel, then its twelve attributes, each a phrase named with its
// caption and tied to nothing, so read out in order; the captions themselves are tied to their phrases.
const QStringList kMoneyPage = {
    "Enter panel 'Financial Profile'",
    "Loose label 'Financial Planning: You may not be an expert but you manage money well.'",
    "Loose label 'No Worry: You do tend to think about your future at times.'",
    "Loose label 'Pacts & Contracts: You are very bad at making contracts with people.'",
    "Loose label 'Meticulous: You are as careless as possible where money is concerned.'",
    "Loose label 'Prudent: You may spend depending on your moods.'",
    "Loose label 'Generosity: You are very generous and always have money for others.'",
    "Loose label 'Investments: You have a keen sense in investing money.'",
    "Loose label 'Money- minded: You may not be very money minded.'",
    "Loose label 'Trustworthy: You may not always be careful with money.'",
    "Loose label 'Risks: You believe in taking risks to increase your investments.'",
    "Loose label 'Hoard: You may hoard for the future.'",
    "Loose label 'Spendthrift: You may not be a big spender but do your bit.'",
    "Focus read only text 'Financial profile' = Financial matters don't figure highly in the priority list "
    "of most Aquarians. Yo...",
};

// Below either page, reached by Tab from its last field: the buttons, then the two links.
const QStringList kBelowThePages = {
    "> Tab",
    "Focus push button 'Print'",
    "> Tab",
    "Focus push button 'Exit'",
    "> Tab",
    "Focus push button 'Back'",
    "> Tab",
    "Focus link 'Visit the discussion board'",
    "> Tab",
    "Enter panel 'Offer'",
    "Focus link 'Co-brand offer'",
};

// The money page and what lies below either page, in German.
const QStringList kMoneyPageGerman = {
    "Enter panel 'Finanzprofil'",
    "Loose label 'Finanzplanung: Du bist vielleicht kein Profi, aber du gehst gut mit Geld um.'",
    "Loose label 'Sorglosigkeit: Ab und zu denkst du durchaus an deine Zukunft.'",
    "Loose label 'Deals & Verträge: Verträge mit anderen auszuhandeln, liegt dir gar nicht.'",
    "Loose label 'Gründlichkeit: In Geldsachen bist du so nachlässig, wie man nur sein kann.'",
    "Loose label 'Sparsamkeit: Wie viel du ausgibst, hängt oft von deiner Laune ab.'",
    "Loose label 'Großzügigkeit: Du bist sehr großzügig und hast immer Geld für andere übrig.'",
    "Loose label 'Geldanlage: Du hast ein feines Gespür für gute Geldanlagen.'",
    "Loose label 'Geldbewusstsein: Geld steht für dich wohl nicht an erster Stelle.'",
    "Loose label 'Verlässlichkeit: Du gehst nicht immer sorgsam mit Geld um.'",
    "Loose label 'Risiken: Du gehst bewusst Risiken ein, um dein Vermögen zu mehren.'",
    "Loose label 'Horten: Vielleicht legst du etwas für die Zukunft beiseite.'",
    "Loose label 'Ausgabefreude: Du wirfst nicht mit Geld um dich, gönnst dir aber auch etwas.'",
    "Focus read only text 'Finanzprofil' = Finanzielle Dinge stehen auf der Prioritätenliste der meisten "
    "Wassermänner nicht...",
};
// Matches kBelowThePages line for line. It opens with a key line, so it can be appended straight
// after the last field of either page, and it ends on the co-brand link, from where one more Tab
// comes round to the tab row. The two rows that go through a page by Tab share it; the row for the
// page keys writes its way back through the same controls out by hand, so a new button or link has
// to be added there too.
const QStringList kBelowThePagesGerman = {
    "> Tab",
    "Focus push button 'Drucken'",
    "> Tab",
    "Focus push button 'Beenden'",
    "> Tab",
    "Focus push button 'Zurück'",
    "> Tab",
    "Focus link 'Diskussionsforum besuchen'",
    "> Tab",
    "Enter panel 'Angebot'",
    "Focus link 'Co-Branding-Angebot'",
};

} // namespace

// Qt Test runs initTestCase once, then walk_data to fill the table, then walk and cleanup for each
// row. A row is one window and one list of lines that serves twice: its "> " lines are the keys to
// press, and the whole list is the expected record. The language is fixed for the process, and
// initTestCase and walk_data both go by the same language_, so the installed catalog and the
// chosen table cannot differ between English and German.
class TestA11yEvents : public QObject {
    Q_OBJECT

    // The language of the run, KESTRAV_LANGUAGE (see CMakeLists.txt), put in place as the program puts
    // it, before any window exists; English when it is not given.
    QString language_ = qEnvironmentVariable("KESTRAV_LANGUAGE", QStringLiteral("en"));

    // The walks of the English table in German: the same keys, every name, value and text as the German
    // catalog words it (the people's names, the program's name and the addresses stay as they are).
    void germanWalks() {
        // Row names are the same as in the English table, so a row can be picked by one name in
        // either language. The window is built over a filled reading, yet the walk starts from an
        // empty name, January, 1 and 1900: this form does not show the reading. End on the day
        // list gives 31 although February is chosen, so the days are not cut to the month. The
        // closing Tab comes round to the name with its text selected, which is told before the
        // panel and the focus.
        QTest::newRow("birth details, the lists by arrow keys")
            << "frmMain"
            << QStringList{"> start",
                           "Enter frame 'Geburtsdaten'",
                           "Enter panel 'Persönliche Angaben'",
                           "Focus text 'Name'",
                           "> \"Ada\"",
                           "TextInserted text 'Name': A",
                           "TextInserted text 'Name': d",
                           "TextInserted text 'Name': a",
                           "> Tab",
                           "Focus combo box 'Geburtsmonat' = Januar",
                           "> Down",
                           "TextInserted combo box 'Geburtsmonat': Februar",
                           "ValueChanged combo box 'Geburtsmonat' = Februar",
                           "> Down",
                           "TextInserted combo box 'Geburtsmonat': März",
                           "ValueChanged combo box 'Geburtsmonat' = März",
                           "> Up",
                           "TextInserted combo box 'Geburtsmonat': Februar",
                           "ValueChanged combo box 'Geburtsmonat' = Februar",
                           "> Tab",
                           "Focus combo box 'Geburtstag' = 1",
                           "> Down",
                           "TextInserted combo box 'Geburtstag': 2",
                           "ValueChanged combo box 'Geburtstag' = 2",
                           "> End",
                           "TextInserted combo box 'Geburtstag': 31",
                           "ValueChanged combo box 'Geburtstag' = 31",
                           "> Home",
                           "TextInserted combo box 'Geburtstag': 1",
                           "ValueChanged combo box 'Geburtstag' = 1",
                           "> Tab",
                           "Focus combo box 'Geburtsjahr' = 1900",
                           "> Down",
                           "TextInserted combo box 'Geburtsjahr': 1901",
                           "ValueChanged combo box 'Geburtsjahr' = 1901",
                           "> End",
                           "TextInserted combo box 'Geburtsjahr': 2050",
                           "ValueChanged combo box 'Geburtsjahr' = 2050",
                           "> Tab",
                           "Focus push button 'Finanzastrologische Deutung erstellen'",
                           "> Tab",
                           "Focus push button 'Gespeicherte Deutung öffnen'",
                           "> Tab",
                           "Focus link 'Diskussionsforum besuchen'",
                           "> Tab",
                           "Enter panel 'Angebote'",
                           "Focus link 'Co-Branding-Angebot'",
                           "> Tab",
                           "TextSelectionChanged text 'Name': Ada",
                           "Enter panel 'Persönliche Angaben'",
                           "Focus text 'Name' = Ada"};
        // One letter is enough in each list: D goes to Dezember, 3 typed on day 1 goes to 3 and
        // not to 30, and 2 typed on 1900 goes to 2000, the first year that begins with it. On the
        // way back a panel is told only when the focus comes into it from outside; leaving one
        // brings no line. The button that makes the reading lies inside the personal panel, so
        // that panel is told when Shift+Tab reaches the button from the one below.
        QTest::newRow("birth details, the lists by typing, back by Shift+Tab")
            << "frmMain"
            << QStringList{"> start",
                           "Enter frame 'Geburtsdaten'",
                           "Enter panel 'Persönliche Angaben'",
                           "Focus text 'Name'",
                           "> Tab",
                           "Focus combo box 'Geburtsmonat' = Januar",
                           "> \"D\"",
                           "TextInserted combo box 'Geburtsmonat': Dezember",
                           "ValueChanged combo box 'Geburtsmonat' = Dezember",
                           "> Tab",
                           "Focus combo box 'Geburtstag' = 1",
                           "> \"3\"",
                           "TextInserted combo box 'Geburtstag': 3",
                           "ValueChanged combo box 'Geburtstag' = 3",
                           "> Tab",
                           "Focus combo box 'Geburtsjahr' = 1900",
                           "> \"2\"",
                           "TextInserted combo box 'Geburtsjahr': 2000",
                           "ValueChanged combo box 'Geburtsjahr' = 2000",
                           "> Shift+Tab",
                           "Focus combo box 'Geburtstag' = 3",
                           "> Shift+Tab",
                           "Focus combo box 'Geburtsmonat' = Dezember",
                           "> Shift+Tab",
                           "TextSelectionChanged text 'Name': (nothing)",
                           "Focus text 'Name'",
                           "> Shift+Tab",
                           "Enter panel 'Angebote'",
                           "Focus link 'Co-Branding-Angebot'",
                           "> Shift+Tab",
                           "Focus link 'Diskussionsforum besuchen'",
                           "> Shift+Tab",
                           "Focus push button 'Gespeicherte Deutung öffnen'",
                           "> Shift+Tab",
                           "Enter panel 'Persönliche Angaben'",
                           "Focus push button 'Finanzastrologische Deutung erstellen'",
                           "> Shift+Tab",
                           "Focus combo box 'Geburtsjahr' = 2000"};
        // The eight short fields each tell an empty selection before their focus; the three long
        // texts tell only the focus. A long value is recorded as its first 80 characters and
        // "...": "Du hast eine magnetische Ausstrahlung" and what follows is cut after "origi",
        // the 80th. A change to a translation beyond that point therefore does not show in this
        // row, while one within it does.
        QTest::newRow("result, the sign page by Tab")
            << "frmFinancialResult"
            << QStringList{"> start",
                           "Enter frame 'Finanzastrologische Deutung: Wassermann'",
                           "Focus page tab list 'Sternzeichenprofil'",
                           "> Tab",
                           "TextSelectionChanged read only text 'Element': (nothing)",
                           "Enter panel 'Sternzeichenprofil'",
                           "Focus read only text 'Element' = Luft",
                           "> Tab",
                           "TextSelectionChanged read only text 'Herrscherplanet': (nothing)",
                           "Focus read only text 'Herrscherplanet' = Uranus und Saturn",
                           "> Tab",
                           "TextSelectionChanged read only text 'Glückszahl': (nothing)",
                           "Focus read only text 'Glückszahl' = 1, 7",
                           "> Tab",
                           "TextSelectionChanged read only text 'Glücksfarbe': (nothing)",
                           "Focus read only text 'Glücksfarbe' = Violett",
                           "> Tab",
                           "TextSelectionChanged read only text 'Glückstag': (nothing)",
                           "Focus read only text 'Glückstag' = Mittwoch",
                           "> Tab",
                           "TextSelectionChanged read only text 'Passt zu': (nothing)",
                           "Focus read only text 'Passt zu' = Stier & Jungfrau",
                           "> Tab",
                           "TextSelectionChanged read only text 'Geburtsstein': (nothing)",
                           "Focus read only text 'Geburtsstein' = Amethyst",
                           "> Tab",
                           "TextSelectionChanged read only text 'Qualität': (nothing)",
                           "Focus read only text 'Qualität' = Fix",
                           "> Tab",
                           "Focus read only text 'Berühmte Menschen dieses Sternzeichens' = Abraham Lincoln, "
                           "Charles Darwin, Wolfgang Amadeus Mozart, Michael Jordan, Alicia...",
                           "> Tab",
                           "Focus read only text 'Stärken' = Du hast eine magnetische Ausstrahlung, und "
                           "Menschen fühlen sich von deinen origi...",
                           "> Tab",
                           "Focus read only text 'Schwächen' = Trotz deiner freundlichen Art findest du "
                           "nicht so leicht Freunde, weil du zu all..."} +
                   kBelowThePagesGerman + QStringList{"> Tab", "Focus page tab list 'Sternzeichenprofil'"};
        // With the focus already on the tab row, Ctrl+Tab is told in two lines, the tab focused
        // and then the tab selected. kMoneyPageGerman holds no key line of its own, so the "> Tab"
        // that enters the page has to stand right before it. That one Tab passes over all the
        // attribute phrases and lands in the text box. At the end the tab row goes by the name of
        // the page now open, and no longer by the one it started on.
        QTest::newRow("result, the money page by Tab")
            << "frmFinancialResult"
            << QStringList{"> start",
                           "Enter frame 'Finanzastrologische Deutung: Wassermann'",
                           "Focus page tab list 'Sternzeichenprofil'",
                           "> Ctrl+Tab",
                           "Focus page tab 'Finanzprofil'",
                           "Selection page tab 'Finanzprofil'",
                           "> Tab"} +
                   kMoneyPageGerman + kBelowThePagesGerman +
                   QStringList{"> Tab", "Focus page tab list 'Finanzprofil'"};
        // The same key is told in two ways. From a field, button or link it gives the single line
        // "Focus page tab list", and on the tab row itself it gives "Focus page tab" and
        // "Selection". With two pages every page key leads to the other one: Ctrl+PgDown on the
        // money page wraps to the sign page, and Ctrl+PgUp on the sign page wraps to the money
        // page. The Shift+Tab steps in between put the focus on links and buttons, so that the
        // keys are tried from there too.
        QTest::newRow("result, the page keys from fields, buttons and links")
            << "frmFinancialResult"
            << QStringList{"> start",
                           "Enter frame 'Finanzastrologische Deutung: Wassermann'",
                           "Focus page tab list 'Sternzeichenprofil'",
                           "> Tab",
                           "TextSelectionChanged read only text 'Element': (nothing)",
                           "Enter panel 'Sternzeichenprofil'",
                           "Focus read only text 'Element' = Luft",
                           "> Ctrl+Tab",
                           "Focus page tab list 'Finanzprofil'",
                           "> Tab"} +
                   kMoneyPageGerman +
                   QStringList{"> Ctrl+PgDown",
                               "Focus page tab list 'Sternzeichenprofil'",
                               "> Shift+Tab",
                               "Enter panel 'Angebot'",
                               "Focus link 'Co-Branding-Angebot'",
                               "> Ctrl+PgDown",
                               "Focus page tab list 'Finanzprofil'",
                               "> Ctrl+Shift+Tab",
                               "Focus page tab 'Sternzeichenprofil'",
                               "Selection page tab 'Sternzeichenprofil'",
                               "> Shift+Tab",
                               "Enter panel 'Angebot'",
                               "Focus link 'Co-Branding-Angebot'",
                               "> Shift+Tab",
                               "Focus link 'Diskussionsforum besuchen'",
                               "> Shift+Tab",
                               "Focus push button 'Zurück'",
                               "> Ctrl+PgUp",
                               "Focus page tab list 'Finanzprofil'",
                               "> Ctrl+PgUp",
                               "Focus page tab 'Sternzeichenprofil'",
                               "Selection page tab 'Sternzeichenprofil'",
                               "> Shift+Tab",
                               "Enter panel 'Angebot'",
                               "Focus link 'Co-Branding-Angebot'",
                               "> Shift+Tab",
                               "Focus link 'Diskussionsforum besuchen'",
                               "> Shift+Tab",
                               "Focus push button 'Zurück'",
                               "> Shift+Tab",
                               "Focus push button 'Beenden'",
                               "> Shift+Tab",
                               "Focus push button 'Drucken'",
                               "> Shift+Tab",
                               "Enter panel 'Sternzeichenprofil'",
                               "Focus read only text 'Schwächen' = Trotz deiner freundlichen Art findest du "
                               "nicht so leicht Freunde, weil du zu all...",
                               "> Shift+Tab",
                               "Focus read only text 'Stärken' = Du hast eine magnetische Ausstrahlung, und "
                               "Menschen fühlen sich von deinen origi...",
                               "> Shift+Tab",
                               "Focus read only text 'Berühmte Menschen dieses Sternzeichens' = Abraham "
                               "Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Michael Jordan, Alicia...",
                               "> Ctrl+Tab",
                               "Focus page tab list 'Finanzprofil'"};
        // The focus starts in the report itself, and Tab goes through two buttons and two links
        // before it is back there. The report is then told from its beginning once more, with no
        // panel line, as these controls are reported in none. The cut after 80 characters falls
        // just behind the address: 42 characters lead up to it, it takes 35, two spaces follow,
        // and "G" is the 80th. Nothing later in the report is compared by this row.
        QTest::newRow("report") << "frmSave"
                                << QStringList{
                                       "> start",
                                       "DialogStart dialog 'Kestrav Financial Astrology v1.10'",
                                       "Enter dialog 'Kestrav Financial Astrology v1.10'",
                                       "Focus read only text 'Bericht' = Name: Ada Lovelace   Bericht "
                                       "erstellt von http://www.velmorasoftwares.example  G...",
                                       "> Tab",
                                       "Focus push button 'Speichern'",
                                       "> Tab",
                                       "Focus push button 'Drucken'",
                                       "> Tab",
                                       "Focus link 'Diskussionsforum besuchen'",
                                       "> Tab",
                                       "Focus link 'Full-Branding-Angebot'",
                                       "> Tab",
                                       "Focus read only text 'Bericht' = Name: Ada Lovelace   Bericht "
                                       "erstellt von http://www.velmorasoftwares.example  G...",
                                       "> Shift+Tab",
                                       "Focus link 'Full-Branding-Angebot'",
                                       "> Shift+Tab",
                                       "Focus link 'Diskussionsforum besuchen'"};
        // OK has the focus at the start although the loose texts are told first, and Tab goes on
        // from it to the two links and back to it. The program's name and version stand in the
        // window title, so a new version number changes the title lines of the report, about and
        // exit screen rows in both tables.
        QTest::newRow("about") << "frmAbout"
                               << QStringList{
                                      "> start",
                                      "DialogStart dialog 'Kestrav Financial Astrology v1.10'",
                                      "Enter dialog 'Kestrav Financial Astrology v1.10'",
                                      "Loose label 'Kestrav Financial Astrology ermittelt dein finanzielles "
                                      "Profil anhand deines Ste...'",
                                      "Loose label 'Dein Geschäft von zu Hause: Starte dein eigenes "
                                      "Internet-Business und verkaufe d...'",
                                      "Focus push button 'OK'",
                                      "> Tab",
                                      "Focus link 'Klick hier, um www.velmorasoftwares.example zu besuchen'",
                                      "> Tab",
                                      "Focus link 'Klick hier für mehr Details'",
                                      "> Tab",
                                      "Focus push button 'OK'",
                                      "> Shift+Tab",
                                      "Focus link 'Klick hier für mehr Details'"};
        // A referral box is named by the same words it shows as its placeholder, hence lines such
        // as "TextRemoved text 'Dein Name': Dein Name". The removal and the empty selection are
        // told before the focus, because the box is cleared while it is being entered; only the
        // first box also brings the panel line. "Ann" is typed into the emptied box, so just its
        // three letters appear. Space gives two StateChanged lines, checked and then not checked,
        // and the focus stays on the check box, which is where the closing Shift+Tab starts.
        QTest::newRow("exit screen")
            << "frmExitScreen"
            << QStringList{
                   "> start",
                   "Enter frame 'Kestrav Financial Astrology v1.10'",
                   "Focus check box 'Klick hier und besuche jetzt www.velmorasoftwares.example' = not "
                   "checked",
                   "> Tab",
                   "Focus push button 'Beenden'",
                   "> Tab",
                   "TextRemoved text 'Dein Name': Dein Name",
                   "TextSelectionChanged text 'Dein Name': (nothing)",
                   "Enter panel 'Weiterempfehlen'",
                   "Focus text 'Dein Name'",
                   "> \"Ann\"",
                   "TextInserted text 'Dein Name': A",
                   "TextInserted text 'Dein Name': n",
                   "TextInserted text 'Dein Name': n",
                   "> Tab",
                   "TextRemoved text 'Deine E-Mail-Adresse': Deine E-Mail-Adresse",
                   "TextSelectionChanged text 'Deine E-Mail-Adresse': (nothing)",
                   "Focus text 'Deine E-Mail-Adresse'",
                   "> Tab",
                   "TextRemoved text 'Name deines Freundes': Name deines Freundes",
                   "TextSelectionChanged text 'Name deines Freundes': (nothing)",
                   "Focus text 'Name deines Freundes'",
                   "> Tab",
                   "TextRemoved text 'E-Mail-Adresse deines Freundes': E-Mail-Adresse deines Freundes",
                   "TextSelectionChanged text 'E-Mail-Adresse deines Freundes': (nothing)",
                   "Focus text 'E-Mail-Adresse deines Freundes'",
                   "> Tab",
                   "Focus push button 'Jetzt weiterempfehlen'",
                   "> Tab",
                   "Enter panel 'Mehr von Velmora Softwares'",
                   "Focus link 'Zur Website von Velmora Softwares'",
                   "> Tab",
                   "Focus check box 'Klick hier und besuche jetzt www.velmorasoftwares.example' = not "
                   "checked",
                   "> Space",
                   "StateChanged check box 'Klick hier und besuche jetzt www.velmorasoftwares.example': "
                   "checked",
                   "StateChanged check box 'Klick hier und besuche jetzt www.velmorasoftwares.example': not "
                   "checked",
                   "> Shift+Tab",
                   "Enter panel 'Mehr von Velmora Softwares'",
                   "Focus link 'Zur Website von Velmora Softwares'"};
    }

private slots:
    // Runs once, before walk_data and before any window is made. If a check in here fails, Qt Test
    // skips the walks, so a wrong language shows as one clear failure and not as a mismatch in
    // every row.
    void initTestCase() {
        // English is the wording in the sources of this test's main table, and it needs no
        // installing here; an unset KESTRAV_LANGUAGE comes out as "en" and takes this way too.
        if (language_ != QLatin1String("en")) {
            // Asked before installing, so that a mistyped or unshipped code fails with the code
            // itself as the message.
            QVERIFY2(ShippedLanguages().contains(language_), qPrintable(language_));
            // The returned code has to be the one asked for. Any other answer would leave the
            // windows in a different language from the table that walk_data picks by language_.
            QCOMPARE(InstallLanguage(language_), language_);
        }
        // Done after the language is in place and before the first walk, so the tables are there
        // by the time aquarius() fills a reading for a row.
        BuildFinancialTables();
        // Once for the whole process and ahead of the first ShownWindow, so that it is in force
        // from the moment each row's window is created and its opening events are recorded.
        look::installAccessibility();
    }
    // Qt Test calls this after every row, passed or failed. By then walk() has returned and its
    // window and recorder are destroyed, so nothing here may rely on either of them.
    void cleanup() { UnhookLinks(); }

    // Called once to fill the table; walk() then runs once per row, with a fresh window each time,
    // so the order of the rows does not matter. A line of a walk must be exactly what the recorder
    // writes, since the lines are compared as whole strings.
    void walk_data() {
        // Both columns have to exist before the first newRow, in germanWalks() as well, which is
        // why they are added ahead of the choice of language. Each row then gives its values in
        // this order: window name, then lines.
        QTest::addColumn<QString>("window");
        // "> key" lines are pressed in turn; the lines after each are what the reader is then told.
        QTest::addColumn<QStringList>("walk");
        // German alone has a table of its own; every other value of language_ runs the English
        // rows below. A further language needs its own branch here together with its own walks.
        if (language_ == QLatin1String("de")) {
            germanWalks();
            // Without this return the English rows would be added after the German ones, under the
            // same names, and would be held against German windows.
            return;
        }

        // Typing in the name tells each letter; a list moved by an arrow key tells its new item as
        // text put in, and as its new value.
        QTest::newRow("birth details, the lists by arrow keys")
            << "frmMain"
            << QStringList{"> start",
                           "Enter frame 'Birth details'",
                           "Enter panel 'Personal Details'",
                           "Focus text 'Name'",
                           "> \"Ada\"",
                           "TextInserted text 'Name': A",
                           "TextInserted text 'Name': d",
                           "TextInserted text 'Name': a",
                           "> Tab",
                           "Focus combo box 'Birth month' = January",
                           "> Down",
                           "TextInserted combo box 'Birth month': February",
                           "ValueChanged combo box 'Birth month' = February",
                           "> Down",
                           "TextInserted combo box 'Birth month': March",
                           "ValueChanged combo box 'Birth month' = March",
                           "> Up",
                           "TextInserted combo box 'Birth month': February",
                           "ValueChanged combo box 'Birth month' = February",
                           "> Tab",
                           "Focus combo box 'Birth day' = 1",
                           "> Down",
                           "TextInserted combo box 'Birth day': 2",
                           "ValueChanged combo box 'Birth day' = 2",
                           "> End",
                           "TextInserted combo box 'Birth day': 31",
                           "ValueChanged combo box 'Birth day' = 31",
                           "> Home",
                           "TextInserted combo box 'Birth day': 1",
                           "ValueChanged combo box 'Birth day' = 1",
                           "> Tab",
                           "Focus combo box 'Birth year' = 1900",
                           "> Down",
                           "TextInserted combo box 'Birth year': 1901",
                           "ValueChanged combo box 'Birth year' = 1901",
                           "> End",
                           "TextInserted combo box 'Birth year': 2050",
                           "ValueChanged combo box 'Birth year' = 2050",
                           "> Tab",
                           "Focus push button 'Get my financial astrology reading'",
                           "> Tab",
                           "Focus push button 'Open previously saved reading'",
                           "> Tab",
                           "Focus link 'Visit the discussion board'",
                           "> Tab",
                           "Enter panel 'Offers'",
                           "Focus link 'Co-brand offer'",
                           "> Tab",
                           "TextSelectionChanged text 'Name': Ada",
                           "Enter panel 'Personal Details'",
                           "Focus text 'Name' = Ada"};
        // A letter typed in a list picks the next item that starts with it; the way back by Shift+Tab
        // finds each list on the item picked.
        QTest::newRow("birth details, the lists by typing, back by Shift+Tab")
            << "frmMain"
            << QStringList{"> start",
                           "Enter frame 'Birth details'",
                           "Enter panel 'Personal Details'",
                           "Focus text 'Name'",
                           "> Tab",
                           "Focus combo box 'Birth month' = January",
                           "> \"D\"",
                           "TextInserted combo box 'Birth month': December",
                           "ValueChanged combo box 'Birth month' = December",
                           "> Tab",
                           "Focus combo box 'Birth day' = 1",
                           "> \"3\"",
                           "TextInserted combo box 'Birth day': 3",
                           "ValueChanged combo box 'Birth day' = 3",
                           "> Tab",
                           "Focus combo box 'Birth year' = 1900",
                           "> \"2\"",
                           "TextInserted combo box 'Birth year': 2000",
                           "ValueChanged combo box 'Birth year' = 2000",
                           "> Shift+Tab",
                           "Focus combo box 'Birth day' = 3",
                           "> Shift+Tab",
                           "Focus combo box 'Birth month' = December",
                           "> Shift+Tab",
                           "TextSelectionChanged text 'Name': (nothing)",
                           "Focus text 'Name'",
                           "> Shift+Tab",
                           "Enter panel 'Offers'",
                           "Focus link 'Co-brand offer'",
                           "> Shift+Tab",
                           "Focus link 'Visit the discussion board'",
                           "> Shift+Tab",
                           "Focus push button 'Open previously saved reading'",
                           "> Shift+Tab",
                           "Enter panel 'Personal Details'",
                           "Focus push button 'Get my financial astrology reading'",
                           "> Shift+Tab",
                           "Focus combo box 'Birth year' = 2000"};

        // The answer first, with the window; then every field by its caption and whole value, its
        // highlight told as no selection. The famous people's caption is tied to its box, so entering
        // the page reads no caption loose.
        QTest::newRow("result, the sign page by Tab")
            << "frmFinancialResult"
            << QStringList{
                   "> start",
                   "Enter frame 'Financial astrology reading: Aquarius'",
                   "Focus page tab list 'Sun Sign Profile'",
                   "> Tab",
                   "TextSelectionChanged read only text 'Element': (nothing)",
                   "Enter panel 'Sun Sign Profile'",
                   "Focus read only text 'Element' = Air",
                   "> Tab",
                   "TextSelectionChanged read only text 'Ruling Planet': (nothing)",
                   "Focus read only text 'Ruling Planet' = Uranus and Saturn",
                   "> Tab",
                   "TextSelectionChanged read only text 'Lucky Number': (nothing)",
                   "Focus read only text 'Lucky Number' = 1, 7",
                   "> Tab",
                   "TextSelectionChanged read only text 'Lucky Color': (nothing)",
                   "Focus read only text 'Lucky Color' = Violet",
                   "> Tab",
                   "TextSelectionChanged read only text 'Lucky Day': (nothing)",
                   "Focus read only text 'Lucky Day' = Wednesday",
                   "> Tab",
                   "TextSelectionChanged read only text 'Compatibility': (nothing)",
                   "Focus read only text 'Compatibility' = Taurus & Virgo",
                   "> Tab",
                   "TextSelectionChanged read only text 'BirthStone': (nothing)",
                   "Focus read only text 'BirthStone' = Amethyst",
                   "> Tab",
                   "TextSelectionChanged read only text 'Quality': (nothing)",
                   "Focus read only text 'Quality' = Fixed",
                   "> Tab",
                   "Focus read only text 'Famous Personalities Born Under this Sign' = Abraham Lincoln, "
                   "Charles Darwin, Wolfgang Amadeus Mozart, Michael Jordan, Alicia...",
                   "> Tab",
                   "Focus read only text 'Positive Traits' = You are magnetic in nature and people get "
                   "drawn to your original ideas and your ...",
                   "> Tab",
                   "Focus read only text 'Negative Traits' = You do not make friends very easily inspite "
                   "of your friendly manner, because you...",
               } +
               kBelowThePages + QStringList{"> Tab", "Focus page tab list 'Sun Sign Profile'"};
        // On the tab row the keys move its current tab, told as the tab focused and chosen.
        QTest::newRow("result, the money page by Tab")
            << "frmFinancialResult"
            << QStringList{"> start",
                           "Enter frame 'Financial astrology reading: Aquarius'",
                           "Focus page tab list 'Sun Sign Profile'",
                           "> Ctrl+Tab",
                           "Focus page tab 'Financial Profile'",
                           "Selection page tab 'Financial Profile'",
                           "> Tab"} +
                   kMoneyPage + kBelowThePages +
                   QStringList{"> Tab", "Focus page tab list 'Financial Profile'"};
        // From a field, a button or a link, the page keys take the focus straight to the tab row, which
        // is then told by its new page and nothing else before it.
        QTest::newRow("result, the page keys from fields, buttons and links")
            << "frmFinancialResult"
            << QStringList{"> start",
                           "Enter frame 'Financial astrology reading: Aquarius'",
                           "Focus page tab list 'Sun Sign Profile'",
                           "> Tab",
                           "TextSelectionChanged read only text 'Element': (nothing)",
                           "Enter panel 'Sun Sign Profile'",
                           "Focus read only text 'Element' = Air",
                           "> Ctrl+Tab",
                           "Focus page tab list 'Financial Profile'",
                           "> Tab"} +
                   kMoneyPage +
                   QStringList{
                       "> Ctrl+PgDown",
                       "Focus page tab list 'Sun Sign Profile'",
                       "> Shift+Tab",
                       "Enter panel 'Offer'",
                       "Focus link 'Co-brand offer'",
                       "> Ctrl+PgDown",
                       "Focus page tab list 'Financial Profile'",
                       "> Ctrl+Shift+Tab",
                       "Focus page tab 'Sun Sign Profile'",
                       "Selection page tab 'Sun Sign Profile'",
                       "> Shift+Tab",
                       "Enter panel 'Offer'",
                       "Focus link 'Co-brand offer'",
                       "> Shift+Tab",
                       "Focus link 'Visit the discussion board'",
                       "> Shift+Tab",
                       "Focus push button 'Back'",
                       "> Ctrl+PgUp",
                       "Focus page tab list 'Financial Profile'",
                       "> Ctrl+PgUp",
                       "Focus page tab 'Sun Sign Profile'",
                       "Selection page tab 'Sun Sign Profile'",
                       "> Shift+Tab",
                       "Enter panel 'Offer'",
                       "Focus link 'Co-brand offer'",
                       "> Shift+Tab",
                       "Focus link 'Visit the discussion board'",
                       "> Shift+Tab",
                       "Focus push button 'Back'",
                       "> Shift+Tab",
                       "Focus push button 'Exit'",
                       "> Shift+Tab",
                       "Focus push button 'Print'",
                       "> Shift+Tab",
                       "Enter panel 'Sun Sign Profile'",
                       "Focus read only text 'Negative Traits' = You do not make friends very easily "
                       "inspite of your friendly manner, because you...",
                       "> Shift+Tab",
                       "Focus read only text 'Positive Traits' = You are magnetic in nature and people "
                       "get drawn to your original ideas and your ...",
                       "> Shift+Tab",
                       "Focus read only text 'Famous Personalities Born Under this Sign' = Abraham "
                       "Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Michael Jordan, Alicia...",
                       "> Ctrl+Tab",
                       "Focus page tab list 'Financial Profile'"};

        // A dialog: its name, then the report, whole from its start.
        QTest::newRow("report") << "frmSave"
                                << QStringList{"> start",
                                               "DialogStart dialog 'Kestrav Financial Astrology v1.10'",
                                               "Enter dialog 'Kestrav Financial Astrology v1.10'",
                                               "Focus read only text 'Report' = Name: Ada Lovelace   Report "
                                               "Generated By http://www.velmorasoftwares.example  Da...",
                                               "> Tab",
                                               "Focus push button 'Save'",
                                               "> Tab",
                                               "Focus push button 'Print'",
                                               "> Tab",
                                               "Focus link 'Visit the discussion board'",
                                               "> Tab",
                                               "Focus link 'Full-brand offer'",
                                               "> Tab",
                                               "Focus read only text 'Report' = Name: Ada Lovelace   Report "
                                               "Generated By http://www.velmorasoftwares.example  Da...",
                                               "> Shift+Tab",
                                               "Focus link 'Full-brand offer'",
                                               "> Shift+Tab",
                                               "Focus link 'Visit the discussion board'"};
        // The dialog's texts are read as it opens, all but the title that repeats its name.
        QTest::newRow("about")
            << "frmAbout"
            << QStringList{
                   "> start",
                   "DialogStart dialog 'Kestrav Financial Astrology v1.10'",
                   "Enter dialog 'Kestrav Financial Astrology v1.10'",
                   "Loose label 'Kestrav Financial Astrology finds your financial profile based on your "
                   "sun sign....'",
                   "Loose label 'Home Business Opportunity. Start your own Internet business by selling "
                   "this mone...'",
                   "Focus push button 'OK'",
                   "> Tab",
                   "Focus link 'Click here to visit www.velmorasoftwares.example'",
                   "> Tab",
                   "Focus link 'Click here for more details'",
                   "> Tab",
                   "Focus push button 'OK'",
                   "> Shift+Tab",
                   "Focus link 'Click here for more details'"};
        // A referral box gives up its placeholder as it is entered, and is told empty; the check box is
        // ticked and cleared again by one press.
        QTest::newRow("exit screen")
            << "frmExitScreen"
            << QStringList{
                   "> start",
                   "Enter frame 'Kestrav Financial Astrology v1.10'",
                   "Focus check box 'Click Here To Visit www.velmorasoftwares.example Now' = not checked",
                   "> Tab",
                   "Focus push button 'Exit'",
                   "> Tab",
                   "TextRemoved text 'Your Name': Your Name",
                   "TextSelectionChanged text 'Your Name': (nothing)",
                   "Enter panel 'Refer A Friend'",
                   "Focus text 'Your Name'",
                   "> \"Ann\"",
                   "TextInserted text 'Your Name': A",
                   "TextInserted text 'Your Name': n",
                   "TextInserted text 'Your Name': n",
                   "> Tab",
                   "TextRemoved text 'Your Email Address': Your Email Address",
                   "TextSelectionChanged text 'Your Email Address': (nothing)",
                   "Focus text 'Your Email Address'",
                   "> Tab",
                   "TextRemoved text 'Friend's Name': Friend's Name",
                   "TextSelectionChanged text 'Friend's Name': (nothing)",
                   "Focus text 'Friend's Name'",
                   "> Tab",
                   "TextRemoved text 'Friend's Email Address': Friend's Email Address",
                   "TextSelectionChanged text 'Friend's Email Address': (nothing)",
                   "Focus text 'Friend's Email Address'",
                   "> Tab",
                   "Focus push button 'Refer A Friend Now'",
                   "> Tab",
                   "Enter panel 'Download Velmora Softwares'",
                   "Focus link 'Click Here To Visit Velmora Softwares'",
                   "> Tab",
                   "Focus check box 'Click Here To Visit www.velmorasoftwares.example Now' = not checked",
                   "> Space",
                   "StateChanged check box 'Click Here To Visit www.velmorasoftwares.example Now': checked",
                   "StateChanged check box 'Click Here To Visit www.velmorasoftwares.example Now': not "
                   "checked",
                   "> Shift+Tab",
                   "Enter panel 'Download Velmora Softwares'",
                   "Focus link 'Click Here To Visit Velmora Softwares'"};
    }
    // The window opens and is activated, then each key is pressed on the widget that has the focus.
    void walk() {
        // Has to be one of the names ShownWindow compares against, spelt the same way. For any
        // other name it builds no window, and the lines below use the window without asking
        // whether there is one.
        QFETCH(QString, window);
        // The first entry is the "> start" marker, and every later one is either a key line or
        // something the reader is expected to be told.
        QFETCH(QStringList, walk);
        // Being declared before the window also means being destroyed after it, since locals go in
        // reverse order: the recorder outlives the window it listens to. What the closing window
        // may still send is not taken and so not compared.
        spoken::Recorder recorder; // listening before the window is made, as a reader that runs already
        // ShownWindow copies the reading into a member and builds the window over that copy, so
        // the temporary from aquarius() may end with this statement. The 0.3 reaches only the exit
        // screen, as the fixed result of its random draw, and the about and exit windows take no
        // reading at all. Passing the same values for every row is therefore harmless.
        ShownWindow shown(window, aquarius(), 0.3);
        // The constructor has already shown the window. It still has to become the active one,
        // because press() sends its keys to the application's focus widget, and there is none
        // without an active window.
        shown.window->activateWindow();
        // Runs the event loop until the window is active, so the first focus has been given before
        // anything is taken from the recorder. On a timeout the row ends here and no key is sent.
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        // The record gets the same marker as the expected list, so that both have the same shape
        // and line i of one belongs to line i of the other.
        QStringList told{QStringLiteral("> start")};
        // Everything told while the window opened: its frame or dialog, any loose labels and the
        // first focus. The comparison counts on take() handing over only what came since the last
        // call; lines given twice would shift all that follows.
        told << recorder.take();
        // mid(1) leaves out "> start", which would otherwise reach press() as the name of a key.
        for (const QString& line : walk.mid(1)) {
            // Expected lines are passed over here and not checked step by step. The walk is played
            // to its end first, so a mismatch can be shown along with all that came after it.
            if (!line.startsWith(QLatin1String("> ")))
                continue;
            // Cuts the two characters of "> ": "> Shift+Tab" gives Shift+Tab, and a quoted text
            // keeps its quotes, which press() needs to tell it from a key.
            press(line.mid(2));
            // Ends the row when press() found no focus or no such key. Going on would press the
            // remaining keys from the wrong place and bury the real cause under later differences.
            if (QTest::currentTestFailed())
                return;
            // The key line goes in first and then what it caused, which gives the record the
            // layout of the table. Typing "Ada", for example, adds four lines: the key line and
            // one TextInserted for each letter. A key that tells nothing adds only itself.
            told << line << recorder.take();
        }
        // Runs to the longer of the two lists, so a line too many is caught as well as one too
        // few. value() gives an empty string past the end: with 14 lines told and 13 expected, the
        // last round holds the 14th line against "" and fails.
        for (qsizetype i = 0; i < std::max(told.size(), walk.size()); ++i) {
            // Stops at the first difference, counted from 1 in the message, and adds the whole
            // record, because one missing or extra line shifts every line after it. The three
            // texts go into a single arg() call on purpose: they are put in together, so a percent
            // sign with a digit inside a recorded text is not taken for a placeholder.
            QVERIFY2(
                told.value(i) == walk.value(i),
                qPrintable(QStringLiteral("line %1: told \"%2\", expected \"%3\"; all that was told:\n%4")
                               .arg(i + 1)
                               .arg(told.value(i), walk.value(i), told.join(QLatin1Char('\n')))));
        }
    }
};

// Creates the QApplication before the test object, so the application exists when language_ is
// read and when initTestCase installs the language. The class is declared in a .cpp file, so its
// moc output has to be included at the end for Q_OBJECT and the private slots to work.
QTEST_MAIN(TestA11yEvents)
#include "test_a11y_events.moc"

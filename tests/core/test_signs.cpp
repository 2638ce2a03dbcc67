// Sign order, month names, the sun-sign rule, trimming and the order of the Proceed steps.
#include <QtTest>

#include "core/Reading.h"
#include "core/Signs.h"

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The sign ranges as birthday ranges, written independently of the cut-off table in the code.
struct RangeStart {
    // Counted from 1, unlike the positions in kMonthNames, which start at 0.
    int month;
    // The first day that belongs to the sign; the day before still belongs to the previous one.
    int day;
    const char* sign;
};
// The entries must stay in calendar order, because ExpectedSign() keeps the last one that the date
// has reached.
const RangeStart kRangeStarts[] = {
    {1, 20, "Aquarius"}, {2, 19, "Pisces"},   {3, 21, "Aries"},        {4, 21, "Taurus"},
    {5, 21, "Gemini"},   {6, 21, "Cancer"},   {7, 21, "Leo"},          {8, 21, "Virgo"},
    {9, 21, "Libra"},    {10, 21, "Scorpio"}, {11, 21, "Sagittarius"}, {12, 21, "Capricorn"},
};

// Walks through the whole table and lets each later start that has been reached replace the
// earlier sign. For 20 April the starts of Aquarius, Pisces and Aries have been reached, but
// Taurus begins on the 21st, so the result is Aries.
QString ExpectedSign(int month, int day) {
    QString sign = QStringLiteral("Capricorn"); // 1 to 19 January: still December's sign
    for (const RangeStart& start : kRangeStarts) {
        // A later month passes whatever the day is; the day only decides within the month in which
        // a sign begins.
        if (month > start.month || (month == start.month && day >= start.day)) {
            sign = QString::fromLatin1(start.sign);
        }
    }
    return sign;
}

// February has 29 days so that the leap day gets a row of its own.
const int kDaysInMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

// The tests build up from the name tables and the single functions to FillReading(), which trims
// the name, stores the input, finds the sign and fills in the texts that follow from it. The later
// tests check which of those fields change when the month is known and which stay when it is not.
class TestSigns : public QObject {
    Q_OBJECT

private slots:
    void signOrder() {
        const char* expected[12] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(q(kSignNames[i]), QString::fromLatin1(expected[i]));
            // SignIndex counts from 1 although kSignNames starts at 0, so Leo at position 4 gives
            // 5. That leaves 0 free to mean "no such sign", as the checks below the loop expect.
            QCOMPARE(SignIndex(expected[i]), i + 1);
        }
        QCOMPARE(SignIndex("leo"), 0);
        QCOMPARE(SignIndex(""), 0);
        QCOMPARE(SignIndex("Leo "), 0);
    }

    void monthNames() {
        const QStringList expected = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(q(kMonthNames[i]), expected[i]);
        }
    }

    // Every day of a leap year, 29 February included.
    void everyDayOfTheYear_data() {
        QTest::addColumn<QByteArray>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("sign");
        // This makes 366 rows, each named like "March 21", so a wrong cut-off shows up as the
        // exact dates it affects.
        for (int m = 0; m < 12; ++m) {
            for (int d = 1; d <= kDaysInMonth[m]; ++d) {
                const std::string& month = kMonthNames[m];
                // addRow formats its name in the style of printf and needs the C string. The month
                // is passed on as m + 1 because ExpectedSign() counts from 1.
                QTest::addRow("%s %d", month.c_str(), d)
                    << QByteArray::fromStdString(month) << d << ExpectedSign(m + 1, d);
            }
        }
    }
    void everyDayOfTheYear() {
        QFETCH(QByteArray, month);
        QFETCH(int, day);
        QFETCH(QString, sign);
        // The column is an int because QFETCH must use the type the column was declared with; the
        // function takes a 16-bit day, hence the cast.
        const auto found = FindStarSign(static_cast<std::int16_t>(day), month.toStdString());
        QVERIFY(found.has_value());
        QCOMPARE(q(*found), sign);
    }

    // The day is not checked against the length of the month; it is only compared with that
    // month's cut-off. So -5 March lies before the 21st and gives Pisces, and 32 January lies
    // after the 19th and gives Aquarius. The two extreme rows are the limits of a 16-bit integer,
    // so the cast below leaves them unchanged.
    void dayNumbersOutsideTheMonth_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QByteArray>("month");
        QTest::addColumn<QString>("sign");
        QTest::newRow("0 January") << 0 << QByteArray("January") << "Capricorn";
        QTest::newRow("-5 March") << -5 << QByteArray("March") << "Pisces";
        QTest::newRow("-32768 December") << -32768 << QByteArray("December") << "Sagittarius";
        QTest::newRow("32 January") << 32 << QByteArray("January") << "Aquarius";
        QTest::newRow("30 February") << 30 << QByteArray("February") << "Pisces";
        QTest::newRow("32767 November") << 32767 << QByteArray("November") << "Sagittarius";
    }
    void dayNumbersOutsideTheMonth() {
        QFETCH(int, day);
        QFETCH(QByteArray, month);
        QFETCH(QString, sign);
        const auto found = FindStarSign(static_cast<std::int16_t>(day), month.toStdString());
        QVERIFY(found.has_value());
        QCOMPARE(q(*found), sign);
    }

    // Month names are matched exactly, as sign names are: case, short forms and trailing spaces
    // are not forgiven.
    void unknownMonthGivesNoSign_data() {
        QTest::addColumn<QByteArray>("month");
        QTest::newRow("lower case") << QByteArray("january");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("short form") << QByteArray("Jan");
        QTest::newRow("trailing space") << QByteArray("January ");
        QTest::newRow("upper case") << QByteArray("MARCH");
    }
    void unknownMonthGivesNoSign() {
        QFETCH(QByteArray, month);
        // Day 10 exists in every month, so only the name of the month can be the reason for
        // getting no sign.
        QVERIFY(!FindStarSign(10, month.toStdString()).has_value());
    }

    // Only ordinary spaces at the two ends are removed, and trimming stops at the first other
    // character, including a tab.
    void trimSpaces_data() {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("plain") << QByteArray("Ann") << QByteArray("Ann");
        QTest::newRow("both ends") << QByteArray("   Ann Lee  ") << QByteArray("Ann Lee");
        QTest::newRow("inner spaces stay") << QByteArray(" Ann  Lee ") << QByteArray("Ann  Lee");
        QTest::newRow("tabs stay") << QByteArray("\tAnn\t") << QByteArray("\tAnn\t");
        // The two leading spaces go and the tab stops the trimming; at the other end one space
        // goes and the tab before it stops it again. The space between "Ann" and that tab
        // therefore stays.
        QTest::newRow("tab behind spaces") << QByteArray("  \tAnn \t ") << QByteArray("\tAnn \t");
        QTest::newRow("only spaces") << QByteArray("    ") << QByteArray("");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
        // The literal is split after \xA0 because the A of "Ann" is a hexadecimal digit and would
        // otherwise be read as part of the escape. The two bytes are the UTF-8 form of the
        // non-breaking space.
        QTest::newRow("non-breaking space stays") << QByteArray("\xC2\xA0"
                                                                "Ann ")
                                                  << QByteArray("\xC2\xA0"
                                                                "Ann");
    }
    void trimSpaces() {
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, stored);
        // Compared as bytes, so tabs and the non-breaking space are checked exactly as stored.
        QCOMPARE(QByteArray::fromStdString(TrimSpaces(typed.toStdString())), stored);

        Reading reading;
        // The same input goes through FillReading() as well, to show that the stored name is the
        // trimmed one.
        FillReading(reading, typed.toStdString(), 5, "June", 1990);
        QCOMPARE(QByteArray::fromStdString(reading.Name), stored);
    }

    void fillReadingStoresTheInput() {
        Reading reading;
        FillReading(reading, "  Jo March ", 12, "January", 1975);
        QCOMPARE(q(reading.Name), QStringLiteral("Jo March"));
        // QCOMPARE wants both sides to have the same type, so the literal is converted to the
        // 16-bit type of the field.
        QCOMPARE(reading.Day, std::int16_t(12));
        QCOMPARE(q(reading.Month), QStringLiteral("January"));
        QCOMPARE(reading.Year, std::int16_t(1975));
        // 12 January lies before the 20th, where Aquarius begins. The values below follow from
        // Capricorn, whose first level is 3, which selects the high phrase.
        QCOMPARE(q(reading.StarSign), QStringLiteral("Capricorn"));
        QCOMPARE(q(reading.Element), QStringLiteral("Earth"));
        QCOMPARE(q(reading.Compatibility), QStringLiteral("Taurus & Virgo"));
        QVERIFY(!reading.FinancialProfile.empty());
        QCOMPARE(q(reading.AttributePhrases[0]),
                 QStringLiteral("You are very good at financial planning and money management."));
    }

    void yearPlaysNoPart() {
        Reading early;
        Reading late;
        FillReading(early, "A", 25, "July", 1900);
        FillReading(late, "A", 25, "July", 2050);
        QCOMPARE(q(early.StarSign), QStringLiteral("Leo"));
        QCOMPARE(q(late.StarSign), QStringLiteral("Leo"));
        QCOMPARE(q(early.PositiveTraits), q(late.PositiveTraits));
        QCOMPARE(q(early.FinancialProfile), q(late.FinancialProfile));
        QVERIFY(early.AttributePhrases == late.AttributePhrases);
    }

    // A month outside the twelve still stores the input, but the sign and everything derived from it
    // stay from the previous reading.
    void unknownMonthKeepsThePreviousReading() {
        Reading reading;
        FillReading(reading, "First", 5, "June", 1990);
        // A full copy, since the next call changes the same object.
        const Reading before = reading;
        QCOMPARE(q(before.StarSign), QStringLiteral("Gemini"));

        // If case were ignored, 25 January would give Aquarius. The first reading is Gemini, so a
        // sign that was wrongly recalculated could not pass for one that was kept.
        FillReading(reading, " Second ", 25, "january", 2001);
        QCOMPARE(q(reading.Name), QStringLiteral("Second"));
        QCOMPARE(reading.Day, std::int16_t(25));
        QCOMPARE(q(reading.Month), QStringLiteral("january"));
        QCOMPARE(reading.Year, std::int16_t(2001));
        QCOMPARE(q(reading.StarSign), q(before.StarSign));
        QCOMPARE(q(reading.Element), q(before.Element));
        QCOMPARE(q(reading.PositiveTraits), q(before.PositiveTraits));
        QCOMPARE(q(reading.LuckyNumber), q(before.LuckyNumber));
        QCOMPARE(q(reading.FinancialProfile), q(before.FinancialProfile));
        QVERIFY(reading.AttributePhrases == before.AttributePhrases);
    }

    // With no earlier reading to fall back on, the derived fields stay as empty as they were
    // created; the name is still stored.
    void unknownMonthBeforeAnyReadingLeavesEverythingEmpty() {
        Reading reading;
        FillReading(reading, "Ann", 3, "Smarch", 1980);
        QCOMPARE(q(reading.Name), QStringLiteral("Ann"));
        QVERIFY(reading.StarSign.empty());
        QVERIFY(reading.Element.empty());
        QVERIFY(reading.FinancialProfile.empty());
        for (const std::string& phrase : reading.AttributePhrases) {
            QVERIFY(phrase.empty());
        }
    }

    // A new reading replaces every derived field of the previous one.
    void nextReadingOverwrites() {
        Reading reading;
        // 1 April gives Aries and 1 October gives Libra. Their levels for attribute 2 are 3 and 1,
        // so the phrase checked below must change from the high text to the low one.
        FillReading(reading, "A", 1, "April", 1950);
        QCOMPARE(q(reading.StarSign), QStringLiteral("Aries"));
        FillReading(reading, "B", 1, "October", 1950);
        QCOMPARE(q(reading.StarSign), QStringLiteral("Libra"));
        QCOMPARE(q(reading.Compatibility), QStringLiteral("Aquarius and Gemini"));
        QCOMPARE(q(reading.AttributePhrases[2]),
                 QStringLiteral("You are very bad at making contracts with people."));
        QVERIFY(reading.AttributePhrases[12].empty());
    }
};

// The tests call plain functions on plain data, so no application object is created.
QTEST_APPLESS_MAIN(TestSigns)
#include "test_signs.moc"

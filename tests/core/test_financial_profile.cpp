// The financial tables and Financial_Profile.
#include <QtTest>

#include "content/ContentTexts.h"
#include "core/Reading.h"
#include "core/Signs.h"
#include "core/modFinancialAstrology.h"

namespace {

// QCOMPARE prints both values on failure when they are QStrings, so the std::string results go
// through here first.
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The position here is the sign number used throughout the tests: it selects the row of kGrid and
// the entry of kFinancialParagraphs. Aries is 0 and Pisces is 11.
const char* const kSigns[12] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// The level grid, one row per sign in sign order, written out again here as the reference.
const char* const kGrid[12] = {
    "123112121313", "313231333131", "133113111313", "313331332131", "122213132223", "312331333131",
    "221113221213", "213231322232", "132113211313", "313331333131", "221123322322", "131123211213",
};

// The three phrase lists are indexed by attribute, not by sign: entry a belongs to column a of
// kGrid and to expected[a] in attributeNames(). Reordering one list alone would pair a level with
// another attribute's phrase.
const char* const kLow[12] = {
    "You are very poor at financial planning.",
    "You worry a lot about money.",
    "You are very bad at making contracts with people.",
    "You are as careless as possible where money is concerned.",
    "You are a big spender.",
    "You do not believe in sharing a penny.",
    "You think investments are a big bore.",
    "Money makes no difference to your personality.",
    "You cannot be trusted with money.",
    "You will not take any risk where money is concerned.",
    "You do not believe in saving a single penny.",
    "If possible, you will not spend a single penny.",
};
const char* const kMedium[12] = {
    "You may not be an expert but you manage money well.",
    "You do tend to think about your future at times.",
    "You may get your way in a few deals.",
    "You are thorough with money issues but could be better.",
    "You may spend depending on your moods.",
    "You may not be very generous with money.",
    "You believe in investing in a few ventures but a more established method is preferred.",
    "You may not be very money minded.",
    "You may not always be careful with money.",
    "You are willing to take a few risks.",
    "You may hoard for the future.",
    "You may not be a big spender but do your bit.",
};
const char* const kHigh[12] = {
    "You are very good at financial planning and money management.",
    "You do not believe in saving for the rainy day.",
    "You have a way with making deals work out to your advantage.",
    "You are very particular about details.",
    "You do not let go of money so easily.",
    "You are very generous and always have money for others.",
    "You have a keen sense in investing money.",
    "Money matters a lot to you.",
    "You are very careful with money.",
    "You believe in taking risks to increase your investments.",
    "You believe in hoarding and saving money.",
    "You do not know the meaning of saving money and it is spent before it comes in.",
};

// Levels count from 1, attributes from 0. Phrase(2, 1) gives kMedium[1], "You do tend to think
// about your future at times." A level other than 1 or 2 falls through to kHigh, so callers must
// pass only 1 to 3.
QString Phrase(int level, int attribute) {
    const char* const* table = level == 1 ? kLow : level == 2 ? kMedium : kHigh;
    return QString::fromLatin1(table[attribute]);
}

} // namespace

// Qt Test runs the private slots in declaration order, and a slot ending in _data supplies the
// rows for the slot of the same name. The first test depends on that order, because the later
// calls to Financial_Profile fill the tables that financialTables() hands out. A new test that
// makes a reading must therefore come after it.
class TestFinancialProfile : public QObject {
    Q_OBJECT

private slots:
    // Runs first: nothing fills the tables before the first reading.
    void tablesAreEmptyUntilTheFirstReading() {
        // Asking for the tables must not fill them; only a reading does.
        const FinancialTables& t = financialTables();
        QVERIFY(t.SignNames[0].empty());
        QVERIFY(t.FinancialParagraphs[0].empty());
        // Zero can only mean "not filled", since the levels in a built grid run from 1 to 3.
        QCOMPARE(t.AttributeLevels[0], std::int16_t(0));
    }

    void attributeNames() {
        // The texts are compared character for character, so the doubled ampersand and the space
        // inside "Money- minded" are part of the expected values.
        const QStringList expected = {"Financial Planning",
                                      "No Worry",
                                      "Pacts && Contracts",
                                      "Meticulous",
                                      "Prudent",
                                      "Generosity",
                                      "Investments",
                                      "Money- minded",
                                      "Trustworthy",
                                      "Risks",
                                      "Hoard",
                                      "Spendthrift"};
        const auto& names = AttributeNames();
        for (int a = 0; a < 12; ++a) {
            QCOMPARE(q(names[a]), expected[a]);
        }
        // The array has a thirteenth entry beyond the twelve names, and it has to stay empty.
        QVERIFY(names[12].empty());
    }

    void builtTables() {
        // A local object keeps this test independent of the shared tables, and so of which tests
        // have already run.
        FinancialTables t;
        BuildFinancialTables(t);
        for (int s = 0; s < 12; ++s) {
            QCOMPARE(q(t.SignNames[s]), QString::fromLatin1(kSigns[s]));
            // The levels lie in one flat array, and the offset is where a sign's row begins: Leo,
            // sign 4, starts at 48.
            QCOMPARE(t.RowOffsets[s], std::int16_t(s * 12));
            QCOMPARE(q(t.FinancialParagraphs[s]), QString::fromLatin1(kFinancialParagraphs[s]));
            for (int a = 0; a < 12; ++a) {
                // Subtracting '0' turns the grid character into its number. For Taurus (s = 1) and
                // attribute 3, index 15 must hold 2, because the fourth character of
                // "313231333131" is '2'.
                QCOMPARE(int(t.AttributeLevels[s * 12 + a]), kGrid[s][a] - '0');
            }
        }
        for (int a = 0; a < 12; ++a) {
            QCOMPARE(q(t.LowPhrases[a]), Phrase(1, a));
            QCOMPARE(q(t.MediumPhrases[a]), Phrase(2, a));
            QCOMPARE(q(t.HighPhrases[a]), Phrase(3, a));
        }
        // Position 12 of every table of twelve, and the grid's last position, stay empty.
        QVERIFY(t.SignNames[12].empty());
        QVERIFY(t.FinancialParagraphs[12].empty());
        QVERIFY(t.AttributeNames[12].empty());
        QVERIFY(t.LowPhrases[12].empty());
        QVERIFY(t.MediumPhrases[12].empty());
        QVERIFY(t.HighPhrases[12].empty());
        QCOMPARE(t.RowOffsets[12], std::int16_t(0));
        // Twelve rows of twelve fill positions 0 to 143, so 144 is the first one past the grid.
        QCOMPARE(t.AttributeLevels[144], std::int16_t(0));

        // The copy is already filled when it is built again, which shows that a second build
        // replaces the values and neither appends to the texts nor shifts the levels.
        FinancialTables again = t;
        BuildFinancialTables(again);
        QVERIFY(again.SignNames == t.SignNames && again.AttributeLevels == t.AttributeLevels &&
                again.HighPhrases == t.HighPhrases && again.FinancialParagraphs == t.FinancialParagraphs);
    }

    void gridCounts() {
        FinancialTables t;
        BuildFinancialTables(t);
        // Four counters let a level index its own slot directly; slot 0 stays unused.
        int counts[4] = {0, 0, 0, 0};
        for (int i = 0; i < 144; ++i) {
            const int level = t.AttributeLevels[i];
            // QVERIFY leaves the function when it fails, so a level outside 1 to 3 never reaches
            // the increment below, where it could index past the array.
            QVERIFY(level >= 1 && level <= 3);
            ++counts[level];
        }
        // The three totals add up to 144, the whole grid. They catch a changed level even if kGrid
        // and the built table were edited together.
        QCOMPARE(counts[1], 53);
        QCOMPARE(counts[2], 35);
        QCOMPARE(counts[3], 56);
    }

    // One row per sign, named after it, so that a failure report says which sign is wrong.
    void phrasesFollowTheGrid_data() {
        QTest::addColumn<int>("sign");
        for (int s = 0; s < 12; ++s) {
            QTest::newRow(kSigns[s]) << s;
        }
    }
    void phrasesFollowTheGrid() {
        QFETCH(int, sign);
        // A new Reading has no phrases yet, so what is compared below can only come from this one
        // call.
        Reading r;
        Financial_Profile(r, kSigns[sign]);
        QCOMPARE(q(r.FinancialProfile), QString::fromLatin1(kFinancialParagraphs[sign]));
        for (int a = 0; a < 12; ++a) {
            // For Libra and attribute 0 the grid has '2', so the expected text is kMedium[0], "You
            // may not be an expert but you manage money well."
            QCOMPARE(q(r.AttributePhrases[a]), Phrase(kGrid[sign][a] - '0', a));
        }
        QVERIFY(r.AttributePhrases[12].empty());
    }

    // The expected texts are written out in full, so this test does not lean on kGrid or Phrase().
    // The Aries row starts 1, 2, 3, which takes one phrase from each list; attributes 9 and 11 are
    // both level 3.
    void ariesRow() {
        Reading r;
        Financial_Profile(r, "Aries");
        QCOMPARE(q(r.AttributePhrases[0]), QStringLiteral("You are very poor at financial planning."));
        QCOMPARE(q(r.AttributePhrases[1]),
                 QStringLiteral("You do tend to think about your future at times."));
        QCOMPARE(q(r.AttributePhrases[2]),
                 QStringLiteral("You have a way with making deals work out to your advantage."));
        QCOMPARE(q(r.AttributePhrases[9]),
                 QStringLiteral("You believe in taking risks to increase your investments."));
        QCOMPARE(q(r.AttributePhrases[11]),
                 QStringLiteral(
                     "You do not know the meaning of saving money and it is spent before it comes in."));
    }

    // These are the two rows of kGrid without a '2'. Changing a level of either sign to medium
    // breaks this test.
    void onlyLevelsOneAndThree_data() {
        QTest::addColumn<QByteArray>("sign");
        QTest::newRow("Capricorn") << QByteArray("Capricorn");
        QTest::newRow("Gemini") << QByteArray("Gemini");
    }
    void onlyLevelsOneAndThree() {
        QFETCH(QByteArray, sign);
        Reading r;
        Financial_Profile(r, sign.toStdString());
        for (int a = 0; a < 12; ++a) {
            const QString phrase = q(r.AttributePhrases[a]);
            // The phrase must be the low or high one of the same attribute; one belonging to a
            // neighbouring attribute fails too. The message shows the text that was found.
            QVERIFY2(phrase == Phrase(1, a) || phrase == Phrase(3, a), qPrintable(phrase));
        }
    }

    // The search stops at the upper bound less one; the last sign is still found there.
    void piscesIsFoundAtTheLastPosition() {
        Reading r;
        Financial_Profile(r, "Pisces");
        QCOMPARE(q(r.FinancialProfile), QString::fromLatin1(kFinancialParagraphs[11]));
        QCOMPARE(q(financialTables().SignNames[11]), QStringLiteral("Pisces"));
        QVERIFY(financialTables().SignNames[12].empty());
    }

    // Signs are matched exactly, so a difference in case or a leading space makes the name
    // unknown. The empty name matters because SignNames[12] is empty as well: a search that
    // reached that position would take it for a match.
    void unknownSignKeepsThePreviousValues_data() {
        QTest::addColumn<QByteArray>("sign");
        QTest::newRow("lower case") << QByteArray("pisces");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("padded") << QByteArray(" Leo");
    }
    void unknownSignKeepsThePreviousValues() {
        QFETCH(QByteArray, sign);
        // The first half covers a reading that was never filled, the second one that already holds
        // Taurus. An unknown sign must neither write anything into the first nor clear the second.
        Reading r;
        Financial_Profile(r, sign.toStdString());
        QVERIFY(r.FinancialProfile.empty());
        for (const std::string& phrase : r.AttributePhrases) {
            QVERIFY(phrase.empty());
        }

        Financial_Profile(r, "Taurus");
        // This has to be a copy taken before the next call, since that call works on r itself.
        const Reading before = r;
        Financial_Profile(r, sign.toStdString());
        QCOMPARE(q(r.FinancialProfile), q(before.FinancialProfile));
        QVERIFY(r.AttributePhrases == before.AttributePhrases);
    }

    // The second reading passes through Leo first, so equality shows that nothing of an earlier
    // sign is left behind.
    void sameSignSameResult() {
        Reading first;
        Reading second;
        Financial_Profile(first, "Scorpio");
        Financial_Profile(second, "Leo");
        Financial_Profile(second, "Scorpio");
        QCOMPARE(q(first.FinancialProfile), q(second.FinancialProfile));
        QVERIFY(first.AttributePhrases == second.AttributePhrases);
    }
};

// The APPLESS variant creates no application object; the functions tested here work on plain data
// and need no event loop. The .moc file is included below because the Q_OBJECT class is defined in
// this source file, not in a header.
QTEST_APPLESS_MAIN(TestFinancialProfile)
#include "test_financial_profile.moc"

// Checks the sign texts and financial paragraphs: openings, exact lengths, double spaces, plain ASCII,
// the famous-people lists and that every famous person's birthday falls in their sign.
#include "content/ContentTexts.h"
#include "core/Signs.h"

#include <QtTest>

#include <string>
#include <vector>

namespace {

// The position is the sign's index, 0 for Aries to 11 for Pisces, and the content arrays and
// expected rows below follow the same order. The birthday table counts signs from 1, so its tests
// shift by one. The names also label the test rows.
const char* const kSigns[12] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Written out here rather than taken from the core, so a wrong month table there cannot hide.
const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

// Which pair of spaces a trait text is expected to contain: none, one between a full stop and a
// capital, or one between two letters. It passes through the test table as an int and is cast back
// in traitText.
enum class Gap { None, AfterStop, BetweenWords };

// Joins the two pieces with nothing between them. A separator added here would change the lengths
// and the seam that leoPositiveTraitsJoinTwoPieces expects.
QByteArray positiveTraits(int sign) {
    return QByteArray(kSignTexts[sign].PositiveTraits) +
           QByteArray(kSignTexts[sign].PositiveTraitsSecondPiece);
}

// Positions of every pair of consecutive spaces (overlapping pairs counted too, so three spaces count twice).
std::vector<int> doubleSpaces(const QByteArray& text) {
    std::vector<int> at;
    // Writing the bound as i + 1 keeps the look-ahead inside the text, and texts of no or one
    // character skip the loop.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == ' ' && text[i + 1] == ' ') {
            at.push_back(i);
        }
    }
    return at;
}

// Accepts ASCII letters only and, unlike std::isalpha, does not depend on the locale or on the
// sign of char.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The first character outside printable ASCII, or -1; line breaks and tabs count as outside.
int firstNonPrintable(const QByteArray& text) {
    for (int i = 0; i < text.size(); ++i) {
        // The cast makes bytes from 0x80 up count as 128 to 255 whether or not char is signed, so
        // the upper bound catches them.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c > 0x7e) {
            return i;
        }
    }
    return -1;
}

// The parts are not trimmed: those after the first keep the space that follows the comma.
// famousList needs it to check the spacing, while the birthday tests trim it before comparing
// names.
QList<QByteArray> famousNames(int sign) {
    return QByteArray(kSignTexts[sign].FamousPersons).split(',');
}

} // namespace

// Most checks come as a pair: the _data slot lays the content beside the figures expected here,
// one or more rows to a sign, and the slot of the same name tests one row at a time. A failed
// check ends the current row only. The expected openings and lengths are written out by hand, so a
// deliberate change to a text has to be repeated here.
class TestContent : public QObject {
    Q_OBJECT

private slots:
    void traitText_data();
    void traitText();
    void leoPositiveTraitsJoinTwoPieces();
    void famousList_data();
    void famousList();
    void famousBirthday_data();
    void famousBirthday();
    void everyListedNameHasOneBirthday_data();
    void everyListedNameHasOneBirthday();
    void financialParagraph_data();
    void financialParagraph();
    void plainAscii_data();
    void plainAscii();
};

void TestContent::traitText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("gap");

    // Holds both texts of one sign, so that a single index picks the expectations and the content
    // together.
    struct Row {
        const char* positiveOpening;
        int positiveLength;
        Gap positiveGap;
        const char* negativeOpening;
        int negativeLength;
        Gap negativeGap;
    };
    // Rows are matched to signs by position alone; a row out of place would be compared with
    // another sign's text. The lengths are exact, so even one added space shows up.
    const Row rows[12] = {
        {"You may be pioneers in your fields and", 727, Gap::AfterStop,
         "You may be arrogant and domineering. You have", 604, Gap::AfterStop},
        {"You are patient and enduring in nature. You", 755, Gap::AfterStop,
         "You are very stubborn and inflexible. You are", 405, Gap::None},
        {"You are very adjusting in nature and have", 745, Gap::AfterStop,
         "You are inconsistent in your performance. Your restless", 526, Gap::None},
        {"You are very sensitive in nature and generally", 866, Gap::None,
         "You are very moody and do not stand", 572, Gap::None},
        {"You are leaders and have a magnetic personality.", 999, Gap::None,
         "You have a violent temper. You may be", 646, Gap::None},
        {"You are very modest by nature. You are", 513, Gap::None,
         "Your need for neatness may make them fussy", 331, Gap::None},
        {"You are highly diplomatic individuals. You are charming", 717, Gap::None,
         "You cannot take make decisions for themselves. You", 366, Gap::None},
        {"You are intense and strong willed people who", 702, Gap::AfterStop,
         "Your bluntness may hurt a lot of people.", 506, Gap::None},
        {"You are a happy go lucky lot with", 874, Gap::None, "You may be too outspoken for your own", 378,
         Gap::None},
        {"You are people with a traditional frame of", 732, Gap::None, "You are very rigid in nature and not",
         549, Gap::None},
        {"You are magnetic in nature and people get", 754, Gap::BetweenWords,
         "You do not make friends very easily inspite", 655, Gap::None},
        {"You are very adjusting, friendly and good- natured", 681, Gap::AfterStop,
         "You want people to sympathize with your personal", 415, Gap::None},
    };
    for (int i = 0; i < 12; ++i) {
        const Row& r = rows[i];
        // Each sign gives two rows, labelled for example "Aries positive" and "Aries negative".
        // The positive text is the joined one, which is why Leo's length is the sum of its two
        // pieces.
        QTest::addRow("%s positive", kSigns[i]) << positiveTraits(i) << QByteArray(r.positiveOpening)
                                                << r.positiveLength << static_cast<int>(r.positiveGap);
        QTest::addRow("%s negative", kSigns[i])
            << QByteArray(kSignTexts[i].NegativeTraits) << QByteArray(r.negativeOpening) << r.negativeLength
            << static_cast<int>(r.negativeGap);
    }
}

void TestContent::traitText() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, opening);
    QFETCH(int, length);
    QFETCH(int, gap);

    // On failure, prints as much of the actual text as the opening is long, so the two can be
    // compared directly.
    QVERIFY2(text.startsWith(opening), text.left(opening.size()).constData());
    QCOMPARE(text.size(), length);
    // Paragraphs are written to the reader and end as full sentences.
    QVERIFY(text.endsWith('.'));

    const std::vector<int> spaces = doubleSpaces(text);
    if (static_cast<Gap>(gap) == Gap::None) {
        QCOMPARE(spaces.size(), std::size_t{0});
        return;
    }
    // Three spaces in a row count as two pairs and fail here, as does a second double space
    // elsewhere in the text.
    QCOMPARE(spaces.size(), std::size_t{1});
    const int at = spaces.front();
    // The pair fills positions at and at + 1, so this keeps the reads at at - 1 and at + 2 within
    // the text. In "so.  You" the pair starts at 3, the full stop is at 2 and the capital at 5.
    QVERIFY(at > 0 && at + 2 < text.size());
    if (static_cast<Gap>(gap) == Gap::AfterStop) {
        QCOMPARE(text[at - 1], '.');
        QVERIFY(text[at + 2] >= 'A' && text[at + 2] <= 'Z');
    } else {
        // Here the pair lies inside a sentence, so a letter of either case may stand on each side.
        QVERIFY(isLetter(text[at - 1]));
        QVERIFY(isLetter(text[at + 2]));
    }
}

// Checks the pieces separately, then their sum: 263 + 736 = 999, the length traitText expects of
// the joined text. Moving the split would leave that total unchanged, and only this test would
// notice.
void TestContent::leoPositiveTraitsJoinTwoPieces() {
    const QByteArray first(kSignTexts[4].PositiveTraits);
    const QByteArray second(kSignTexts[4].PositiveTraitsSecondPiece);
    QCOMPARE(first.size(), 263);
    QVERIFY(first.startsWith("You are leaders and have a magnetic personality."));
    QVERIFY(first.endsWith('.'));
    QCOMPARE(second.size(), 736);
    QVERIFY(second.startsWith("You love drama and being cast in the"));

    const QByteArray joined = positiveTraits(4);
    QCOMPARE(joined.size(), 999);
    // Position 262 is the last character of the first piece. The 15 characters from there show
    // that its full stop is followed directly by the second piece, with no space.
    QCOMPARE(joined.mid(262, 15), QByteArray(".You love drama"));

    // Only Leo's text is split.
    for (int i = 0; i < 12; ++i) {
        if (i != 4) {
            QVERIFY2(QByteArray(kSignTexts[i].PositiveTraitsSecondPiece).isEmpty(), kSigns[i]);
        }
    }
}

void TestContent::famousList_data() {
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("length");

    // Both arrays are indexed by sign. Adding or removing a famous person changes the count and
    // the length, and calls for a change in the birthday table as well.
    const int names[12] = {5, 5, 5, 5, 6, 5, 5, 5, 7, 7, 5, 5};
    const int lengths[12] = {87, 73, 89, 70, 87, 76, 76, 76, 105, 110, 85, 91};
    for (int i = 0; i < 12; ++i) {
        QTest::addRow("%s", kSigns[i]) << i << names[i] << lengths[i];
    }
}

void TestContent::famousList() {
    QFETCH(int, sign);
    QFETCH(int, names);
    QFETCH(int, length);

    const QByteArray list(kSignTexts[sign].FamousPersons);
    QCOMPARE(list.size(), length);
    QVERIFY(!list.endsWith('.'));
    QVERIFY(!list.endsWith(' '));
    QVERIFY(!list.startsWith(' '));
    QCOMPARE(doubleSpaces(list).size(), std::size_t{0});

    // Splitting gives one part more than there are commas, so five names mean four commas. A stray
    // comma, even at the end, raises the count and fails.
    const QList<QByteArray> parts = famousNames(sign);
    QCOMPARE(parts.size(), names);
    for (int i = 0; i < parts.size(); ++i) {
        const QByteArray& part = parts[i];
        // Every name after the first follows exactly one space after its comma.
        if (i > 0) {
            QVERIFY2(part.startsWith(' ') && part.size() > 1 && part[1] != ' ', part.constData());
        }
        // Drops only the one space checked above, so any other stray space stays visible to the
        // checks that follow.
        const QByteArray name = i > 0 ? part.mid(1) : part;
        // The emptiness test comes first because front() must not be called on an empty array.
        QVERIFY2(!name.isEmpty() && isLetter(name.front()), part.constData());
        QVERIFY2(!name.endsWith(' '), part.constData());
    }
}

void TestContent::famousBirthday_data() {
    QTest::addColumn<int>("sign");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");

    // Gives one row to each table entry, labelled with the person's name. The month, day and sign
    // are passed on unchecked, and famousBirthday tests their ranges before using them.
    for (std::size_t i = 0; i < kFamousBirthdayCount; ++i) {
        const FamousBirthday& b = kFamousBirthdays[i];
        QTest::addRow("%s", b.name) << b.signIndex << QByteArray(b.name) << b.month << b.day;
    }
}

void TestContent::famousBirthday() {
    QFETCH(int, sign);
    QFETCH(QByteArray, name);
    QFETCH(int, month);
    QFETCH(int, day);

    // These range checks must precede the look-ups: a failed QVERIFY returns, so sign - 1 and
    // month - 1 below are always valid indexes.
    QVERIFY(sign >= 1 && sign <= 12);
    QVERIFY(month >= 1 && month <= 12);
    // February has 29 days here because the table holds no year, so a leap-day birthday is
    // accepted.
    const int daysInMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    QVERIFY(day >= 1 && day <= daysInMonth[month - 1]);

    // Months count from 1 in the table and from 0 in kMonths, so month 3 gives "March". The range
    // check above ensures that the day fits the narrower type.
    const auto found = FindStarSign(static_cast<std::int16_t>(day), kMonths[month - 1]);
    // Must come before the result is dereferenced: a date without a sign fails here instead of
    // reading an empty optional.
    QVERIFY(found.has_value());
    QCOMPARE(QString::fromStdString(*found), QString::fromLatin1(kSigns[sign - 1]));

    // The person must also be named in the text of the same sign. The match is on the whole
    // trimmed name, so a different spelling in either place fails, and the message then shows the
    // full list.
    QList<QByteArray> listed;
    for (const QByteArray& part : famousNames(sign - 1)) {
        listed << part.trimmed();
    }
    QVERIFY2(listed.contains(name), kSignTexts[sign - 1].FamousPersons);
}

void TestContent::everyListedNameHasOneBirthday_data() {
    QTest::addColumn<int>("sign");
    for (int i = 0; i < 12; ++i) {
        QTest::addRow("%s", kSigns[i]) << i;
    }
}

// Works the other way round from famousBirthday: it starts from the names in the texts and looks
// for their table entries. A name without a birthday counts 0 and one entered twice under its sign
// counts 2, and both fail.
void TestContent::everyListedNameHasOneBirthday() {
    QFETCH(int, sign);
    for (const QByteArray& part : famousNames(sign)) {
        const QByteArray name = part.trimmed();
        int entries = 0;
        for (std::size_t i = 0; i < kFamousBirthdayCount; ++i) {
            // The table's sign numbers start at 1, hence sign + 1. Comparing a QByteArray with a C
            // string compares the characters, not the pointers.
            if (kFamousBirthdays[i].signIndex == sign + 1 && name == kFamousBirthdays[i].name) {
                ++entries;
            }
        }
        QVERIFY2(entries == 1, name.constData());
    }
}

void TestContent::financialParagraph_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<int>("length");

    struct Row {
        const char* opening;
        int length;
    };
    // In the order of kSigns, like the trait rows, and matched by position only.
    const Row rows[12] = {
        {"A typical Arian would rather seek out fame", 658},
        {"The Taurus is possibly the best zodiac sign", 671},
        {"Gemini people and money are related to one", 938},
        {"Financial security is of utmost importance for Cancerians.", 691},
        {"Leos are generally surrounded by the golden glow", 687},
        {"Virgos are traditionally equipped with a lot of", 843},
        {"Librans love peace and harmony and strive to", 691},
        {"The most noticeable thing about the Scorpio is", 797},
        {"Sagittarians simply love to spend and splurge, and", 688},
        {"The Capricorn is an extremely efficient fund manager", 619},
        {"Financial matters don't figure highly in the priority", 605},
        {"Pisceans boast of a spirit that is always", 931},
    };
    for (int i = 0; i < 12; ++i) {
        QTest::addRow("%s", kSigns[i])
            << QByteArray(kFinancialParagraphs[i]) << QByteArray(rows[i].opening) << rows[i].length;
    }
}

void TestContent::financialParagraph() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, opening);
    QFETCH(int, length);

    QVERIFY2(text.startsWith(opening), text.left(opening.size()).constData());
    // The size is in bytes. It equals the number of characters because plainAscii requires these
    // same texts to be pure ASCII.
    QCOMPARE(text.size(), length);
}

void TestContent::plainAscii_data() {
    QTest::addColumn<QByteArray>("text");
    // Four rows for each sign, 48 in all. Using the joined positive text brings Leo's second piece
    // into the check as well.
    for (int i = 0; i < 12; ++i) {
        QTest::addRow("%s positive", kSigns[i]) << positiveTraits(i);
        QTest::addRow("%s negative", kSigns[i]) << QByteArray(kSignTexts[i].NegativeTraits);
        QTest::addRow("%s famous", kSigns[i]) << QByteArray(kSignTexts[i].FamousPersons);
        QTest::addRow("%s financial", kSigns[i]) << QByteArray(kFinancialParagraphs[i]);
    }
}

void TestContent::plainAscii() {
    QFETCH(QByteArray, text);
    const int at = firstNonPrintable(text);
    if (at >= 0) {
        // Gives the character's code rather than the character, which might not be visible: a tab
        // at position 40 reads "character 9 at 40". Only the first such character in a text is
        // reported.
        QFAIL(qPrintable(
            QStringLiteral("character %1 at %2").arg(static_cast<unsigned char>(text[at])).arg(at)));
    }
}

// Runs the tests with a QCoreApplication and no GUI, so they need no display.
QTEST_GUILESS_MAIN(TestContent)
#include "test_content.moc"

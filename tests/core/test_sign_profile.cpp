// The sign profile table and StarSignDescription.
#include <QtTest>

#include "content/ContentTexts.h"
#include "core/Reading.h"
#include "core/SignProfile.h"

namespace {

// Used where a comparison should print readable text; the long texts further down are compared as
// std::string directly.
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The eleven profile fields, in the order they are stored.
QStringList ProfileFields(const Reading& r) {
    // StarSign is left out on purpose, because StarSignDescription does not write it and the tests
    // check it separately. Putting the fields in one list lets a single QCOMPARE cover them and
    // report the index of the first that differs.
    return {q(r.Element),       q(r.RulingPlanet), q(r.PositiveTraits), q(r.NegativeTraits),
            q(r.LuckyNumber),   q(r.LuckyColor),   q(r.LuckyDay),       q(r.Compatibility),
            q(r.FamousPersons), q(r.BirthStone),   q(r.Quality)};
}

// Each field gets a different value, so a field that was cleared, overwritten or exchanged with
// another shows up in the comparison. With an empty Reading, a call that wrongly cleared the
// fields would go unnoticed.
Reading MarkedReading() {
    Reading r;
    r.StarSign = "marker";
    r.Element = "e";
    r.RulingPlanet = "r";
    r.PositiveTraits = "p";
    r.NegativeTraits = "n";
    r.LuckyNumber = "ln";
    r.LuckyColor = "lc";
    r.LuckyDay = "ld";
    r.Compatibility = "c";
    r.FamousPersons = "f";
    r.BirthStone = "b";
    r.Quality = "q";
    return r;
}

} // namespace

// The tests split the profile in two: the short values are written out here, while the long texts
// are compared with kSignTexts. The remaining tests cover what happens to the fields already in a
// Reading when another sign, known or unknown, is applied.
class TestSignProfile : public QObject {
    Q_OBJECT

private slots:
    // Every sign has eight values in the fixed order given below. The texts are matched literally,
    // so the differing separators count: "8 & 9" for Leo, "8, 2" for Capricorn, and "Aquarius and
    // Gemini" with a word where other signs have an ampersand.
    void shortValues_data() {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QStringList>("values"); // Element, RulingPlanet, LuckyNumber, LuckyColor,
                                                 // LuckyDay, Compatibility, BirthStone, Quality
        QTest::newRow("Aries") << "Aries" << QStringList{"Fire",    "Mars",    "9",
                                                         "Red",     "Tuesday", "Leo & Sagittarius",
                                                         "Diamond", "Cardinal"};
        QTest::newRow("Taurus") << "Taurus" << QStringList{"Earth",   "Venus",  "6",
                                                           "Green",   "Friday", "Capricorn & Virgo",
                                                           "Emerald", "Fixed"};
        QTest::newRow("Gemini") << "Gemini"
                                << QStringList{"Air",       "Mercury",          "5",     "Yellow",
                                               "Wednesday", "Aquarius & Libra", "Agate", "Mutable"};
        QTest::newRow("Cancer") << "Cancer" << QStringList{"Water",  "The Moon",         "2",     "Silver",
                                                           "Monday", "Pisces & Scorpio", "Pearl", "Cardinal"};
        QTest::newRow("Leo") << "Leo" << QStringList{"Fire", "The Sun", "8 & 9",
                                                     "Gold", "Sunday",  "Aries & Sagittarius",
                                                     "Ruby", "Fixed"};
        QTest::newRow("Virgo") << "Virgo" << QStringList{"Earth",    "Mercury",   "3 & 5",
                                                         "Blue",     "Wednesday", "Capricorn & Taurus",
                                                         "Sapphire", "Mutable"};
        QTest::newRow("Libra") << "Libra" << QStringList{"Air",  "Venus",   "6 & 9",
                                                         "Blue", "Friday",  "Aquarius and Gemini",
                                                         "Opal", "Cardinal"};
        QTest::newRow("Scorpio") << "Scorpio"
                                 << QStringList{"Water",   "Pluto and Mars",  "2 & 4", "Burgundy and Black",
                                                "Tuesday", "Cancer & Pisces", "Topaz", "Fixed"};
        QTest::newRow("Sagittarius") << "Sagittarius"
                                     << QStringList{"Fire",     "Jupiter",     "5 & 7",     "Purple",
                                                    "Thursday", "Aries & Leo", "Turquoise", "Mutable"};
        QTest::newRow("Capricorn") << "Capricorn"
                                   << QStringList{"Earth",    "Saturn",         "8, 2",   "Brown",
                                                  "Saturday", "Taurus & Virgo", "Garnet", "Cardinal"};
        QTest::newRow("Aquarius") << "Aquarius"
                                  << QStringList{"Air",       "Uranus and Saturn", "1, 7",     "Violet",
                                                 "Wednesday", "Taurus & Virgo",    "Amethyst", "Fixed"};
        QTest::newRow("Pisces") << "Pisces"
                                << QStringList{"Water",  "Neptune and Jupiter", "2, 6",       "Sea green",
                                               "Friday", "Taurus & Virgo",      "Aquamarine", "Mutable"};
    }
    void shortValues() {
        QFETCH(QString, sign);
        QFETCH(QStringList, values);
        Reading r;
        const std::string starSign = sign.toStdString();
        StarSignDescription(r, starSign);
        // This order has to match that of the values column. PositiveTraits, NegativeTraits and
        // FamousPersons are missing here because longTextsLandInTheirFields() covers them.
        const QStringList stored = {q(r.Element),  q(r.RulingPlanet),  q(r.LuckyNumber), q(r.LuckyColor),
                                    q(r.LuckyDay), q(r.Compatibility), q(r.BirthStone),  q(r.Quality)};
        // Comparing the whole list also catches two values that landed in each other's fields, for
        // example a colour stored as the day.
        QCOMPARE(stored, values);
        QVERIFY(r.StarSign.empty()); // the sign is read, never written
    }

    // The long texts come from the content table (checked there for their openings and lengths): each
    // lands in its own field, Leo's two pieces of positive traits joined with nothing between.
    void longTextsLandInTheirFields_data() {
        QTest::addColumn<QString>("sign");
        // The row is the position in sign order, and it doubles as the index into kSignTexts: Leo
        // is row 4.
        QTest::addColumn<int>("row");
        const char* const signs[12] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                       "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
        for (int i = 0; i < 12; ++i)
            QTest::newRow(signs[i]) << QString::fromLatin1(signs[i]) << i;
    }
    void longTextsLandInTheirFields() {
        QFETCH(QString, sign);
        QFETCH(int, row);
        // This relies on kSignTexts being in the same order as the signs above. If only one of
        // them were reordered, the texts of another sign would be expected.
        const SignTexts& texts = kSignTexts[row];
        Reading r;
        StarSignDescription(r, sign.toStdString());
        // Making the first piece a std::string turns the plus into a concatenation. The same
        // expression serves every sign, so Leo needs no case of its own.
        QCOMPARE(r.PositiveTraits, std::string(texts.PositiveTraits) + texts.PositiveTraitsSecondPiece);
        QCOMPARE(r.NegativeTraits, std::string(texts.NegativeTraits));
        QCOMPARE(r.FamousPersons, std::string(texts.FamousPersons));
    }

    // Apart from the empty name and "5", each of these is a real sign with only its case or
    // spacing changed, so the match must be exact. "5" shows that a number is not accepted as a
    // position in the table.
    void unknownSignChangesNothing_data() {
        QTest::addColumn<QByteArray>("sign");
        QTest::newRow("lower case") << QByteArray("leo");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("upper case") << QByteArray("PISCES");
        QTest::newRow("trailing space") << QByteArray("Aries ");
        QTest::newRow("index") << QByteArray("5");
    }
    void unknownSignChangesNothing() {
        QFETCH(QByteArray, sign);
        // After an earlier reading as well as before any.
        for (const bool earlier : {false, true}) {
            // In the first pass the markers themselves must survive. In the second, Scorpio
            // replaces them in the eleven profile fields, and it is Scorpio's values that must
            // survive.
            Reading r = MarkedReading();
            if (earlier) {
                StarSignDescription(r, "Scorpio");
            }
            // Taken after the optional Scorpio call, so the list holds whatever the unknown sign
            // finds in place.
            const QStringList before = ProfileFields(r);
            StarSignDescription(r, sign.toStdString());
            QCOMPARE(ProfileFields(r), before);
            // The marker is still there even in the pass with Scorpio, so neither a known nor an
            // unknown sign writes StarSign.
            QCOMPARE(q(r.StarSign), QStringLiteral("marker"));
        }
    }

    // Pisces is applied, replaced by Aries and applied again. The fields must come back exactly,
    // which fails if a value is appended to the old one or if one of Aries' values is left
    // standing.
    void sameSignTwiceGivesTheSameFields() {
        Reading r;
        StarSignDescription(r, "Pisces");
        const QStringList first = ProfileFields(r);
        StarSignDescription(r, "Aries");
        StarSignDescription(r, "Pisces");
        QCOMPARE(ProfileFields(r), first);
        // Without this check the comparison above would also pass if the function never wrote
        // anything, since the fields would then be empty both times.
        for (const QString& field : first) {
            QVERIFY(!field.isEmpty());
        }
    }
};

// No application object is needed, as the tests only read a table and fill a plain structure.
QTEST_APPLESS_MAIN(TestSignProfile)
#include "test_sign_profile.moc"

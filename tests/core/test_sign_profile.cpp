// The sign profile table and StarSignDescription.
#include <QtTest>

#include "content/ContentTexts.h"
#include "core/Reading.h"
#include "core/SignProfile.h"

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The eleven profile fields, in the order they are stored.
QStringList ProfileFields(const Reading& r) {
    return {q(r.Element),       q(r.RulingPlanet), q(r.PositiveTraits), q(r.NegativeTraits),
            q(r.LuckyNumber),   q(r.LuckyColor),   q(r.LuckyDay),       q(r.Compatibility),
            q(r.FamousPersons), q(r.BirthStone),   q(r.Quality)};
}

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

class TestSignProfile : public QObject {
    Q_OBJECT

private slots:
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
        const QStringList stored = {q(r.Element),  q(r.RulingPlanet),  q(r.LuckyNumber), q(r.LuckyColor),
                                    q(r.LuckyDay), q(r.Compatibility), q(r.BirthStone),  q(r.Quality)};
        QCOMPARE(stored, values);
        QVERIFY(r.StarSign.empty()); // the sign is read, never written
    }

    // The long texts: opening words and length, with both pieces of the positive traits joined.
    void longTexts_data() {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("positiveStart");
        QTest::addColumn<int>("positiveLength");
        QTest::addColumn<QString>("negativeStart");
        QTest::addColumn<int>("negativeLength");
        QTest::addColumn<int>("famousCount");
        QTest::addColumn<int>("famousLength");
        // clang-format off
        QTest::newRow("Aries") << "Aries" << "You may be pioneers in your fields and" << 727 << "You may be arrogant and domineering. You have" << 604 << 5 << 87;
        QTest::newRow("Taurus") << "Taurus" << "You are patient and enduring in nature. You" << 755 << "You are very stubborn and inflexible. You are" << 405 << 5 << 73;
        QTest::newRow("Gemini") << "Gemini" << "You are very adjusting in nature and have" << 745 << "You are inconsistent in your performance. Your restless" << 526 << 5 << 89;
        QTest::newRow("Cancer") << "Cancer" << "You are very sensitive in nature and generally" << 866 << "You are very moody and do not stand" << 572 << 5 << 70;
        QTest::newRow("Leo") << "Leo" << "You are leaders and have a magnetic personality." << 999 << "You have a violent temper. You may be" << 646 << 6 << 87;
        QTest::newRow("Virgo") << "Virgo" << "You are very modest by nature. You are" << 513 << "Your need for neatness may make them fussy" << 331 << 5 << 76;
        QTest::newRow("Libra") << "Libra" << "You are highly diplomatic individuals. You are charming" << 717 << "You cannot take make decisions for themselves. You" << 366 << 5 << 76;
        QTest::newRow("Scorpio") << "Scorpio" << "You are intense and strong willed people who" << 702 << "Your bluntness may hurt a lot of people." << 506 << 5 << 76;
        QTest::newRow("Sagittarius") << "Sagittarius" << "You are a happy go lucky lot with" << 874 << "You may be too outspoken for your own" << 378 << 7 << 105;
        QTest::newRow("Capricorn") << "Capricorn" << "You are people with a traditional frame of" << 732 << "You are very rigid in nature and not" << 549 << 7 << 110;
        QTest::newRow("Aquarius") << "Aquarius" << "You are magnetic in nature and people get" << 754 << "You do not make friends very easily inspite" << 655 << 5 << 85;
        QTest::newRow("Pisces") << "Pisces" << "You are very adjusting, friendly and good- natured" << 681 << "You want people to sympathize with your personal" << 415 << 5 << 91;
        // clang-format on
    }
    void longTexts() {
        QFETCH(QString, sign);
        QFETCH(QString, positiveStart);
        QFETCH(int, positiveLength);
        QFETCH(QString, negativeStart);
        QFETCH(int, negativeLength);
        QFETCH(int, famousCount);
        QFETCH(int, famousLength);
        Reading r;
        StarSignDescription(r, sign.toStdString());
        QVERIFY2(q(r.PositiveTraits).startsWith(positiveStart), r.PositiveTraits.c_str());
        QCOMPARE(q(r.PositiveTraits).size(), positiveLength);
        QVERIFY2(q(r.NegativeTraits).startsWith(negativeStart), r.NegativeTraits.c_str());
        QCOMPARE(q(r.NegativeTraits).size(), negativeLength);
        QCOMPARE(q(r.FamousPersons).size(), famousLength);
        QCOMPARE(q(r.FamousPersons).split(QStringLiteral(", ")).size(), famousCount);
        QVERIFY(!q(r.PositiveTraits).contains(QLatin1Char('\n')));
        QVERIFY(!q(r.NegativeTraits).contains(QLatin1Char('\n')));
    }

    void leoJoinsItsTwoPiecesWithNothingBetween() {
        Reading r;
        StarSignDescription(r, "Leo");
        QCOMPARE(r.PositiveTraits.size(), std::size_t(999));
        const std::string first = kSignTexts[4].PositiveTraits;
        QCOMPARE(first.size(), std::size_t(263));
        QCOMPARE(first.back(), '.');
        QCOMPARE(r.PositiveTraits.substr(263, 36), std::string("You love drama and being cast in the"));
        QCOMPARE(r.PositiveTraits[262], '.');
        QCOMPARE(q(r.PositiveTraits), q(first + kSignTexts[4].PositiveTraitsSecondPiece));
    }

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
            Reading r = MarkedReading();
            if (earlier) {
                StarSignDescription(r, "Scorpio");
            }
            const QStringList before = ProfileFields(r);
            StarSignDescription(r, sign.toStdString());
            QCOMPARE(ProfileFields(r), before);
            QCOMPARE(q(r.StarSign), QStringLiteral("marker"));
        }
    }

    void sameSignTwiceGivesTheSameFields() {
        Reading r;
        StarSignDescription(r, "Pisces");
        const QStringList first = ProfileFields(r);
        StarSignDescription(r, "Aries");
        StarSignDescription(r, "Pisces");
        QCOMPARE(ProfileFields(r), first);
        for (const QString& field : first) {
            QVERIFY(!field.isEmpty());
        }
    }
};

QTEST_APPLESS_MAIN(TestSignProfile)
#include "test_sign_profile.moc"

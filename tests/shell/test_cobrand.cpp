// Which banner offer comes to the front: the number drawn and what it does.
#include "shell/CoBrand.h"

#include <QtTest>
#include <array>
#include <random>

// Follows a draw r between 0 and 1 through its steps: r becomes a number from 1 to 7, the number
// picks a banner, and CoBrand_Randomize joins both, leaving the number in the global
// intCoBrandRandomNumber and calling at most one of two callbacks. The steps are tested singly
// first, then together, then over many draws.
class TestCoBrand : public QObject {
    Q_OBJECT
private slots:
    // The number is 6r + 1 rounded to the nearest whole number, with halves going to the even
    // neighbour. Rounding halves upwards would break the rows for 2.5, 4.5 and 6.5.
    void number_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<float>("exact"); // 6r + 1 as single precision gives it
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0.0f << 1.0f << 1;
        QTest::newRow("1.5 to even 2") << 1.0f / 12.0f << 1.5f << 2;
        QTest::newRow("2.5 to even 2") << 0.25f << 2.5f << 2;
        QTest::newRow("3.5 to even 4") << 5.0f / 12.0f << 3.5f << 4;
        QTest::newRow("4") << 0.5f << 4.0f << 4;
        QTest::newRow("4.5 to even 4") << 7.0f / 12.0f << 4.5f << 4;
        QTest::newRow("5.5 to even 6") << 0.75f << 5.5f << 6;
        QTest::newRow("6.5 to even 6") << 11.0f / 12.0f << 6.5f << 6;
        QTest::newRow("just below 1") << std::nextafter(1.0f, 0.0f) << 7.0f << 7;
        // 6 * 0.0834 + 1 = 1.5004, just past the half, so it rounds to 2. An exact value of -1
        // tells number() to skip its check on the sum, and it can't clash with a real one because
        // 6r + 1 is at least 1 here.
        QTest::newRow("just above 1.5") << 0.0834f << -1.0f << 2;
        QTest::newRow("just below 1.5") << 0.0833f << -1.0f << 1;
        QTest::newRow("just above 6.5") << 0.9167f << -1.0f << 7;
    }
    void number() {
        QFETCH(float, r);
        QFETCH(float, exact);
        QFETCH(int, number);
        if (exact >= 0.0f)
            QCOMPARE(6.0f * r + 1.0f, exact); // the row really hits the half it claims
        QCOMPARE(int(CoBrandNumber(r)), number);
    }

    void front_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("front");
        const int co = int(BannerFront::CoBrand), full = int(BannerFront::FullBrand),
                  none = int(BannerFront::Unchanged);
        // Odd numbers bring the co-brand forward and even ones the full brand, except 7, which
        // leaves the banners as they are. The array starts at 0, hence n - 1 below.
        const int expected[] = {co, full, co, full, co, full, none};
        for (int n = 1; n <= 7; ++n)
            QTest::addRow("%d", n) << n << expected[n - 1];
    }
    void front() {
        QFETCH(int, number);
        QFETCH(int, front);
        QCOMPARE(int(BannerFrontFor(number)), front);
    }

    void randomizeCallsTheFront_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("calls");
        QTest::newRow("1 co-brand") << 0.0 << 1 << "co";
        QTest::newRow("2 full brand") << 0.25 << 2 << "full";
        // 6 * 0.7 + 1 = 5.2, which rounds to 5, an odd number.
        QTest::newRow("5 co-brand") << 0.7 << 5 << "co";
        QTest::newRow("6 full brand") << 0.8 << 6 << "full";
        QTest::newRow("7 nothing") << 0.99 << 7 << "";
    }
    void randomizeCallsTheFront() {
        QFETCH(double, r);
        QFETCH(int, number);
        QFETCH(QString, calls);
        QString seen;
        // Both callbacks append to one string, so a double call or a call to both would show up as
        // extra text.
        CoBrand_Randomize([r] { return r; }, [&seen] { seen += QStringLiteral("co"); },
                          [&seen] { seen += QStringLiteral("full"); });
        QCOMPARE(int(intCoBrandRandomNumber), number);
        QCOMPARE(seen, calls);
    }

    void distribution() {
        // Fixed seed: the same draws on every run; 24 random bits per draw as the program uses.
        std::mt19937 generator(20240611u);
        // Eight slots let the numbers 1 to 7 be used as indexes directly; slot 0 must stay empty.
        std::array<int, 8> counts{};
        const int draws = 240000;
        for (int i = 0; i < draws; ++i) {
            // Dropping 8 of the 32 bits and dividing by 2^24 gives values from 0 to just below 1
            // that a float holds exactly. The callbacks are empty here, so CoBrand_Randomize must
            // cope with having nothing to call.
            CoBrand_Randomize([&generator] { return static_cast<double>(generator() >> 8) / 16777216.0; }, {},
                              {});
            ++counts[intCoBrandRandomNumber];
        }
        QCOMPARE(counts[0], 0);
        for (int n = 1; n <= 7; ++n) {
            // Rounding gives 1 and 7 only half an interval each, so they are expected 20000 times
            // and the numbers between them 40000 times.
            const double expected = (n == 1 || n == 7) ? draws / 12.0 : draws / 6.0;
            QVERIFY2(qAbs(counts[n] - expected) < expected * 0.05,
                     qPrintable(QStringLiteral("%1 came %2 times").arg(n).arg(counts[n])));
        }
    }
};

QTEST_APPLESS_MAIN(TestCoBrand)
#include "test_cobrand.moc"

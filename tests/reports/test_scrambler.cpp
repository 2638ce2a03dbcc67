// The text scrambler.
#include <QtTest>

#include "reports/Cp1252.h"
#include "reports/TextScrambler.h"

namespace {

// Failed comparisons of QByteArray print both values, while a bare std::string has no such output
// in QtTest, so results are wrapped here before QCOMPARE.
QByteArray b(const std::string& text) {
    return QByteArray::fromStdString(text);
}

} // namespace

// Checks the scrambler by pushing text through both directions and by pinning literal results. The
// Text functions take and return UTF-8, the Bytes functions work on one byte per character, and
// several tests tie the two together through the Cp1252 conversions. The literals hold only for a
// shift of 14, so changing kScrambleShift means reworking them.
class TestScrambler : public QObject {
    Q_OBJECT

private slots:
    // Code 0 plus the shift is the lowest scrambled code, so a shift above 13 keeps both line feed
    // (10) and carriage return (13) out of the output.
    void shiftIsAboveCarriageReturn() { QVERIFY(kScrambleShift > 13); }

    void emptyStaysEmpty() {
        QVERIFY(ScrambleText("").empty());
        QVERIFY(UnscrambleText("").empty());
        QVERIFY(ScrambleBytes("").empty());
        QVERIFY(UnscrambleBytes("").empty());
    }

    // Names, month names and numbers as they go into reading files.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("name") << QByteArray("Ann Lee");
        QTest::newRow("punctuation") << QByteArray("O'Brien-Smith, Jr.");
        QTest::newRow("month") << QByteArray("September");
        QTest::newRow("day") << QByteArray("31");
        QTest::newRow("year") << QByteArray("2050");
        QTest::newRow("accents") << QByteArray("Jos\xC3\xA9 Mu\xC3\xB1oz \xC3\x85sa");
        QTest::newRow("highest kept code") << QByteArray("\xC3\xB1"); // n tilde, 241 = 255 - 14
        // The literal is split because a hex escape takes as many hex digits as follow, and the 5
        // would be read as part of \xAC.
        QTest::newRow("euro") << QByteArray("\xE2\x82\xAC"
                                            "5");
        // 127 + 14 = 141, a code that Windows-1252 leaves unassigned, so this row passes only if
        // the conversions carry such codes through in both directions.
        QTest::newRow("controls") << QByteArray("\x01\t\x7F");
    }
    void roundTrip() {
        QFETCH(QByteArray, text);
        const std::string scrambled = ScrambleText(text.toStdString());
        QCOMPARE(b(UnscrambleText(scrambled)), text);

        // Same length, order kept, every character moved by the shift.
        const std::string plain = Utf8ToCp1252(text.toStdString());
        const std::string bytes = Utf8ToCp1252(scrambled);
        // Lengths are compared in single-byte form because UTF-8 lengths can differ: the euro sign
        // takes three bytes and its scrambled form two.
        QCOMPARE(bytes.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            QVERIFY(bytes[i] != plain[i]);
            // The casts keep accented codes such as 233 from turning negative where char is
            // signed. The sum is an int, so a byte that had wrapped round past 255 would not
            // match.
            QCOMPARE(static_cast<unsigned char>(bytes[i]),
                     static_cast<unsigned char>(plain[i]) + kScrambleShift);
        }
        QVERIFY(scrambled != text.toStdString());
    }

    void firstCharacterComesFirst() {
        // Pins the direction and size of the shift: 'a' is 97, and 97 + 14 = 111 is 'o'.
        QCOMPARE(b(ScrambleText("abc")), QByteArray("opq"));
        QCOMPARE(b(UnscrambleText("opq")), QByteArray("abc"));
    }

    // Codes above 255 - shift cannot be scrambled and vanish, wherever they stand.
    void highCodesVanish_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("afterRoundTrip");
        // The literal is split before the 'e', which is a hex digit and would otherwise extend the
        // escape.
        QTest::newRow("y diaeresis inside") << QByteArray("Zo\xC3\xBF"
                                                          "e")
                                            << QByteArray("Zoe");
        QTest::newRow("at both ends") << QByteArray("\xC3\xBF"
                                                    "Ann\xC3\xBE")
                                      << QByteArray("Ann");
        // Codes 255 and 242. The second is the first one past the limit, since 242 + 14 = 256 no
        // longer fits in a byte.
        QTest::newRow("only high codes") << QByteArray("\xC3\xBF\xC3\xB2") << QByteArray("");
        QTest::newRow("o diaeresis (246)") << QByteArray("J\xC3\xB6rg") << QByteArray("Jrg");
    }
    void highCodesVanish() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, afterRoundTrip);
        // The loss happens while scrambling, so unscrambling has nothing left to restore and the
        // result is shorter than the input.
        QCOMPARE(b(UnscrambleText(ScrambleText(text.toStdString()))), afterRoundTrip);
    }

    void scrambleDropsExactlyTheCodesAboveTheLimit() {
        for (int c = 0; c < 256; ++c) {
            const std::string out = ScrambleBytes(std::string(1, static_cast<char>(c)));
            // One character goes in at a time, so the size tells whether it was kept: 1 for codes
            // 0 to 241, 0 for 242 to 255.
            QCOMPARE(out.size(), std::size_t(c <= 255 - kScrambleShift ? 1 : 0));
        }
    }

    void unscrambleDropsCodesBelowTheShift_data() {
        QTest::addColumn<QByteArray>("scrambled");
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("inside") << QByteArray("o\x05pq") << QByteArray("abc");
        QTest::newRow("at both ends") << QByteArray("\x01opq\x0D") << QByteArray("abc");
        QTest::newRow("line breaks") << QByteArray("\r\nopq\n") << QByteArray("abc");
        // 14 - 14 = 0, so the lowest valid code gives a NUL character. The explicit length 2 is
        // needed because QByteArray would otherwise stop at that NUL.
        QTest::newRow("shift itself kept") << QByteArray("\x0Eo") << QByteArray("\0a", 2);
        QTest::newRow("all below") << QByteArray("\t\x0D\x0A") << QByteArray("");
    }
    void unscrambleDropsCodesBelowTheShift() {
        QFETCH(QByteArray, scrambled);
        QFETCH(QByteArray, plain);
        QCOMPARE(b(UnscrambleBytes(scrambled.toStdString())), plain);
        // The rows hold only ASCII, where UTF-8 and Windows-1252 bytes are the same, so both
        // functions must give one result.
        QCOMPARE(b(UnscrambleText(scrambled.toStdString())), plain);
    }

    // Scrambled text always fits on one line of a text file.
    void noLineBreaksInScrambledText() {
        std::string all;
        for (int c = 0; c < 256; ++c) {
            all += static_cast<char>(c);
        }
        const std::string bytes = ScrambleBytes(all);
        // With a shift of 14, 242 of the 256 codes survive and the top 14 are dropped.
        QCOMPARE(bytes.size(), std::size_t(256 - kScrambleShift));
        for (const char c : bytes) {
            QVERIFY(static_cast<unsigned char>(c) >= kScrambleShift);
        }
        const std::string text = ScrambleText(Cp1252ToUtf8(all));
        QVERIFY(text.find('\r') == std::string::npos);
        QVERIFY(text.find('\n') == std::string::npos);
        // The text path must agree with the byte path for the whole code range, so the conversions
        // may not lose or merge any code that survives.
        QCOMPARE(Utf8ToCp1252(text), bytes);
    }

    // The limit is 32767 characters, the largest signed 16-bit value, and it counts characters
    // rather than UTF-8 bytes: 32767 euro signs are accepted although they take 98301 bytes.
    void sixteenBitLength_data() {
        QTest::addColumn<QByteArray>("unit");      // one character in UTF-8
        QTest::addColumn<QByteArray>("scrambled"); // its scrambled form
        QTest::newRow("ascii") << QByteArray("a") << QByteArray("o");
        QTest::newRow("two-byte UTF-8") << QByteArray("\xC3\xA9") << QByteArray("\xC3\xB7");
        // The euro sign is 128 in Windows-1252, and 128 + 14 = 142 is Z with caron, two bytes in
        // UTF-8.
        QTest::newRow("three-byte UTF-8") << QByteArray("\xE2\x82\xAC") << QByteArray("\xC5\xBD");
    }
    void sixteenBitLength() {
        QFETCH(QByteArray, unit);
        QFETCH(QByteArray, scrambled);
        const QByteArray longest = unit.repeated(32767);
        const QByteArray tooLong = unit.repeated(32768);
        QCOMPARE(b(ScrambleText(longest.toStdString())), scrambled.repeated(32767));
        QCOMPARE(b(UnscrambleText(scrambled.repeated(32767).toStdString())), longest);
        // One character too many gives an empty result, not a shortened one, in both directions.
        QVERIFY(ScrambleText(tooLong.toStdString()).empty());
        QVERIFY(UnscrambleText(scrambled.repeated(32768).toStdString()).empty());
    }

    void sixteenBitLengthOnBytes() {
        QCOMPARE(ScrambleBytes(std::string(32767, 'a')), std::string(32767, 'o'));
        QCOMPARE(UnscrambleBytes(std::string(32767, 'o')), std::string(32767, 'a'));
        QVERIFY(ScrambleBytes(std::string(32768, 'a')).empty());
        QVERIFY(UnscrambleBytes(std::string(32768, 'o')).empty());
        QVERIFY(ScrambleText(std::string(1 << 20, 'a')).empty());
        // Characters that are left out still count towards the length.
        QVERIFY(ScrambleBytes(std::string(32767, 'a') + '\xFF').empty());
    }

    // Worked by hand: 'A' is 65 and becomes 79, 'O'; 'n' is 110 and becomes 124, '|'.
    void nameScramblesToItsLiteral() {
        const std::string scrambled = ScrambleText("Ann");
        QCOMPARE(b(scrambled), QByteArray("O||"));
        QCOMPARE(b(UnscrambleText(scrambled)), QByteArray("Ann"));
    }
};

QTEST_APPLESS_MAIN(TestScrambler)
#include "test_scrambler.moc"

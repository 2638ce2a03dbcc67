// UTF-8 <-> Windows-1252.
#include <QtTest>

#include "reports/Cp1252.h"

namespace {

// Checks the conversion between UTF-8 and Windows-1252 in both directions, for whole strings and
// for single code points. One test walks all 256 byte values through the functions and back; the
// table-driven ones then pin chosen mappings and show that text without a Windows-1252 byte, or
// text that is not valid UTF-8, turns into question marks. The tests share no state. The helper
// gives a one-byte string even for 0, so NUL is tested like the other bytes.
std::string Byte(int value) {
    return std::string(1, static_cast<char>(value));
}

} // namespace

class TestCp1252 : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTrips() {
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = Cp1252ToUtf8(Byte(b));
            const QString decoded = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
            QCOMPARE(decoded.toStdU32String().size(), std::size_t(1));   // one code point per byte
            // Qt decodes a malformed sequence to U+FFFD, which encodes back as EF BF BD and so
            // would differ from the input.
            QCOMPARE(decoded.toUtf8(), QByteArray::fromStdString(utf8)); // valid UTF-8
            QCOMPARE(char32_t(decoded.toStdU32String()[0]), Cp1252ToCodePoint(static_cast<unsigned char>(b)));
            QCOMPARE(Utf8ToCp1252(utf8), Byte(b));
            QCOMPARE(CodePointToCp1252(Cp1252ToCodePoint(static_cast<unsigned char>(b))), b);
        }
    }

    void codePoints_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<uint>("codePoint");
        QTest::newRow("letter") << 0x41 << 0x41u;
        QTest::newRow("euro") << 0x80 << 0x20ACu;
        // The five bytes that Windows-1252 leaves undefined map to the code point of the same
        // number, 0x81 to U+0081, so that all 256 values can round trip.
        QTest::newRow("undefined 0x81") << 0x81 << 0x81u;
        QTest::newRow("undefined 0x8D") << 0x8D << 0x8Du;
        QTest::newRow("undefined 0x8F") << 0x8F << 0x8Fu;
        QTest::newRow("undefined 0x90") << 0x90 << 0x90u;
        QTest::newRow("undefined 0x9D") << 0x9D << 0x9Du;
        QTest::newRow("S caron") << 0x8A << 0x160u;
        QTest::newRow("right quote") << 0x92 << 0x2019u;
        QTest::newRow("Y diaeresis") << 0x9F << 0x178u;
        QTest::newRow("no-break space") << 0xA0 << 0xA0u;
        QTest::newRow("e acute") << 0xE9 << 0xE9u;
        QTest::newRow("y diaeresis") << 0xFF << 0xFFu;
    }
    void codePoints() {
        QFETCH(int, byte);
        QFETCH(uint, codePoint);
        QCOMPARE(uint(Cp1252ToCodePoint(static_cast<unsigned char>(byte))), codePoint);
        QCOMPARE(CodePointToCp1252(codePoint), byte);
    }

    void toCp1252_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("cp1252");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("ascii") << QByteArray("June 1990") << QByteArray("June 1990");
        QTest::newRow("accents") << QByteArray("Jos\xC3\xA9 M\xC3\xBCller")
                                 << QByteArray("Jos\xE9 M\xFCller");
        QTest::newRow("euro and quote") << QByteArray("\xE2\x82\xAC\xE2\x80\x99") << QByteArray("\x80\x92");
        // A valid character costs one mark however long it is: four bytes here, one question mark.
        // The literal is split because the hex escape would otherwise swallow the b as another
        // digit.
        QTest::newRow("emoji") << QByteArray("a\xF0\x9F\x98\x80"
                                             "b")
                               << QByteArray("a?b");
        QTest::newRow("CJK") << QByteArray("\xE6\xBC\xA2\xE5\xAD\x97") << QByteArray("??");
        QTest::newRow("Greek omega") << QByteArray("\xCE\xA9") << QByteArray("?");
        // U+0080 is valid UTF-8, but byte 0x80 is already the euro sign; letting it through would
        // change the text's meaning.
        QTest::newRow("C1 control outside the five") << QByteArray("\xC2\x80\xC2\x82") << QByteArray("??");
        // The explicit length keeps the bytes after the NUL, where a plain literal would end at
        // "a".
        QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QByteArray("a\0b", 3);
        QTest::newRow("stray byte") << QByteArray("a\xFF"
                                                  "b")
                                    << QByteArray("a?b");
        QTest::newRow("lone continuation") << QByteArray("\x80") << QByteArray("?");
        QTest::newRow("cut sequence at end") << QByteArray("A\xC3") << QByteArray("A?");
        // Malformed input costs one mark per byte: E2 82 begins a three-byte sequence that A
        // breaks off, so two marks come out and the A survives.
        QTest::newRow("cut sequence inside") << QByteArray("\xE2\x82"
                                                           "A")
                                             << QByteArray("??A");
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QByteArray("??");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("???");
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QByteArray("????");
    }
    void toCp1252() {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, cp1252);
        QCOMPARE(QByteArray::fromStdString(Utf8ToCp1252(utf8.toStdString())), cp1252);
    }

    void fromCp1252() {
        QCOMPARE(QByteArray::fromStdString(Cp1252ToUtf8("Jos\xE9\x80")),
                 QByteArray("Jos\xC3\xA9\xE2\x82\xAC"));
        QCOMPARE(QByteArray::fromStdString(Cp1252ToUtf8(std::string())), QByteArray());
    }
};

QTEST_APPLESS_MAIN(TestCp1252)
#include "test_cp1252.moc"

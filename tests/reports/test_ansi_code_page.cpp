// The ANSI code page units: strict UTF-8, Windows-1252, and on Windows the system's own tables.
#include <QtTest>

#include "reports/AnsiCodePage.h"
#include "reports/Cp1252.h"
#include "reports/Utf8.h"

namespace {

// A refusal becomes the text "(none)", so a data row can state it as an expected value and it
// stays distinct from an empty result. No row may therefore expect "(none)" as real encoded text.
QByteArray Bytes(const std::optional<std::string>& text) {
    return text ? QByteArray::fromStdString(*text) : QByteArray("(none)");
}

} // namespace

class TestAnsiCodePage : public QObject {
    Q_OBJECT

private slots:
    // The answer is true only if the whole text is well-formed UTF-8 and at least one character
    // takes more than one byte. ASCII alone is false, and so is any text with a malformed part.
    void multiByteUtf8_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("multiByte");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("ASCII") << QByteArray("Ann Lee") << false;
        QTest::newRow("two bytes") << QByteArray("\xC3\xA9") << true;
        QTest::newRow("three bytes") << QByteArray("\xE6\x9D\x8E") << true;
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << true;
        QTest::newRow("ASCII around") << QByteArray("a\xC3\xA9z") << true;
        QTest::newRow("lone lead byte") << QByteArray("\xC3") << false;
        // The literal is in two pieces because a hex escape takes every hex digit that follows it:
        // written together, "\xC3A" would be a single escape too large for a char.
        QTest::newRow("lead byte before ASCII") << QByteArray("\xC3"
                                                              "A")
                                                << false;
        QTest::newRow("lone continuation") << QByteArray("\x80") << false;
        // A complete C3 A9 followed by two bytes of a three-byte sequence: one good character does
        // not make up for a cut one.
        QTest::newRow("good, then cut") << QByteArray("\xC3\xA9\xE6\x9D") << false;
        // C0 AF would decode to 0x2F, the slash, which has a one-byte form; E0 80 AF below is the
        // same slash in three bytes.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << false;
        // ED A0 80 works out to 0xD000 + 0x800 = U+D800, the first surrogate, which UTF-8 may not
        // hold.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        // F4 90 80 80 gives 0x100000 + 0x10000 = 0x110000, one past the last code point; the next
        // row is that last one.
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF") << true;
        QTest::newRow("Windows-1252 e acute") << QByteArray("\xE9") << false;
    }
    void multiByteUtf8() {
        QFETCH(QByteArray, text);
        QFETCH(bool, multiByte);
        QCOMPARE(IsMultiByteUtf8(std::string_view(text.constData(), std::size_t(text.size()))), multiByte);
    }

    // The rows cover every encoded length from one to four bytes, the longest with three different
    // lead bytes. U+20AC, for one, splits into 0010, 000010 and 101100, giving E2 82 AC.
    void appendUtf8_data() {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("U+0041") << 0x41u << QByteArray("A");
        QTest::newRow("U+00E9") << 0xE9u << QByteArray("\xC3\xA9");
        QTest::newRow("U+20AC") << 0x20ACu << QByteArray("\xE2\x82\xAC");
        QTest::newRow("U+1F600") << 0x1F600u << QByteArray("\xF0\x9F\x98\x80");
        QTest::newRow("U+7FFFF") << 0x7FFFFu << QByteArray("\xF1\xBF\xBF\xBF");
        QTest::newRow("U+E0067") << 0xE0067u << QByteArray("\xF3\xA0\x81\xA7");
    }
    void appendUtf8() {
        QFETCH(uint, codePoint);
        QFETCH(QByteArray, utf8);
        std::string out;
        AppendUtf8(out, codePoint);
        QCOMPARE(QByteArray::fromStdString(out), utf8);
        char32_t back = 0;
        // Decoding from offset 0 must use up exactly what was appended, 3 bytes for U+20AC. No row
        // holds code point 0, so a decoder that left the starting value in place would be noticed.
        QCOMPARE(DecodeUtf8(out, 0, back), out.size());
        QCOMPARE(uint(back), codePoint);
    }

    // Exactly the text's own bytes, or nothing: never a '?' or a look-alike.
    void windows1252Encode_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("accents") << QByteArray("Jos\xC3\xA9 \xC3\x85sa") << QByteArray("Jos\xE9 \xC5sa");
        QTest::newRow("euro") << QByteArray("\xE2\x82\xAC") << QByteArray("\x80");
        // C2 81 is U+0081. Windows-1252 assigns no character to byte 0x81, so the control of the
        // same number stands for it and the byte survives a round trip.
        QTest::newRow("undefined byte's control") << QByteArray("\xC2\x81") << QByteArray("\x81");
        QTest::newRow("A macron") << QByteArray("\xC4\x80") << QByteArray("(none)");
        QTest::newRow("Cyrillic") << QByteArray("\xD0\x91") << QByteArray("(none)");
        // The leading "a" could be encoded, yet the whole text is refused: there is no partial
        // result.
        QTest::newRow("emoji") << QByteArray("a\xF0\x9F\x98\x80") << QByteArray("(none)");
        QTest::newRow("not UTF-8") << QByteArray("a\xE9") << QByteArray("(none)");
    }
    void windows1252Encode() {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Bytes(Windows1252CodePage().encode(utf8.toStdString())), bytes);
        QCOMPARE(Bytes(Utf8ToCp1252Exactly(utf8.toStdString())), bytes);
    }

#ifdef Q_OS_WIN
    // Windows' table for 1252 and ours agree on every byte, both ways.
    void windowsTablesAgreeWithOurs() {
        const std::unique_ptr<AnsiCodePage> windows = WindowsCodePage(1252);
        // The counter is an int because an unsigned char could never reach 256 and the loop would
        // not end.
        for (int b = 1; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            const std::string text = windows->decode(byte);
            QCOMPARE(QByteArray::fromStdString(text), QByteArray::fromStdString(Cp1252ToUtf8(byte)));
            // Byte 0x80, for example, decodes to the euro sign E2 82 AC, which must encode to 0x80
            // again.
            QCOMPARE(Bytes(windows->encode(text)), QByteArray::fromStdString(byte));
        }
    }

    void windowsEncode_data() {
        QTest::addColumn<uint>("codePage");
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("bytes");
        // Best fit would make "A" of A macron and "a" of a-with-ring-below.
        QTest::newRow("1252: A macron") << 1252u << QByteArray("\xC4\x80") << QByteArray("(none)");
        QTest::newRow("1252: a ring below") << 1252u << QByteArray("\xE1\xB8\x81") << QByteArray("(none)");
        QTest::newRow("1252: emoji") << 1252u << QByteArray("\xF0\x9F\x98\x80") << QByteArray("(none)");
        QTest::newRow("1252: not UTF-8") << 1252u << QByteArray("a\xE9") << QByteArray("(none)");
        QTest::newRow("1252: empty") << 1252u << QByteArray() << QByteArray();
        QTest::newRow("1251: Boris") << 1251u << QByteArray("Борис") << QByteArray::fromHex("C1 EE F0 E8 F1");
        QTest::newRow("1251: L stroke") << 1251u << QByteArray("Łukasz") << QByteArray("(none)");
        // A question mark in the text itself is no sign of a failed conversion and must not cause
        // a refusal.
        QTest::newRow("1251: question mark kept") << 1251u << QByteArray("Who?") << QByteArray("Who?");
        // A double-byte code page keeps only ASCII: its bytes read as other text on any other system, so
        // such names go as UTF-8.
        QTest::newRow("932: Yamada") << 932u << QByteArray("山田") << QByteArray("(none)");
        QTest::newRow("932: Korean") << 932u << QByteArray("김") << QByteArray("(none)");
        QTest::newRow("932: ASCII") << 932u << QByteArray("Ada Lovelace") << QByteArray("Ada Lovelace");
    }
    void windowsEncode() {
        QFETCH(uint, codePage);
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, bytes);
        const std::unique_ptr<AnsiCodePage> windows = WindowsCodePage(codePage);
        const std::optional<std::string> encoded = windows->encode(utf8.toStdString());
        QCOMPARE(Bytes(encoded), bytes);
        // Only rows that could be encoded have bytes to decode, and these must give back the
        // original text.
        if (encoded)
            QCOMPARE(QByteArray::fromStdString(windows->decode(*encoded)), utf8);
    }

    // Files the original program wrote under a double-byte code page still open.
    void windowsDecodesDoubleByte() {
        // Decoding works here although encoding the same name is refused above. The pairs are 8E
        // 52 and 93 63; their second bytes are ASCII "R" and "c" on their own, so reading byte by
        // byte would give wrong text.
        const std::unique_ptr<AnsiCodePage> japanese = WindowsCodePage(932);
        QCOMPARE(
            QByteArray::fromStdString(japanese->decode(QByteArray::fromHex("8E 52 93 63").toStdString())),
            QByteArray("山田"));
    }
#endif
};

// No application object is created, so a test added here cannot rely on one or on its event loop.
QTEST_APPLESS_MAIN(TestAnsiCodePage)
#include "test_ansi_code_page.moc"

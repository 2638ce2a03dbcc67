// The bytes of a reading file.
#include <QtTest>

#include <random>

#include "reports/Cp1252.h"
#include "reports/ReadingFileFormat.h"

namespace {

using Lines = std::array<std::string, 4>;

// QString::fromStdString reads UTF-8, so an accented line equals its expected text only if the
// decoder returns UTF-8.
QStringList ToList(const Lines& lines) {
    QStringList out;
    for (const std::string& line : lines) {
        out << QString::fromStdString(line);
    }
    return out;
}

// Pointer and size travel together, so a zero byte counts as data and an empty array becomes an
// empty view. The decoder gets the whole file in one call; piecesGiveTheWhole uses this result as
// its reference.
QStringList Decode(const QByteArray& bytes) {
    return ToList(DecodeReadingFile(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

} // namespace

// QTest calls the private slots in the order they are declared. A slot named X_data fills the
// table for X, which then runs once per row, so the two names must be changed together.
class TestReadingFileFormat : public QObject {
    Q_OBJECT

private slots:
    void exactBytes() {
        // The literal is compared byte for byte, so an encoder and decoder that were wrong in
        // matching ways could not pass here as they could in roundTrip. The day has no leading
        // zero: 5 gives the single byte 'C' (53 + 14 = 67).
        const std::string bytes = EncodeReadingFile("A", "May", 5, 1990);
        // 'A'+14, "May"+14 ('y' + 14 = 0x87), '5'+14, "1990"+14, each line ended by CR LF.
        QCOMPARE(QByteArray::fromStdString(bytes), QByteArray("O\r\n[o\x87\r\nC\r\n?GG>\r\n"));
    }

    void fourLinesEightLineBreakBytes() {
        const QByteArray bytes = QByteArray::fromStdString(EncodeReadingFile("Ann Lee", "June", 5, 1990));
        // Four CRs, four LFs and four pairs together prove that each break is a full CR LF with no
        // stray half. Shifted text cannot add to the counts, since its lowest possible byte is 14,
        // just above CR (13) and LF (10).
        QCOMPARE(bytes.count('\r'), 4);
        QCOMPARE(bytes.count('\n'), 4);
        QCOMPARE(bytes.count("\r\n"), 4);
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!bytes.contains("Ann"));
        QVERIFY(!bytes.contains("Lee"));
        QVERIFY(!bytes.contains("June"));
        QVERIFY(!bytes.contains("1990"));
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 5); // four lines and nothing after the last line break
        QVERIFY(lines.last().isEmpty());
    }

    void namesInWindows1252() {
        // e acute (0xE9) is written as one byte, 0xE9 + 14; y diaeresis cannot be scrambled and is left
        // out; an emoji becomes '?' first.
        const std::string bytes = EncodeReadingFile("Jos\xC3\xA9\xC3\xBF\xF0\x9F\x98\x80", "June", 5, 1990);
        // 'J' 74 + 14 = 88 'X', 'o' 111 + 14 = 125 '}', 's' 115 + 14 = 0x81, and '?' 63 + 14 = 77
        // 'M'. Nothing stands between 0xF7 and 'M' because 0xFF + 14 = 269 does not fit in a byte.
        QVERIFY(QByteArray::fromStdString(bytes).startsWith("X}\x81\xF7M\r\n"));
        QCOMPARE(QString::fromStdString(DecodeReadingFile(bytes)[0]), QString::fromUtf8("Jos\xC3\xA9?"));
    }

    // Names here use only codes up to 241, so the shift loses nothing and the decoded text must
    // equal the input. The highest is e acute, 233 + 14 = 247.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::newRow("June 1990") << QByteArray("Ann Lee") << QByteArray("June") << 5 << 1990;
        QTest::newRow("first day") << QByteArray("Bo") << QByteArray("January") << 1 << 1900;
        QTest::newRow("last day") << QByteArray("Zed") << QByteArray("December") << 31 << 2050;
        // The 'e' after the accent is spelled \x65 because a hex escape swallows every hex digit
        // that follows: a plain e would become part of \xA9.
        QTest::newRow("accents") << QByteArray("Ren\xC3\xA9\x65 \xC3\x85sa") << QByteArray("March") << 21
                                 << 1975;
        QTest::newRow("empty name") << QByteArray("") << QByteArray("May") << 9 << 2000;
    }
    void roundTrip() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, month);
        QFETCH(int, day);
        QFETCH(int, year);
        const std::string bytes = EncodeReadingFile(name.toStdString(), month.toStdString(), day, year);
        // The file's order is name, month, day, year, and the numbers come back as text.
        const QStringList expected = {QString::fromUtf8(name), QString::fromUtf8(month), QString::number(day),
                                      QString::number(year)};
        QCOMPARE(ToList(DecodeReadingFile(bytes)), expected);
    }

    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        const QStringList full = {"A", "May", "5", "1990"};
        QTest::newRow("CR LF") << QByteArray("O\r\n[o\x87\r\nC\r\n?GG>\r\n") << full;
        QTest::newRow("LF") << QByteArray("O\n[o\x87\nC\n?GG>\n") << full;
        QTest::newRow("lone CR") << QByteArray("O\r[o\x87\rC\r?GG>\r") << full;
        // One file with three kinds of line end and none on the last line: the kind is settled at
        // each break, not once for the file.
        QTest::newRow("mixed") << QByteArray("O\n[o\x87\r\nC\r?GG>") << full;
        QTest::newRow("no end on last line") << QByteArray("O\r\n[o\x87\r\nC\r\n?GG>") << full;
        QTest::newRow("lines after the fourth") << QByteArray("O\r\n[o\x87\r\nC\r\n?GG>\r\nC\r\nC") << full;
        QTest::newRow("empty") << QByteArray() << QStringList{"", "", "", ""};
        QTest::newRow("one line") << QByteArray("O\r\n") << QStringList{"A", "", "", ""};
        QTest::newRow("one line, no end") << QByteArray("O") << QStringList{"A", "", "", ""};
        QTest::newRow("two lines") << QByteArray("O\r\n[o\x87") << QStringList{"A", "May", "", ""};
        // An empty line still takes its place, so the month is "" and "C" stays the day instead of
        // moving up.
        QTest::newRow("empty lines between") << QByteArray("O\n\nC\n") << QStringList{"A", "", "5", ""};
        QTest::newRow("empty CR LF lines") << QByteArray("\r\n\r\nC\r\n") << QStringList{"", "", "5", ""};
        // Only CR followed by LF is one end. Here LF closes the name, CR closes an empty month,
        // and "C" is the third line.
        QTest::newRow("LF CR is two ends") << QByteArray("O\n\rC") << QStringList{"A", "", "5", ""};
        QTest::newRow("only line ends") << QByteArray("\r\n\r\n\r\n\r\n") << QStringList{"", "", "", ""};
        // Bytes under 14 have no code to go back to and are dropped: 1, 5 and 9 vanish around 'O',
        // and 11 before '['.
        QTest::newRow("bytes below the shift")
            << QByteArray("\x01O\x05\t\r\n\x0B[o\x87\r\n") << QStringList{"A", "May", "", ""};
        // Unscrambled text is shifted down like the rest: 'A' 65 - 14 = 51 '3', 'n' 110 - 14 = 96
        // '`'.
        QTest::newRow("plain text") << QByteArray("Ann\r\nJune\r\n") << QStringList{"3``", "<g`W", "", ""};
    }
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(Decode(bytes), lines);
    }

    void oversizedLine() {
        // 32767 bytes is the longest line that is kept; one byte more and the line reads as "".
        const QByteArray longest(32767, 'O');
        const QByteArray tooLong(32768, 'O');
        QCOMPARE(Decode(tooLong + "\r\n[o\x87\r\nC\r\n?GG>\r\n"), (QStringList{"", "May", "5", "1990"}));
        // The length rule holds for a last line without a line end too.
        QCOMPARE(Decode("O\r\n" + tooLong), (QStringList{"A", "", "", ""}));
        const QStringList decoded = Decode(longest + "\n[o\x87");
        QCOMPARE(decoded[0], QString(32767, QLatin1Char('A')));
        QCOMPARE(decoded[1], QStringLiteral("May"));
    }

    // An over-long line reads as "" and the rest of it is skipped; the lines after it still count.
    void longLineKeepsTheOthers_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        const QByteArray rest = "\r\n[o\x87\r\nC\r\n?GG>\r\n";
        // The outer QByteArray fixes the cell's type: QTest insists that it match the column's,
        // and + may yield a string builder, depending on build settings.
        QTest::newRow("131,070-byte name")
            << QByteArray(QByteArray(131070, 'O') + rest) << QStringList{"", "May", "5", "1990"};
        QTest::newRow("200,000-byte name")
            << QByteArray(QByteArray(200000, 'O') + rest) << QStringList{"", "May", "5", "1990"};
        QTest::newRow("ended by LF") << QByteArray(QByteArray(140000, 'O') + "\n[o\x87\nC\n?GG>")
                                     << QStringList{"", "May", "5", "1990"};
        QTest::newRow("ended by a lone CR") << QByteArray(QByteArray(140000, 'O') + "\r[o\x87\rC\r?GG>")
                                            << QStringList{"", "May", "5", "1990"};
        QTest::newRow("long month") << QByteArray("O\r\n" + QByteArray(150000, '[') + "\r\nC\r\n?GG>\r\n")
                                    << QStringList{"A", "", "5", "1990"};
        // Each skipped line still uses up one of the four places, so the "C" on the fifth line is
        // not taken as the name.
        QTest::newRow("every line long")
            << QByteArray((QByteArray(40000, 'O') + "\r\n").repeated(4) + "C\r\n")
            << QStringList{"", "", "", ""};
    }
    void longLineKeepsTheOthers() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(Decode(bytes), lines);
    }

    // Nothing past the first 8 MiB of a file is looked at, however its lines fall.
    void readLimit() {
        // The sizes below are worked out from this limit, so a changed constant fails here first.
        QCOMPARE(kReadingFileReadLimit, std::size_t(8 * 1024 * 1024));
        const int limit = 8 * 1024 * 1024;
        // The month ends on the last byte looked at; the day and year lie beyond.
        const QByteArray name(limit - 7, 'O');
        // (limit - 7) + 2 for CR LF + 3 for the month + 2 for its CR LF = limit, so "C" is the
        // first byte not looked at.
        QCOMPARE(Decode(name + "\r\n[o\x87\r\nC\r\n?GG>\r\n"), (QStringList{"", "May", "", ""}));
        // The month's line end lies beyond: the month is read as far as the limit.
        QCOMPARE(Decode(name + "\r\n[o\x87"), (QStringList{"", "May", "", ""}));
        // (limit - 4) + 2 leaves room for two bytes, '[' and 'o', hence "Ma"; the 0x87 for 'y'
        // falls outside.
        QCOMPARE(Decode(QByteArray(limit - 4, 'O') + "\r\n[o\x87"), (QStringList{"", "Ma", "", ""}));

        const QByteArray endless(3 * limit, 'O');
        QCOMPARE(Decode(endless), (QStringList{"", "", "", ""}));
        // Four lines of the greatest length all survive, and "junk" after the fourth is ignored.
        const QByteArray fourLongest = (QByteArray(32767, 'O') + "\r\n").repeated(4);
        QCOMPARE(Decode(fourLongest + "junk"), QStringList(4, QString(32767, QLatin1Char('A'))));
    }

    // Fed in pieces of any size, as a file is read, the decoder gives what the whole file gives.
    void piecesGiveTheWhole() {
        // A fixed seed makes the engine give the same sequence on every run, so a failing split
        // can be repeated.
        std::mt19937 random(20240612u);
        const QByteArray samples[] = {
            "O\r\n[o\x87\r\nC\r\n?GG>\r\n",
            "O\r[o\x87\rC\r?GG>\r",
            "\r\n\r\nC\r\n",
            "O\n\rC",
            QByteArray(QByteArray(70000, 'O') + "\r\n[o\x87\r\nC\r\n?GG>\r\n"),
            QByteArray("O\r\n" + QByteArray(32767, '[') + "\r\nC\r\n?GG>"),
        };
        for (const QByteArray& bytes : samples) {
            for (int round = 0; round < 40; ++round) {
                ReadingFileDecoder decoder;
                qsizetype at = 0;
                // The decoder may have enough before the bytes run out, so both conditions can end
                // the loop.
                while (at < bytes.size() && decoder.wantsMore()) {
                    // Mostly tiny pieces, so CR and LF often fall on either side of a boundary.
                    const qsizetype piece =
                        random() % 4 == 0 ? qsizetype(random() % 50000) + 1 : qsizetype(random() % 3) + 1;
                    // The last piece is cut to what is left; `at` may then step past the end,
                    // which simply stops the loop.
                    decoder.feed(std::string_view(bytes.constData() + at,
                                                  std::size_t(std::min(piece, bytes.size() - at))));
                    at += piece;
                }
                // No closing call is made before lines(), so a last line without a line end, as in
                // "O\n\rC", must already be there.
                QCOMPARE(ToList(decoder.lines()), Decode(bytes));
            }
        }
    }

    // Arbitrary bytes: every line decodes as the unscrambled bytes between the line ends.
    void randomBytes() {
        std::mt19937 random(20240611u);
        for (int round = 0; round < 300; ++round) {
            // At most 199 bytes, so the length limit never comes into play and the simple model
            // below is enough.
            const int size = int(random() % 200);
            QByteArray bytes;
            for (int i = 0; i < size; ++i) {
                // Line ends often enough that several lines appear.
                bytes += random() % 8 == 0 ? (random() % 2 ? '\r' : '\n') : char(random() % 256);
            }
            QByteArray normalised = bytes;
            // CR LF has to be folded first; replacing lone CRs first would turn each pair into two
            // line ends.
            normalised.replace("\r\n", "\n").replace('\r', '\n');
            const QList<QByteArray> parts = normalised.split('\n');
            QStringList expected;
            for (int i = 0; i < 4; ++i) {
                QString line;
                // Missing lines count as empty, and parts after the fourth are never looked at.
                for (const char c : i < parts.size() ? parts[i] : QByteArray()) {
                    // char may be signed, so without the cast bytes from 0x80 up would be negative
                    // and be dropped with those under 14.
                    const int code = static_cast<unsigned char>(c) - 14;
                    if (code >= 0) {
                        line += QChar(char16_t(Cp1252ToCodePoint(static_cast<unsigned char>(code))));
                    }
                }
                expected << line;
            }
            QCOMPARE(Decode(bytes), expected);
        }
    }
};

// No application object is created; the tests work on byte arrays in memory. The .moc include is
// needed because a Q_OBJECT class is defined in this .cpp.
QTEST_APPLESS_MAIN(TestReadingFileFormat)
#include "test_reading_file_format.moc"

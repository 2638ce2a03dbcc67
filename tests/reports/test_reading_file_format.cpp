// The bytes of a reading file.
#include <QtTest>

#include <random>

#include "reports/Cp1252.h"
#include "reports/ReadingFileFormat.h"

namespace {

using Lines = std::array<std::string, 4>;

// Takes the decoded lines as UTF-8 and gives exactly four entries, with "" for a line the file
// doesn't have.
QStringList ToList(const Lines& lines) {
    QStringList out;
    for (const std::string& line : lines) {
        out << QString::fromStdString(line);
    }
    return out;
}

// The view is built from a pointer and a size, so a zero byte in the data doesn't end it early, as
// it would with a C string.
QStringList Decode(const QByteArray& bytes) {
    return ToList(DecodeReadingFile(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                    Windows1252CodePage()));
}

// Linux's code page, named here so the Windows build holds the same rule.
EncodedReadingFile Encode(const QByteArray& name, const std::string& month, int day, int year) {
    // The name is given as UTF-8 bytes, whatever form its line takes in the file.
    return EncodeReadingFile(name.toStdString(), month, day, year, Windows1252CodePage());
}

// The scrambled line of a name with the month, day and year lines of 5 June 1990.
QByteArray WithJune1990(const QByteArray& nameLine) {
    // nameLine must already be scrambled and have no line end. Each byte is the character's code
    // plus 14: 'J' is 4A and becomes 58, '5' is 35 and becomes 43. fromHex skips the spaces.
    return nameLine + "\r\n" + QByteArray::fromHex("58 83 7C 73 0D0A 43 0D0A 3F 47 47 3E 0D0A");
}

} // namespace

// Lets the enum be a column type in refused_data. The macro has to stand at global scope, which is
// why it follows the unnamed namespace.
Q_DECLARE_METATYPE(ReadingFileRefusal)

class TestReadingFileFormat : public QObject {
    Q_OBJECT

private slots:
    void exactBytes() {
        const std::string bytes = Encode("A", "May", 5, 1990).bytes;
        // 'A'+14, "May"+14 ('y' + 14 = 0x87), '5'+14, "1990"+14, each line ended by CR LF.
        QCOMPARE(QByteArray::fromStdString(bytes), QByteArray("O\r\n[o\x87\r\nC\r\n?GG>\r\n"));
    }

    void fourLinesEightLineBreakBytes() {
        const QByteArray bytes = QByteArray::fromStdString(Encode("Ann Lee", "June", 5, 1990).bytes);
        // Equal counts of CR, LF and CR LF mean that each one belongs to a pair. Scrambled text
        // can't add more: its bytes are 14 or higher, while LF is 10 and CR is 13.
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

    // The file an earlier version wrote for the same reading, byte for byte.
    void adaLovelace() {
        // The two-digit day shows that numbers are written as text, digit by digit: "10" becomes
        // 3F 3E.
        const EncodedReadingFile file = Encode("Ada Lovelace", "December", 10, 1915);
        QCOMPARE(file.refusal, ReadingFileRefusal::None);
        QCOMPARE(QByteArray::fromStdString(file.bytes),
                 QByteArray::fromHex("4F 72 6F 2E 5A 7D 84 73 7A 6F 71 73 0D0A"
                                     "52 73 71 73 7B 70 73 80 0D0A"
                                     "3F 3E 0D0A"
                                     "3F 47 3F 43 0D0A"));
    }

    // Which bytes a name's line holds: Windows-1252 where the scrambler keeps every byte and the bytes are
    // not UTF-8 by chance, UTF-8 otherwise.
    void nameLines_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("line");
        // One byte for the accent: é is E9 in Windows-1252, and E9 + 0E = F7.
        QTest::newRow("e acute") << QByteArray("José") << QByteArray::fromHex("58 7D 81 F7");
        // 241 + 14 = 255, the most a byte can hold.
        QTest::newRow("n tilde, 241, the highest code kept")
            << QByteArray("Muñoz") << QByteArray::fromHex("5B 83 FF 7D 88");
        QTest::newRow("euro sign") << QByteArray("€") << QByteArray::fromHex("8E");
        // In Windows-1252 this is 242, and 242 + 14 = 256 no longer fits a byte. Its UTF-8 bytes
        // C3 B2 do fit and become D1 C0.
        QTest::newRow("o grave, 242, goes as UTF-8") << QByteArray("ò") << QByteArray::fromHex("D1 C0");
        // A line has one form throughout. The ü, 252, can't be kept as a single byte, so the other
        // letters go as UTF-8 with it.
        QTest::newRow("u diaeresis: the whole line as UTF-8")
            << QByteArray("Jürgen Müller-López")
            << QByteArray::fromHex("58 D1 CA 80 75 73 7C 2E 5B D1 CA 7A 7A 73 80 3B 5A D1 C1 7E 73 88");
        // The é that took one byte in the first row takes two here, C3 A9 written as D1 B7,
        // because the ÿ and the emoji force the line into UTF-8.
        QTest::newRow("y diaeresis and an emoji") << QByteArray("José\xC3\xBF\xF0\x9F\x98\x80")
                                                  << QByteArray::fromHex("58 7D 81 D1 B7 D1 CD FE AD A6 8E");
        QTest::newRow("Polish") << QByteArray("Łukasz Żółć")
                                << QByteArray::fromHex("D3 8F 83 79 6F 81 88 2E D3 C9 D1 C1 D3 90 D2 95");
        QTest::newRow("Chinese") << QByteArray("李小龍") << QByteArray::fromHex("F4 AB 9C F3 BE 9D F7 CC 9B");
        // "Ã©" in Windows-1252 is the UTF-8 of "é": it goes as UTF-8, or it would read back as "é".
        QTest::newRow("Windows-1252 bytes that are UTF-8")
            << QByteArray("Ã©") << QByteArray::fromHex("D1 91 D0 B7");
        // The bytes C3 41 begin like a two-byte character but lack its second half. They can't be
        // taken for UTF-8, so the shorter form is kept.
        QTest::newRow("Windows-1252 bytes that are not UTF-8")
            << QByteArray("ÃA") << QByteArray::fromHex("D1 4F");
        // The first byte of its UTF-8 form is F1, 241, which becomes FF. From U+80000 on that byte
        // is F2 or higher and has no room for the shift; refused_data starts there.
        QTest::newRow("U+7FFFF, the highest character kept")
            << QByteArray("\xF1\xBF\xBF\xBF") << QByteArray::fromHex("FF CD CD CD");
    }
    void nameLines() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, line);
        const EncodedReadingFile file = Encode(name, "June", 5, 1990);
        QCOMPARE(file.refusal, ReadingFileRefusal::None);
        QCOMPARE(QByteArray::fromStdString(file.bytes), WithJune1990(line));
        // Reads the bytes back as well, so that the form chosen for writing is also the one
        // recognised when reading.
        QCOMPARE(QString::fromStdString(DecodeReadingFile(file.bytes, Windows1252CodePage())[0]),
                 QString::fromUtf8(name));
    }

    // Texts that cannot be written whole: nothing is written, and what stands in the way is told.
    void refused_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<ReadingFileRefusal>("refusal");
        QTest::addColumn<uint>("character");
        // The flag character itself starts with F0 and would fit. The first tag, U+E0067, starts
        // with F3, 243, and is the one reported, although more follow.
        QTest::newRow("flag of Scotland: tag characters")
            << QByteArray("Ann \xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xB3"
                          "\xF3\xA0\x81\xA3\xF3\xA0\x81\xB4\xF3\xA0\x81\xBF")
            << ReadingFileRefusal::CharacterNotKept << 0xE0067u;
        QTest::newRow("U+80000, the lowest character not kept")
            << QByteArray("a\xF2\x80\x80\x80") << ReadingFileRefusal::CharacterNotKept << 0x80000u;
        QTest::newRow("variation selector supplement")
            << QByteArray("\xE8\xBE\xBB\xF3\xA0\x84\x80") << ReadingFileRefusal::CharacterNotKept << 0xE0100u;
        QTest::newRow("private use plane 16")
            << QByteArray("\xF4\x8F\xBF\xBD") << ReadingFileRefusal::CharacterNotKept << 0x10FFFDu;
        // Input that isn't UTF-8 has no character to name, so U+FFFD, the replacement character,
        // is reported.
        QTest::newRow("not UTF-8") << QByteArray("Ann\xFF") << ReadingFileRefusal::CharacterNotKept
                                   << 0xFFFDu;
        // One byte more than a line may hold. The 0 in the last column is only a filler: refused
        // compares the character for CharacterNotKept alone.
        QTest::newRow("32,768 letters") << QByteArray(32768, 'a') << ReadingFileRefusal::TooLong << 0u;
        // Windows-1252 would take 16,384 bytes, but not u diaeresis; UTF-8 takes 32,768.
        QTest::newRow("16,384 u diaeresis")
            << QByteArray("ü").repeated(16384) << ReadingFileRefusal::TooLong << 0u;
        QTest::newRow("a megabyte") << QByteArray(1 << 20, 'a') << ReadingFileRefusal::TooLong << 0u;
    }
    void refused() {
        QFETCH(QByteArray, name);
        QFETCH(ReadingFileRefusal, refusal);
        QFETCH(uint, character);
        const EncodedReadingFile file = Encode(name, "June", 5, 1990);
        QCOMPARE(file.refusal, refusal);
        // A refusal leaves no bytes at all, not even the month, day and year lines, which could
        // have been written.
        QVERIFY(file.bytes.empty());
        if (refusal == ReadingFileRefusal::CharacterNotKept)
            QCOMPARE(uint(file.character), character);
    }

    // At the scrambler's limit of 32,767 bytes a line still goes whole, in either form.
    void longestLines() {
        const EncodedReadingFile letters = Encode(QByteArray(32767, 'a'), "June", 5, 1990);
        QCOMPARE(QByteArray::fromStdString(letters.bytes), WithJune1990(QByteArray(32767, 'o')));
        // The limit counts the bytes written, not those passed in: 32,767 é are 65,534 bytes of
        // UTF-8 but take one byte each in the file.
        const EncodedReadingFile accents = Encode(QByteArray("é").repeated(32767), "June", 5, 1990);
        QCOMPARE(QByteArray::fromStdString(accents.bytes), WithJune1990(QByteArray(32767, '\xF7')));
        // 16,383 times two bytes plus one for the 'a' is 32,767, the longest line possible in
        // UTF-8 form.
        const EncodedReadingFile utf8 = Encode(QByteArray("ü").repeated(16383) + "a", "June", 5, 1990);
        QCOMPARE(QByteArray::fromStdString(utf8.bytes),
                 WithJune1990(QByteArray::fromHex("D1 CA").repeated(16383) + "o"));
    }

    void roundTrip_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::newRow("June 1990") << QByteArray("Ann Lee") << QByteArray("June") << 5 << 1990;
        QTest::newRow("first day") << QByteArray("Bo") << QByteArray("January") << 1 << 1900;
        QTest::newRow("last day") << QByteArray("Zed") << QByteArray("December") << 31 << 2050;
        // The 'e' after the é is written as \x65 because a hex escape takes in every hex digit
        // that follows: "\xA9e" would be read as one escape that is too large for a char.
        QTest::newRow("accents") << QByteArray("Ren\xC3\xA9\x65 \xC3\x85sa") << QByteArray("March") << 21
                                 << 1975;
        // An empty name still gets its line end, so the month stays on the second line.
        QTest::newRow("empty name") << QByteArray("") << QByteArray("May") << 9 << 2000;
    }
    void roundTrip() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, month);
        QFETCH(int, day);
        QFETCH(int, year);
        const std::string bytes = Encode(name, month.toStdString(), day, year).bytes;
        const QStringList expected = {QString::fromUtf8(name), QString::fromUtf8(month), QString::number(day),
                                      QString::number(year)};
        // Decodes without naming a code page, unlike the Decode helper, so this call is covered
        // too.
        QCOMPARE(ToList(DecodeReadingFile(bytes)), expected);
    }

    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        const QStringList full = {"A", "May", "5", "1990"};
        QTest::newRow("CR LF") << QByteArray("O\r\n[o\x87\r\nC\r\n?GG>\r\n") << full;
        QTest::newRow("LF") << QByteArray("O\n[o\x87\nC\n?GG>\n") << full;
        QTest::newRow("lone CR") << QByteArray("O\r[o\x87\rC\r?GG>\r") << full;
        // Each line end is recognised by itself; a file need not keep to one kind.
        QTest::newRow("mixed") << QByteArray("O\n[o\x87\r\nC\r?GG>") << full;
        QTest::newRow("no end on last line") << QByteArray("O\r\n[o\x87\r\nC\r\n?GG>") << full;
        // Reading stops after four lines, so the fifth and the sixth change nothing.
        QTest::newRow("lines after the fourth") << QByteArray("O\r\n[o\x87\r\nC\r\n?GG>\r\nC\r\nC") << full;
        QTest::newRow("empty") << QByteArray() << QStringList{"", "", "", ""};
        QTest::newRow("one line") << QByteArray("O\r\n") << QStringList{"A", "", "", ""};
        QTest::newRow("one line, no end") << QByteArray("O") << QStringList{"A", "", "", ""};
        QTest::newRow("two lines") << QByteArray("O\r\n[o\x87") << QStringList{"A", "May", "", ""};
        // An empty line keeps its place: "C" is the third line and gives the day, not the month.
        QTest::newRow("empty lines between") << QByteArray("O\n\nC\n") << QStringList{"A", "", "5", ""};
        QTest::newRow("empty CR LF lines") << QByteArray("\r\n\r\nC\r\n") << QStringList{"", "", "5", ""};
        // Only CR followed by LF makes one line end. The other way round there is an empty line
        // between them.
        QTest::newRow("LF CR is two ends") << QByteArray("O\n\rC") << QStringList{"A", "", "5", ""};
        QTest::newRow("only line ends") << QByteArray("\r\n\r\n\r\n\r\n") << QStringList{"", "", "", ""};
        // A byte below 14 can't come from the shift and is dropped without a trace: 1, 5, 9 and 11
        // vanish while the 'O' among them still gives "A".
        QTest::newRow("bytes below the shift")
            << QByteArray("\x01O\x05\t\r\n\x0B[o\x87\r\n") << QStringList{"A", "May", "", ""};
        // Text that was never scrambled is shifted back all the same: 'A' is 41 and becomes 33,
        // which is '3'. Nothing tells the reader that the file is of another kind.
        QTest::newRow("plain text") << QByteArray("Ann\r\nJune\r\n") << QStringList{"3``", "<g`W", "", ""};
        // Files of earlier versions: one byte per Windows-1252 character, letters they could not keep gone.
        QTest::newRow("earlier version's accents")
            << QByteArray::fromHex(
                   "68 7D F9 2E D3 81 73 0D0A 5B 6F 80 71 76 0D0A 40 3F 0D0A 3F 47 45 43 0D0A")
            << QStringList{"Zoë Åse", "March", "21", "1975"};
        QTest::newRow("earlier version's lost letters")
            << QByteArray::fromHex("5B 7A 7A 73 80 0D0A") << QStringList{"Mller", "", "", ""};
        // A line is UTF-8 only when its unscrambled bytes are well-formed UTF-8 beyond ASCII.
        QTest::newRow("UTF-8") << QByteArray::fromHex("58 D1 CA 80 75 73 7C 0D0A")
                               << QStringList{"Jürgen", "", "", ""};
        QTest::newRow("UTF-8, four bytes")
            << QByteArray::fromHex("FE AD A6 8E") << QStringList{"\xF0\x9F\x98\x80", "", "", ""};
        // D3 unscrambles to C5, which in UTF-8 would start a two-byte character. Nothing follows
        // it, so the line is read as Windows-1252, where C5 is Å.
        QTest::newRow("lead byte alone") << QByteArray::fromHex("D3") << QStringList{"Å", "", "", ""};
        QTest::newRow("lead byte before a letter")
            << QByteArray::fromHex("D3 4F") << QStringList{"ÅA", "", "", ""};
        QTest::newRow("continuation byte alone") << QByteArray::fromHex("8E") << QStringList{"€", "", "", ""};
        // E6 9D is the start of a three-byte character, and the line end cuts it off; the next
        // line's byte isn't drawn in to complete it. Windows-1252 has no character at 9D, which
        // comes out as U+009D.
        QTest::newRow("cut at the line end")
            << QByteArray::fromHex("F4 AB 0D0A 5B") << QStringList{"æ\xC2\x9D", "M", "", ""};
        // C0 AF would be '/' spelled in two bytes where one is enough. UTF-8 forbids that, so the
        // line is read as Windows-1252.
        QTest::newRow("overlong slash") << QByteArray::fromHex("CE BD") << QStringList{"À¯", "", "", ""};
        // ED A0 80 would be U+D800, half of a surrogate pair, which UTF-8 doesn't allow. Read as
        // Windows-1252 it is í, a no-break space and €.
        QTest::newRow("surrogate") << QByteArray::fromHex("FB AE 8E")
                                   << QStringList{"í\xC2\xA0€", "", "", ""};
        // C3 BC alone would be ü, but the lone C5 after it spoils the line as a whole, and all
        // three bytes are read as Windows-1252.
        QTest::newRow("well-formed, then broken")
            << QByteArray::fromHex("D1 CA D3") << QStringList{"Ã¼Å", "", "", ""};
        // The first line falls back to Windows-1252 without affecting the second, which is UTF-8.
        QTest::newRow("each line by itself")
            << QByteArray::fromHex("D3 0D0A D1 CA") << QStringList{"Å", "ü", "", ""};
    }
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(Decode(bytes), lines);
    }

    void oversizedLine() {
        const QByteArray longest(32767, 'O');
        const QByteArray tooLong(32768, 'O');
        QCOMPARE(Decode(tooLong + "\r\n[o\x87\r\nC\r\n?GG>\r\n"), (QStringList{"", "May", "5", "1990"}));
        // The line is too long and ends with the file instead of a line end; it still reads as ""
        // and not as its first 32,767 bytes.
        QCOMPARE(Decode("O\r\n" + tooLong), (QStringList{"A", "", "", ""}));
        const QStringList decoded = Decode(longest + "\n[o\x87");
        QCOMPARE(decoded[0], QString(32767, QLatin1Char('A')));
        QCOMPARE(decoded[1], QStringLiteral("May"));
    }

    // An over-long line reads as "" and the rest of it is skipped; the lines after it still count.
    void longLineKeepsTheOthers_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // Starts with a line end, so it closes the long name before it and brings the other three
        // lines.
        const QByteArray rest = "\r\n[o\x87\r\nC\r\n?GG>\r\n";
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
        // Over-long lines count towards the four, so the "C" on the fifth line isn't taken for a
        // day.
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
        QCOMPARE(kReadingFileReadLimit, std::size_t(8 * 1024 * 1024));
        const int limit = 8 * 1024 * 1024;
        // The month ends on the last byte looked at; the day and year lie beyond.
        const QByteArray name(limit - 7, 'O');
        // The sum: 8,388,601 bytes of name, 2 of line end, 3 of month and 2 of line end make
        // 8,388,608, the limit itself.
        QCOMPARE(Decode(name + "\r\n[o\x87\r\nC\r\n?GG>\r\n"), (QStringList{"", "May", "", ""}));
        // The month's line end lies beyond: the month is read as far as the limit.
        QCOMPARE(Decode(name + "\r\n[o\x87"), (QStringList{"", "May", "", ""}));
        // Name and line end leave two bytes below the limit, so only '[' and 'o' of the month are
        // read, which gives "Ma".
        QCOMPARE(Decode(QByteArray(limit - 4, 'O') + "\r\n[o\x87"), (QStringList{"", "Ma", "", ""}));

        const QByteArray endless(3 * limit, 'O');
        QCOMPARE(Decode(endless), (QStringList{"", "", "", ""}));
        // Four lines of the greatest length lie far below the limit and come back whole; the text
        // after them is a fifth line and is ignored.
        const QByteArray fourLongest = (QByteArray(32767, 'O') + "\r\n").repeated(4);
        QCOMPARE(Decode(fourLongest + "junk"), QStringList(4, QString(32767, QLatin1Char('A'))));
    }

    // Fed in pieces of any size, as a file is read, the decoder gives what the whole file gives.
    void piecesGiveTheWhole() {
        // A fixed seed gives the same pieces in every run, so a failure can be repeated. The
        // numbers are taken with % and not through a distribution, whose results may differ
        // between libraries.
        std::mt19937 random(20240612u);
        // Covers the kinds of line end, an empty line, a line far over the limit, one exactly at
        // it, and a last line without an end.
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
                // A decoder carries its state from piece to piece, so each round needs a fresh
                // one.
                ReadingFileDecoder decoder(Windows1252CodePage());
                qsizetype at = 0;
                while (at < bytes.size() && decoder.wantsMore()) {
                    // Mostly tiny pieces, so CR and LF often fall on either side of a boundary.
                    const qsizetype piece =
                        random() % 4 == 0 ? qsizetype(random() % 50000) + 1 : qsizetype(random() % 3) + 1;
                    // The last piece is cut to what is left. The position may then run past the
                    // end, which simply ends the loop.
                    decoder.feed(std::string_view(bytes.constData() + at,
                                                  std::size_t(std::min(piece, bytes.size() - at))));
                    at += piece;
                }
                // lines() is asked for straight after the last piece, with no closing call, so it
                // must include a last line that has no line end.
                QCOMPARE(ToList(decoder.lines()), Decode(bytes));
            }
        }
    }

    // Arbitrary bytes: every line decodes as the unscrambled bytes between the line ends, as UTF-8 where
    // they are UTF-8 beyond ASCII.
    void randomBytes() {
        // The expected lines are worked out here by other means, with Qt's split and UTF-8
        // decoder, so a mistake in the decoder isn't repeated in the expectation.
        std::mt19937 random(20240611u);
        for (int round = 0; round < 300; ++round) {
            const int size = int(random() % 200);
            QByteArray bytes;
            for (int i = 0; i < size; ++i) {
                // Line ends often enough that several lines appear.
                bytes += random() % 8 == 0 ? (random() % 2 ? '\r' : '\n') : char(random() % 256);
            }
            QByteArray normalised = bytes;
            // The pairs must go first. If each CR were replaced before them, a CR LF would turn
            // into two line ends.
            normalised.replace("\r\n", "\n").replace('\r', '\n');
            const QList<QByteArray> parts = normalised.split('\n');
            QStringList expected;
            for (int i = 0; i < 4; ++i) {
                QByteArray plain;
                // A line the data doesn't reach counts as empty, and parts after the fourth are
                // left out.
                for (const char c : i < parts.size() ? parts[i] : QByteArray()) {
                    // The cast matters where char is signed: the byte F7 would otherwise be
                    // negative and be dropped instead of giving E9.
                    const int code = static_cast<unsigned char>(c) - 14;
                    if (code >= 0) {
                        plain += char(code);
                    }
                }
                // Stateless, so a character cut off at the end of the line counts as an error and
                // isn't held back for more input.
                QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
                const QString asUtf8 = utf8.decode(plain);
                QString line;
                // Characters beyond ASCII take fewer UTF-16 units than UTF-8 bytes: é goes from 2
                // to 1, an emoji from 4 to 2. Equal sizes therefore mean plain ASCII, which reads
                // the same through the other branch.
                if (!utf8.hasError() && asUtf8.size() < plain.size()) {
                    line = asUtf8;
                } else {
                    for (const char c : plain) {
                        line += QChar(char16_t(Cp1252ToCodePoint(static_cast<unsigned char>(c))));
                    }
                }
                expected << line;
            }
            QCOMPARE(Decode(bytes), expected);
        }
    }
};

// No application object is created: these tests work on bytes and strings and need neither widgets
// nor an event loop.
QTEST_APPLESS_MAIN(TestReadingFileFormat)
#include "test_reading_file_format.moc"

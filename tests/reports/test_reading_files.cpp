// Reading files: what Save writes, what Open reads back, and files of every shape.
#include "FakeDesktop.h"

#include "core/Reading.h"
#include "reports/ReadingFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// Builds the input for the saving tests. Day and year are narrowed to 16 bits to match the fields
// of Reading, so callers pass values that fit, such as 5 and 1990.
Reading reading(const std::string& name, int day, const std::string& month, int year) {
    Reading r;
    r.Name = name;
    r.Day = static_cast<std::int16_t>(day);
    r.Month = month;
    r.Year = static_cast<std::int16_t>(year);
    // The sign is the same for each reading, whatever its date. The expected bytes in
    // savedFileImage have no line for it, so it must not reach the file.
    r.StarSign = "Gemini";
    return r;
}

// A file that cannot be opened gives an empty array, just as an empty file does. A test that must
// tell the two apart asks QFile::exists as well.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces the whole content of the file. The QFile closes when the helper returns, so the bytes
// are on hand for the code under test. A failed check returns from this helper alone: the test is
// marked as failed, but its body runs on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file line worked out by hand: each Windows-1252 code (Latin-1 for these texts) moved up by 14.
QByteArray scrambled(const QString& text) {
    QByteArray line;
    // Works out the expected bytes apart from the code under test, so that both cannot share one
    // mistake. 'A' is 65 and becomes 79, the letter 'O'.
    for (const char byte : text.toLatin1())
        line += static_cast<char>(static_cast<unsigned char>(byte) + 14);
    return line;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared here. A slot ending in _data
// fills the table for the slot of the same name, which then runs once for each row. Saving and
// opening meet only through files in a temporary folder, and FakeDesktop stands in for dialogs and
// message boxes, recording what was shown.
class TestReadingFiles : public QObject {
    Q_OBJECT
private slots:
    // Not a test: Qt Test calls it before each test function and before each row of a table, so no
    // row sees files left by another.
    void init();
    void savedFileImage();
    void roundTrip_data();
    void roundTrip();
    void namesComeBack_data();
    void namesComeBack();
    void fileBytes_data();
    void fileBytes();
    void earlierVersionsFile();
    void nameThatCannotBeKept_data();
    void nameThatCannotBeKept();
    void saveOverwrites();
    void failedSaveSaysSo_data();
    void failedSaveSaysSo();
    void cancelDoesNothing();
    void fileNameCheck_data();
    void fileNameCheck();
    void fileShapes_data();
    void fileShapes();
#ifdef Q_OS_WIN
    void heldByAnotherProgram_data();
    void heldByAnotherProgram();
#endif

private:
    // Holds the folder of the current row. The folder and all in it are deleted when init puts a
    // new one here or when the test object goes.
    std::unique_ptr<QTemporaryDir> dir_;
    // Only joins the names and creates nothing, so it also serves for files that must not exist.
    // It needs the folder that init has made.
    QString path(const QString& name) const {
        return dir_->filePath(name);
    }
};

void TestReadingFiles::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// Holds the whole outcome of one plain save: the dialog shown, the lack of any message, and the
// exact bytes on the disk.
void TestReadingFiles::savedFileImage() {
    FakeDesktop desktop;
    // The name queued here is the user's answer to the next file dialog.
    desktop.fileNames << path("june.zod");
    SaveReading(reading("Mara Quill", 5, "June", 1990), desktop, nullptr);

    QCOMPARE(desktop.dialogs.size(), 1);
    QVERIFY(desktop.dialogs[0].save);
    QCOMPARE(desktop.dialogs[0].title, QStringLiteral("Save Your Zodiac Signs Result ...."));
    QCOMPARE(desktop.dialogs[0].filter, QStringLiteral("Rich Text Format (*.zod)"));
    QCOMPARE(desktop.dialogs[0].defaultSuffix, QStringLiteral("zod"));
    QVERIFY(desktop.messages.isEmpty());

    const QByteArray bytes = readAll(path("june.zod"));
    // Equal counts of CR and LF, with the comparison below, show that each of the four lines ends
    // in one CR LF pair. A second translation of line ends would raise the CR count.
    QCOMPARE(bytes.count('\r'), 4);
    QCOMPARE(bytes.count('\n'), 4);
    QVERIFY(bytes.endsWith("\r\n"));
    // The order in the file is name, month, day, year, with the month ahead of the day. Line ends
    // are not moved up by 14, so they are joined in after scrambling.
    const QList<QByteArray> expected = {scrambled("Mara Quill"), scrambled("June"), scrambled("5"),
                                        scrambled("1990")};
    QCOMPARE(bytes, expected.join("\r\n") + "\r\n");
    QVERIFY(!bytes.contains("Mara"));
    QVERIFY(!bytes.contains("June"));
    QVERIFY(!bytes.contains("1990"));
}

void TestReadingFiles::roundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("year");
    // What must come back is a column of its own, apart from what went in, though the two agree in
    // each of these rows.
    QTest::addColumn<QString>("nameBack");
    QTest::newRow("5 June 1990") << "Mara Quill" << 5 << "June" << 1990 << "Mara Quill";
    // The ñ is code 241, the highest that can still be moved: 241 + 14 = 255. This name therefore
    // sits right at the edge of what fits in Windows-1252.
    QTest::newRow("accented name") << QString::fromUtf8("José Ñuñez-Åberg") << 1 << "January" << 1900
                                   << QString::fromUtf8("José Ñuñez-Åberg");
    // Codes above 241 cannot be moved up by 14 in Windows-1252: such a name goes as UTF-8.
    QTest::newRow("letters above 241")
        << QString::fromUtf8("Müller ÿ") << 2 << "May" << 1960 << QString::fromUtf8("Müller ÿ");
    // Text that looks like an address must come back as plain characters. The slashes and colons
    // have no meaning in the file.
    QTest::newRow("name carrying a url")
        << "file:///bin/sh http://x.example" << 31 << "December" << 2050 << "file:///bin/sh http://x.example";
    // An empty name still takes up its line. Were that line left out, March would move up into the
    // place of the name.
    QTest::newRow("empty name") << "" << 12 << "March" << 1975 << "";
}

void TestReadingFiles::roundTrip() {
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(int, year);
    QFETCH(QString, nameBack);
    {
        // The saver lives only in this block, so nothing it remembers can help the opening below.
        FakeDesktop saver;
        saver.fileNames << path("round.zod");
        SaveReading(reading(name.toStdString(), day, month.toStdString(), year), saver, nullptr);
        QVERIFY(saver.messages.isEmpty());
    }
    FakeDesktop opener; // a fresh start: nothing but the file is shared
    opener.fileNames << path("round.zod");
    const std::optional<StoredInput> input = OpenReading(opener, nullptr);
    QVERIFY(input.has_value());
    QCOMPARE(opener.dialogs.size(), 1);
    QVERIFY(!opener.dialogs[0].save);
    QCOMPARE(opener.dialogs[0].title, QStringLiteral("Select the source file"));
    QCOMPARE(opener.dialogs[0].filter, QStringLiteral("Kestrav Free Zodiac Signs (*.zod)"));
    QCOMPARE(opener.dialogs[0].defaultSuffix, QStringLiteral("zod"));
    QCOMPARE((*input)[0], nameBack);
    QCOMPARE((*input)[1], month);
    // The four values come back as text in the order of the file lines: 0 is the name, 1 the
    // month, 2 the day and 3 the year. Numbers have no padding, so day 5 is "5".
    QCOMPARE((*input)[2], QString::number(day));
    QCOMPARE((*input)[3], QString::number(year));
    QVERIFY(opener.messages.isEmpty());
}

// Names in many scripts, each saved and opened again exactly.
void TestReadingFiles::namesComeBack_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("German") << QString::fromUtf8("Müller");
    QTest::newRow("Spanish") << QString::fromUtf8("López");
    QTest::newRow("Danish") << QString::fromUtf8("Søren");
    QTest::newRow("Icelandic") << QString::fromUtf8("Þóra");
    QTest::newRow("French") << QString::fromUtf8("Jérôme");
    QTest::newRow("Polish") << QString::fromUtf8("Łukasz Żółć");
    QTest::newRow("Turkish") << QString::fromUtf8("Şükrü Yılmaz");
    QTest::newRow("Greek") << QString::fromUtf8("Αλέξανδρος");
    QTest::newRow("Russian") << QString::fromUtf8("Юлия Петрова");
    QTest::newRow("Hebrew") << QString::fromUtf8("שרה");
    QTest::newRow("Arabic") << QString::fromUtf8("محمد");
    QTest::newRow("Hindi") << QString::fromUtf8("राम");
    QTest::newRow("Chinese") << QString::fromUtf8("李小龍");
    QTest::newRow("Japanese") << QString::fromUtf8("山田太郎");
    QTest::newRow("Korean") << QString::fromUtf8("김민준");
    // The fox is F0 9F A6 8A in UTF-8. Its lead byte is 240 and moves to 254, so characters of
    // four bytes can be kept as long as the lead byte is 241 or less.
    QTest::newRow("emoji") << QString::fromUtf8("Ana 🦊");
    // In Windows-1252 these two characters are the bytes C3 A9, which read as UTF-8 are the single
    // letter é. Written that way, the name would come back changed, so this row guards the choice
    // of encoding.
    QTest::newRow("Windows-1252 that reads as UTF-8") << QString::fromUtf8("Ã©");
}

void TestReadingFiles::namesComeBack() {
    QFETCH(QString, name);
    {
        FakeDesktop saver;
        saver.fileNames << path("name.zod");
        // The date is the same for each row, so a failure points to the name.
        SaveReading(reading(name.toStdString(), 10, "December", 1915), saver, nullptr);
        QVERIFY(saver.messages.isEmpty());
    }
    FakeDesktop opener;
    opener.fileNames << path("name.zod");
    const std::optional<StoredInput> input = OpenReading(opener, nullptr);
    QVERIFY(input.has_value());
    QCOMPARE((*input)[0], name);
    QCOMPARE((*input)[1], QStringLiteral("December"));
    QCOMPARE((*input)[2], QStringLiteral("10"));
    QCOMPARE((*input)[3], QStringLiteral("1915"));
}

// What lands on the disk, byte for byte.
void TestReadingFiles::fileBytes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Starts with the line end that closes the name, so it can be added straight to the bytes of a
    // name. The rest is "June", "5" and "1990" moved up by 14: J is 4A and becomes 58. fromHex
    // skips the spaces.
    const QByteArray june1990 = QByteArray::fromHex("0D0A 58 83 7C 73 0D0A 43 0D0A 3F 47 47 3E 0D0A");
    // Byte-identical to what earlier versions wrote (README's example).
    QTest::newRow("Ada Lovelace, 10 December 1915")
        << "Ada Lovelace"
        << QByteArray::fromHex("4F 72 6F 2E 5A 7D 84 73 7A 6F 71 73 0D0A 52 73 71 73 7B 70 73 80 0D0A"
                               "3F 3E 0D0A 3F 47 3F 43 0D0A");
    // Earlier versions wrote "Jrgen Mller-Lpez": u diaeresis is 252 in Windows-1252, past 241.
    QTest::newRow("Jürgen Müller-López")
        << QString::fromUtf8("Jürgen Müller-López")
        << QByteArray(
               QByteArray::fromHex("58 D1 CA 80 75 73 7C 2E 5B D1 CA 7A 7A 73 80 3B 5A D1 C1 7E 73 88") +
               june1990);
    // Ł has no code in Windows-1252, so the whole name goes as UTF-8 and each of its bytes is
    // moved: Ł is C5 81 and becomes D3 8F.
    QTest::newRow("Łukasz Żółć")
        << QString::fromUtf8("Łukasz Żółć")
        << QByteArray(QByteArray::fromHex("D3 8F 83 79 6F 81 88 2E D3 C9 D1 C1 D3 90 D2 95") + june1990);
    QTest::newRow("李小龍") << QString::fromUtf8("李小龍")
                            << QByteArray(QByteArray::fromHex("F4 AB 9C F3 BE 9D F7 CC 9B") + june1990);
}

void TestReadingFiles::fileBytes() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // The row for this name has its own date, December 10, 1915. The other rows all end in
    // june1990.
    const bool ada = name == QStringLiteral("Ada Lovelace");
    FakeDesktop desktop;
    desktop.fileNames << path("bytes.zod");
    SaveReading(ada ? reading("Ada Lovelace", 10, "December", 1915)
                    : reading(name.toStdString(), 5, "June", 1990),
                desktop, nullptr);
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(readAll(path("bytes.zod")), bytes);
}

// A file as earlier versions wrote it: each Windows-1252 byte moved up by 14, and the letters they could
// not keep missing.
void TestReadingFiles::earlierVersionsFile() {
    // Moved down by 14, the first bytes are 5A 6F EB 20. In UTF-8 an EB must be followed by two
    // continuation bytes and 20 is not one, so this line can only be read as single-byte codes,
    // where EB is ë.
    writeBytes(
        path("earlier.zod"),
        QByteArray::fromHex("68 7D F9 2E D3 81 73 2E 5B 7A 7A 73 80 0D0A 5B 6F 80 71 76 0D0A 40 3F 0D0A"
                            "3F 47 45 43 0D0A"));
    FakeDesktop desktop;
    const std::optional<StoredInput> input = OpenReadingPath(path("earlier.zod"), desktop, nullptr);
    QVERIFY(input.has_value());
    // The ü was lost when the file was written, so the name opens as "Mller". The reader gives
    // back what is there and does not mend it.
    QCOMPARE((*input)[0], QString::fromUtf8("Zoë Åse Mller"));
    QCOMPARE((*input)[1], QStringLiteral("March"));
    QCOMPARE((*input)[2], QStringLiteral("21"));
    QCOMPARE((*input)[3], QStringLiteral("1975"));
}

// Characters above U+7FFFF take a UTF-8 lead byte the scrambler cannot move: the user is told, and no file
// is written or replaced.
void TestReadingFiles::nameThatCannotBeKept_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The %1 takes the code point of the first character that cannot be kept. In the flag of
    // Scotland that is the first tag, U+E0067, as the black flag before it starts with F0 and can
    // be moved.
    const QString notKept = QStringLiteral(
        "The reading was not saved: the name holds a character that a reading file cannot keep (%1). Such "
        "characters are rare; the flag emoji of Scotland, England and Wales are made with some of them. "
        "Please "
        "go back, type the name without that character, and save the reading again.");
    // The black flag, then the tags "gbsct" and the cancel tag.
    QTest::newRow("flag of Scotland")
        << QString::fromUtf8("Iain \xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xB3"
                             "\xF3\xA0\x81\xA3\xF3\xA0\x81\xB4\xF3\xA0\x81\xBF")
        << notKept.arg(QStringLiteral("U+E0067"));
    // The first character starts with E8 and would fit. The selector after it starts with F3,
    // which is 243, and 243 + 14 = 257 is more than a byte holds.
    QTest::newRow("variation selector 17")
        << QString::fromUtf8("\xE8\xBE\xBB\xF3\xA0\x84\x80") << notKept.arg(QStringLiteral("U+E0100"));
    QTest::newRow("private use, plane 15")
        << QString::fromUtf8("Ann\xF3\xB0\x80\x80") << notKept.arg(QStringLiteral("U+F0000"));
    // The lowest code point that fails. Its lead byte is F2, or 242, while U+7FFFF just below it
    // starts with F1, or 241, which still moves to 255.
    QTest::newRow("U+80000") << QString::fromUtf8("\xF2\x80\x80\x80")
                             << notKept.arg(QStringLiteral("U+80000"));
    // Each letter here could be moved without trouble, so the length alone must cause the refusal,
    // and with a message of its own.
    QTest::newRow("40,000 letters") << QString(40000, QLatin1Char('a'))
                                    << QStringLiteral(
                                           "The reading was not saved: the name is too long for a "
                                           "reading file. Please go back, type a shorter name, and "
                                           "save the reading again.");
}

void TestReadingFiles::nameThatCannotBeKept() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    const QByteArray earlier = QByteArray::fromHex("4F 7C 7C 0D0A");
    writeBytes(path("kept.zod"), earlier);
    FakeDesktop desktop;
    // Two answers are queued so that a save which wrongly went on to its dialog would have files
    // to write to, and the checks below would show it.
    desktop.fileNames << path("kept.zod") << path("new.zod");
    SaveReading(reading(name.toStdString(), 5, "June", 1990), desktop, nullptr);

    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, text);
    QCOMPARE(desktop.messages[0].caption, QStringLiteral("Kestrav Financial Astrology"));
    QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);
    QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    // No file to choose for a reading that cannot be written.
    QVERIFY(desktop.dialogs.isEmpty());
    QCOMPARE(readAll(path("kept.zod")), earlier);
    // Needs its own check, because readAll gives the same empty result for a missing file as for
    // an empty one.
    QVERIFY(!QFile::exists(path("new.zod")));
}

void TestReadingFiles::saveOverwrites() {
    // The old file is 500 bytes and the new reading 19, so any tail left behind would show as 'x'.
    // The new bytes cannot hold an 'x' themselves, since that would take a 'j' in the reading.
    writeBytes(path("old.zod"), QByteArray(500, 'x'));
    FakeDesktop desktop;
    desktop.fileNames << path("old.zod");
    SaveReading(reading("Ann", 2, "May", 1960), desktop, nullptr);
    const QByteArray bytes = readAll(path("old.zod"));
    QVERIFY(!bytes.contains('x'));
    QCOMPARE(bytes.count('\n'), 4);
}

void TestReadingFiles::failedSaveSaysSo_data() {
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("write fails") << true;
    QTest::newRow("folder is a file") << false;
}

void TestReadingFiles::failedSaveSaysSo() {
    QFETCH(bool, diskFull);
    const QByteArray old = "earlier reading\r\n";
    writeBytes(path("keep.zod"), old);
    writeBytes(path("plainfile"), "not a folder");
    // The second target lies below a plain file, so the system itself refuses to create it. The
    // first target is a good path, where the failure comes from failWrites.
    const QString target = diskFull ? path("keep.zod") : path("plainfile/new.zod");

    FakeDesktop desktop;
    desktop.failWrites = diskFull;
    desktop.fileNames << target;
    SaveReading(reading("Ann", 2, "May", 1960), desktop, nullptr);

    // What stays on the disk is held in test_fault_save, through the real writer.
    QCOMPARE(desktop.messages.size(), 1);
    // Only the opening of the message is held, so what follows it may differ with the cause.
    QVERIFY(desktop.messages[0].text.startsWith(QStringLiteral("The reading could not be saved.")));
    QCOMPARE(desktop.messages[0].caption, QStringLiteral("Kestrav Financial Astrology"));
    QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);

    // A later save is not hindered.
    desktop.failWrites = false;
    desktop.fileNames << path("keep.zod");
    SaveReading(reading("Ann", 2, "May", 1960), desktop, nullptr);
    // The old content has one line end, so a count of four shows that the later save replaced it,
    // after either kind of failure.
    QCOMPARE(readAll(path("keep.zod")).count('\n'), 4);
}

void TestReadingFiles::cancelDoesNothing() {
    FakeDesktop desktop; // no file names: every dialog is cancelled
    SaveReading(reading("Ann", 2, "May", 1960), desktop, nullptr);
    QVERIFY(!OpenReading(desktop, nullptr).has_value());
    // One dialog for the save and one for the opening: both did ask, and then stopped without a
    // message.
    QCOMPARE(desktop.dialogs.size(), 2);
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void TestReadingFiles::fileNameCheck_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("zod") << "a.zod" << true;
    // Only the last letters of the name count, and no dot is asked for. They must be in lower
    // case, as the next two rows show.
    QTest::newRow("no dot before zod") << "readingxzod" << true;
    QTest::newRow("upper case") << "a.ZOD" << false;
    QTest::newRow("mixed case") << "a.Zod" << false;
    QTest::newRow("other extension") << "a.txt" << false;
    QTest::newRow("zod inside") << "a.zod.txt" << false;
}

void TestReadingFiles::fileNameCheck() {
    QFETCH(QString, fileName);
    QFETCH(bool, accepted);
    // The content is a good reading file in each row, so only the name can decide the outcome.
    writeBytes(path(fileName), scrambled("Ann") + "\r\n");
    FakeDesktop desktop;
    desktop.fileNames << path(fileName);
    const std::optional<StoredInput> input = OpenReading(desktop, nullptr);
    // A refused name gives no value at all. A file with an accepted name that cannot be read gives
    // four empty strings instead, as fileShapes shows.
    QCOMPARE(input.has_value(), accepted);
    if (accepted) {
        QCOMPARE((*input)[0], QStringLiteral("Ann"));
        QVERIFY(desktop.messages.isEmpty());
    } else {
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].text, QStringLiteral("Please Check The File."));
        QCOMPARE(desktop.messages[0].caption, QStringLiteral("Kestrav Financial Astrology"));
        QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);
        QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    }
}

void TestReadingFiles::fileShapes_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected"); // empty list: any four values will do

    const QByteArray ann = scrambled("Ann");
    const QByteArray may = scrambled("May");
    // Four empty strings, which are compared. That is not the same as an empty list, which turns
    // the comparison off.
    const QStringList none = {"", "", "", ""};
    QTest::newRow("empty") << "file" << QByteArray() << none;
    QTest::newRow("one line") << "file" << QByteArray(ann + "\r\n") << QStringList{"Ann", "", "", ""};
    QTest::newRow("no line ends") << "file" << ann << QStringList{"Ann", "", "", ""};
    QTest::newRow("LF only") << "file" << QByteArray(ann + "\n" + may + "\n")
                             << QStringList{"Ann", "May", "", ""};
    // A CR on its own ends a line too, and the last line counts even without a line end.
    QTest::newRow("lone CR") << "file" << QByteArray(ann + "\r" + may) << QStringList{"Ann", "May", "", ""};
    // The lines after the fourth are ignored. They repeat the name, so reading too far and
    // overwriting the first values would not show in the name but would in the month.
    QTest::newRow("six lines") << "file"
                               << QByteArray(ann + "\r\n" + may + "\r\n" + scrambled("9") + "\r\n" +
                                             scrambled("1999") + "\r\n" + ann + "\r\n" + ann + "\r\n")
                               << QStringList{"Ann", "May", "9", "1999"};
    // Bytes 1 and 5 are less than 14 and cannot be moved down. They are dropped, and the name
    // after them stays whole.
    QTest::newRow("bytes below the shift")
        << "file" << QByteArray("\x01\x05" + ann + "\x0d\x0a") << QStringList{"Ann", "", "", ""};
    QTest::newRow("accented name") << "file" << QByteArray(scrambled(QString::fromUtf8("Zoë Åse")) + "\r\n")
                                   << QStringList{QString::fromUtf8("Zoë Åse"), "", "", ""};
    QByteArray random(4096, '\0');
    // Only looks random: the formula gives the same bytes on each run, so a failure can be
    // repeated. As 7919 is odd, each run of 256 bytes holds each value once. The first byte is 13,
    // a CR, and the second 252.
    for (int i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 256);
    // No values are foretold here. The row asks only that opening ends, gives a result and shows
    // no message.
    QTest::newRow("random bytes") << "file" << random << QStringList();
    // A name line too long to read is skipped; the date on the lines after it still counts.
    const QByteArray date = may + "\r\n" + scrambled("9") + "\r\n" + scrambled("1999") + "\r\n";
    QTest::newRow("131,070-byte name") << "file" << QByteArray(QByteArray(131070, 'O') + "\r\n" + date)
                                       << QStringList{"", "May", "9", "1999"};
    QTest::newRow("200,000-byte name") << "file" << QByteArray(QByteArray(200000, 'O') + "\r\n" + date)
                                       << QStringList{"", "May", "9", "1999"};
    // The name alone fills 8,388,608 bytes, so the date starts beyond the part that is read, and
    // all four values stay empty.
    QTest::newRow("date past the first 8 MiB")
        << "file" << QByteArray(QByteArray(8 * 1024 * 1024, 'O') + "\r\n" + date) << none;
    // The file starts with one good line and is then stretched to 104,857,600 bytes, which read as
    // zeros. Those must add nothing to the later values.
    QTest::newRow("100 MB sparse") << "sparse" << QByteArray(ann + "\r\n") << QStringList{"Ann", "", "", ""};
    QTest::newRow("folder") << "folder" << QByteArray() << none;
#ifdef Q_OS_WIN
    // Windows' counterpart of a FIFO: a named pipe whose server never writes (reading it would wait forever).
    QTest::newRow("named pipe") << "pipe" << QByteArray() << none;
#else
    // Opening a FIFO in the plain way waits for a writer, and here none comes. A reader that did
    // not look at the kind of file first could hang the test.
    QTest::newRow("fifo") << "fifo" << QByteArray() << none;
#endif
    QTest::newRow("missing") << "missing" << QByteArray() << none;
}

// Opens the path directly, with no dialog, and expects a value and no message for each shape, even
// where nothing can be read.
void TestReadingFiles::fileShapes() {
    QFETCH(QString, shape);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QString file = path("shape.zod");
#ifdef Q_OS_WIN
    HANDLE pipe = INVALID_HANDLE_VALUE;
    // A failed check returns from the test at once, so the pipe is closed by a guard and not by a
    // last line that might not be reached.
    auto closePipe = qScopeGuard([&] {
        if (pipe != INVALID_HANDLE_VALUE)
            ::CloseHandle(pipe);
    });
#endif
    // The shape "missing" has no branch here: nothing is created, and the path is opened as it is.
    if (shape == "file" || shape == "sparse") {
        writeBytes(file, bytes);
        if (shape == "sparse")
            QVERIFY(QFile::resize(file, 100LL * 1024 * 1024));
    } else if (shape == "folder") {
        QVERIFY(QDir().mkpath(file));
    }
#ifdef Q_OS_WIN
    else if (shape == "pipe") {
        // Pipes live outside the temporary folder in a name space shared by the whole system. The
        // process number keeps two test runs from clashing.
        file = QStringLiteral("\\\\.\\pipe\\kestrav-test-%1.zod").arg(::GetCurrentProcessId());
        pipe = ::CreateNamedPipeW(reinterpret_cast<const wchar_t*>(file.utf16()), PIPE_ACCESS_DUPLEX,
                                  PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
        QVERIFY(pipe != INVALID_HANDLE_VALUE);
    }
#else
    else if (shape == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    }
#endif

    FakeDesktop desktop;
    const std::optional<StoredInput> input = OpenReadingPath(file, desktop, nullptr);
    QVERIFY(input.has_value());
    QVERIFY(desktop.messages.isEmpty());
    if (!expected.isEmpty())
        for (int i = 0; i < 4; ++i)
            QCOMPARE((*input)[static_cast<std::size_t>(i)], expected[i]);
}

#ifdef Q_OS_WIN
void TestReadingFiles::heldByAnotherProgram_data() {
    QTest::addColumn<quint32>("access"); // what the other program opened the file for
    QTest::addColumn<quint32>("share");  // what it lets others do meanwhile
    QTest::addColumn<QStringList>("expected");
    const QStringList reading = {"Ann", "May", "9", "1999"};
    // Windows checks sharing both ways. The holder lets others read, but our side must also allow
    // the writing that the holder has already been granted, or the opening fails with a sharing
    // violation.
    QTest::newRow("an editor writing it") << quint32(GENERIC_WRITE) << quint32(FILE_SHARE_READ) << reading;
    QTest::newRow("an editor reading and writing it")
        << quint32(GENERIC_READ | GENERIC_WRITE) << quint32(FILE_SHARE_READ) << reading;
    QTest::newRow("a sync client") << quint32(GENERIC_READ | GENERIC_WRITE)
                                   << quint32(FILE_SHARE_READ | FILE_SHARE_WRITE) << reading;
    // The holder also has the right to delete, so the reader must share deletion as well as
    // reading and writing.
    QTest::newRow("a sync client that may replace it")
        << quint32(GENERIC_READ | GENERIC_WRITE | DELETE)
        << quint32(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE) << reading;
    QTest::newRow("a reader letting others write")
        << quint32(GENERIC_READ) << quint32(FILE_SHARE_READ | FILE_SHARE_WRITE) << reading;
    // The one case where nothing can be read: the other program lets no one in.
    QTest::newRow("a program that lets no one in")
        << quint32(GENERIC_READ) << quint32(0) << QStringList{"", "", "", ""};
}

// A reading file that another program holds open (an editor, a sync client) still opens to its reading.
void TestReadingFiles::heldByAnotherProgram() {
    QFETCH(quint32, access);
    QFETCH(quint32, share);
    QFETCH(QStringList, expected);
    const QString file = path("held.zod");
    // The file is written and closed before it is held below. A handle still open for writing
    // would make the row that shares nothing fail to get its hold.
    writeBytes(file, scrambled("Ann") + "\r\n" + scrambled("May") + "\r\n" + scrambled("9") + "\r\n" +
                         scrambled("1999") + "\r\n");
    const HANDLE held =
        ::CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(file).utf16()), access, share,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY2(held != INVALID_HANDLE_VALUE, qPrintable(QStringLiteral("error %1").arg(::GetLastError())));
    // Made only after the handle has been checked. It lets go at the end of the row, before init
    // deletes the folder, since Windows will not delete a file held without FILE_SHARE_DELETE.
    const auto release = qScopeGuard([held] { ::CloseHandle(held); });

    FakeDesktop desktop;
    const std::optional<StoredInput> input = OpenReadingPath(file, desktop, nullptr);
    QVERIFY(input.has_value());
    QVERIFY(desktop.messages.isEmpty());
    for (int i = 0; i < 4; ++i)
        QCOMPARE((*input)[static_cast<std::size_t>(i)], expected[i]);
}
#endif

// Supplies main and runs the slots. The class is declared in a .cpp file, so the moc output must
// be included after it, or its Q_OBJECT members would have no definition.
QTEST_MAIN(TestReadingFiles)
#include "test_reading_files.moc"

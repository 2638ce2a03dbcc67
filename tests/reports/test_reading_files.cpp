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

// Takes the day before the month, whereas the file stores the month first. The star sign is the
// same whatever the date; savedFileImage shows that only name, month, day and year reach the file.
Reading reading(const std::string& name, int day, const std::string& month, int year) {
    Reading r;
    r.Name = name;
    r.Day = static_cast<std::int16_t>(day);
    r.Month = month;
    r.Year = static_cast<std::int16_t>(year);
    r.StarSign = "Gemini";
    return r;
}

// A file that cannot be opened gives the same empty array as an empty file, so callers also check
// for something that must be present, such as four line ends.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A failed QVERIFY or QCOMPARE records the failure but returns only from this helper; the calling
// test goes on. The file is closed when the QFile goes out of scope, so its bytes are in place for
// the code under test.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file line worked out by hand: each Windows-1252 code (Latin-1 for these texts) moved up by 14.
QByteArray scrambled(const QString& text) {
    QByteArray line;
    // Only for texts whose codes stay at or below 241. A higher one would wrap: u diaeresis, 252 +
    // 14 = 266, would become 10, a line feed. Worked out apart from the encoder, so the two check
    // each other.
    for (const char byte : text.toLatin1())
        line += static_cast<char>(static_cast<unsigned char>(byte) + 14);
    return line;
}

} // namespace

// Each test puts file names into a FakeDesktop, calls SaveReading, OpenReading or OpenReadingPath,
// then checks the dialogs and messages the fake recorded and the bytes on disk. QTest pairs each
// X_data slot with X by name.
class TestReadingFiles : public QObject {
    Q_OBJECT
private slots:
    // QTest knows this name and calls it before each test function, and again before each data
    // row.
    void init();
    void savedFileImage();
    void roundTrip_data();
    void roundTrip();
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
    // Owns the folder the tests write in; QTemporaryDir removes it with its contents when it is
    // destroyed.
    std::unique_ptr<QTemporaryDir> dir_;
    // Only builds the name; nothing is created on disk.
    QString path(const QString& name) const {
        return dir_->filePath(name);
    }
};

void TestReadingFiles::init() {
    // The new folder replaces the previous one, which is deleted here, so no row sees files left
    // by another.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestReadingFiles::savedFileImage() {
    FakeDesktop desktop;
    // The name the fake gives back when the save dialog asks for one.
    desktop.fileNames << path("june.zod");
    SaveReading(reading("Mara Quill", 5, "June", 1990), desktop, nullptr);

    QCOMPARE(desktop.dialogs.size(), 1);
    // The fake records open and save dialogs in one list; this flag tells them apart.
    QVERIFY(desktop.dialogs[0].save);
    QCOMPARE(desktop.dialogs[0].title, QStringLiteral("Save Your Zodiac Signs Result ...."));
    QCOMPARE(desktop.dialogs[0].filter, QStringLiteral("Rich Text Format (*.zod)"));
    QCOMPARE(desktop.dialogs[0].defaultSuffix, QStringLiteral("zod"));
    QVERIFY(desktop.messages.isEmpty());

    const QByteArray bytes = readAll(path("june.zod"));
    QCOMPARE(bytes.count('\r'), 4);
    QCOMPARE(bytes.count('\n'), 4);
    QVERIFY(bytes.endsWith("\r\n"));
    // Spelled out with scrambled() rather than the encoder. join puts breaks only between the
    // lines, so the last CR LF is added in the comparison.
    const QList<QByteArray> expected = {scrambled("Mara Quill"), scrambled("June"), scrambled("5"),
                                        scrambled("1990")};
    QCOMPARE(bytes, expected.join("\r\n") + "\r\n");
    QVERIFY(!bytes.contains("Mara"));
    QVERIFY(!bytes.contains("June"));
    QVERIFY(!bytes.contains("1990"));
}

// nameBack is kept apart from name because some letters do not survive the file.
void TestReadingFiles::roundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("nameBack");
    QTest::newRow("5 June 1990") << "Mara Quill" << 5 << "June" << 1990 << "Mara Quill";
    // The n with tilde has code 241 and becomes 255, the highest that still fits in a byte.
    QTest::newRow("accented name") << QString::fromUtf8("José Ñuñez-Åberg") << 1 << "January" << 1900
                                   << QString::fromUtf8("José Ñuñez-Åberg");
    // Codes above 241 cannot be moved up by 14: those letters are left out of the file.
    QTest::newRow("letters the scrambler leaves out")
        << QString::fromUtf8("Müller ÿ") << 2 << "May" << 1960 << QString::fromUtf8("Mller ");
    // A name that looks like an address has to come back as plain text, unchanged.
    QTest::newRow("name carrying a url")
        << "file:///bin/sh http://x.example" << 31 << "December" << 2050 << "file:///bin/sh http://x.example";
    QTest::newRow("empty name") << "" << 12 << "March" << 1975 << "";
}

void TestReadingFiles::roundTrip() {
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(int, year);
    QFETCH(QString, nameBack);
    {
        // The saver lives only in this block, so the opener cannot draw on anything it recorded.
        FakeDesktop saver;
        saver.fileNames << path("round.zod");
        SaveReading(reading(name.toStdString(), day, month.toStdString(), year), saver, nullptr);
        QVERIFY(saver.messages.isEmpty());
    }
    FakeDesktop opener; // a fresh start: nothing but the file is shared
    opener.fileNames << path("round.zod");
    const std::optional<StoredInput> input = OpenReading(opener, nullptr);
    // QVERIFY leaves the test on failure, so the optional is not read below when it is empty.
    QVERIFY(input.has_value());
    QCOMPARE(opener.dialogs.size(), 1);
    QVERIFY(!opener.dialogs[0].save);
    QCOMPARE(opener.dialogs[0].title, QStringLiteral("Select the source file"));
    QCOMPARE(opener.dialogs[0].filter, QStringLiteral("Kestrav Free Zodiac Signs (*.zod)"));
    QCOMPARE(opener.dialogs[0].defaultSuffix, QStringLiteral("zod"));
    // Order of the stored input: name, month, day, year, all as text.
    QCOMPARE((*input)[0], nameBack);
    QCOMPARE((*input)[1], month);
    QCOMPARE((*input)[2], QString::number(day));
    QCOMPARE((*input)[3], QString::number(year));
    QVERIFY(opener.messages.isEmpty());
}

void TestReadingFiles::saveOverwrites() {
    // The new file is far shorter: 3 + 3 + 1 + 4 text bytes and 8 line break bytes make 19. Any
    // part of the old 500 left behind would show as 'x', which the new text cannot contain, since
    // only 'j' scrambles to it.
    writeBytes(path("old.zod"), QByteArray(500, 'x'));
    FakeDesktop desktop;
    desktop.fileNames << path("old.zod");
    SaveReading(reading("Ann", 2, "May", 1960), desktop, nullptr);
    const QByteArray bytes = readAll(path("old.zod"));
    QVERIFY(!bytes.contains('x'));
    // Needed beside the 'x' check, which an empty or unreadable file would pass as well.
    QCOMPARE(bytes.count('\n'), 4);
}

// Two ways to fail: the fake refuses the write, or the target path runs through something that is
// not a folder.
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
    // "plainfile" is an ordinary file, so nothing can be created beneath it and the save fails
    // without failWrites being set.
    const QString target = diskFull ? path("keep.zod") : path("plainfile/new.zod");

    FakeDesktop desktop;
    desktop.failWrites = diskFull;
    desktop.fileNames << target;
    SaveReading(reading("Ann", 2, "May", 1960), desktop, nullptr);

    // What stays on the disk is held in test_fault_save, through the real writer.
    QCOMPARE(desktop.messages.size(), 1);
    // Only the opening sentence is fixed; the message may go on after it.
    QVERIFY(desktop.messages[0].text.startsWith(QStringLiteral("The reading could not be saved.")));
    QCOMPARE(desktop.messages[0].caption, QStringLiteral("Kestrav Financial Astrology"));
    QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);

    // A later save is not hindered.
    desktop.failWrites = false;
    desktop.fileNames << path("keep.zod");
    SaveReading(reading("Ann", 2, "May", 1960), desktop, nullptr);
    // The earlier content has a single line feed, so four can only come from the new save.
    QCOMPARE(readAll(path("keep.zod")).count('\n'), 4);
}

void TestReadingFiles::cancelDoesNothing() {
    FakeDesktop desktop; // no file names: every dialog is cancelled
    SaveReading(reading("Ann", 2, "May", 1960), desktop, nullptr);
    QVERIFY(!OpenReading(desktop, nullptr).has_value());
    // One dialog for the save and one for the open: a cancelled dialog is not shown again.
    QCOMPARE(desktop.dialogs.size(), 2);
    QVERIFY(desktop.messages.isEmpty());
    // init made the folder empty, so an entry here could only come from the cancelled save.
    QVERIFY(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// What counts is that the name ends in lower-case "zod". The dot is not required, and "zod"
// earlier in the name does not help.
void TestReadingFiles::fileNameCheck_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("zod") << "a.zod" << true;
    QTest::newRow("no dot before zod") << "readingxzod" << true;
    QTest::newRow("upper case") << "a.ZOD" << false;
    QTest::newRow("mixed case") << "a.Zod" << false;
    QTest::newRow("other extension") << "a.txt" << false;
    QTest::newRow("zod inside") << "a.zod.txt" << false;
}

void TestReadingFiles::fileNameCheck() {
    QFETCH(QString, fileName);
    QFETCH(bool, accepted);
    // The content is valid in every row, so a refusal can only be due to the name.
    writeBytes(path(fileName), scrambled("Ann") + "\r\n");
    FakeDesktop desktop;
    desktop.fileNames << path(fileName);
    const std::optional<StoredInput> input = OpenReading(desktop, nullptr);
    QCOMPARE(input.has_value(), accepted);
    if (accepted) {
        QCOMPARE((*input)[0], QStringLiteral("Ann"));
        QVERIFY(desktop.messages.isEmpty());
    } else {
        // A refused name gives exactly one message and no input, unlike a cancelled dialog, which
        // gives no message.
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].text, QStringLiteral("Please Check The File."));
        QCOMPARE(desktop.messages[0].caption, QStringLiteral("Kestrav Financial Astrology"));
        QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);
        QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    }
}

// shape tells fileShapes what to put at the path; bytes matter only for "file" and "sparse".
void TestReadingFiles::fileShapes_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected"); // empty list: any four values will do

    const QByteArray ann = scrambled("Ann");
    const QByteArray may = scrambled("May");
    const QStringList none = {"", "", "", ""};
    QTest::newRow("empty") << "file" << QByteArray() << none;
    QTest::newRow("one line") << "file" << QByteArray(ann + "\r\n") << QStringList{"Ann", "", "", ""};
    QTest::newRow("no line ends") << "file" << ann << QStringList{"Ann", "", "", ""};
    QTest::newRow("LF only") << "file" << QByteArray(ann + "\n" + may + "\n")
                             << QStringList{"Ann", "May", "", ""};
    QTest::newRow("lone CR") << "file" << QByteArray(ann + "\r" + may) << QStringList{"Ann", "May", "", ""};
    // Lines after the fourth are ignored, so the two extra names change nothing.
    QTest::newRow("six lines") << "file"
                               << QByteArray(ann + "\r\n" + may + "\r\n" + scrambled("9") + "\r\n" +
                                             scrambled("1999") + "\r\n" + ann + "\r\n" + ann + "\r\n")
                               << QStringList{"Ann", "May", "9", "1999"};
    QTest::newRow("bytes below the shift")
        << "file" << QByteArray("\x01\x05" + ann + "\x0d\x0a") << QStringList{"Ann", "", "", ""};
    QTest::newRow("accented name") << "file" << QByteArray(scrambled(QString::fromUtf8("Zoë Åse")) + "\r\n")
                                   << QStringList{QString::fromUtf8("Zoë Åse"), "", "", ""};
    // Despite the name, the bytes follow a formula and are the same on every run. 7919 is odd, so
    // each stretch of 256 bytes holds every value once, line ends included. The empty expected
    // list means the values are not compared.
    QByteArray random(4096, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 256);
    QTest::newRow("random bytes") << "file" << random << QStringList();
    // A name line too long to read is skipped; the date on the lines after it still counts.
    const QByteArray date = may + "\r\n" + scrambled("9") + "\r\n" + scrambled("1999") + "\r\n";
    QTest::newRow("131,070-byte name") << "file" << QByteArray(QByteArray(131070, 'O') + "\r\n" + date)
                                       << QStringList{"", "May", "9", "1999"};
    QTest::newRow("200,000-byte name") << "file" << QByteArray(QByteArray(200000, 'O') + "\r\n" + date)
                                       << QStringList{"", "May", "9", "1999"};
    // The name alone fills the 8 MiB that are looked at, so the date after it is never reached.
    QTest::newRow("date past the first 8 MiB")
        << "file" << QByteArray(QByteArray(8 * 1024 * 1024, 'O') + "\r\n" + date) << none;
    // After the first line come only zero bytes, up to 100 MiB. They have no line end and lie
    // below the shift, so the other three lines stay empty.
    QTest::newRow("100 MB sparse") << "sparse" << QByteArray(ann + "\r\n") << QStringList{"Ann", "", "", ""};
    QTest::newRow("folder") << "folder" << QByteArray() << none;
#ifdef Q_OS_WIN
    // Windows' counterpart of a FIFO: a named pipe whose server never writes (reading it would wait forever).
    QTest::newRow("named pipe") << "pipe" << QByteArray() << none;
#else
    QTest::newRow("fifo") << "fifo" << QByteArray() << none;
#endif
    // Nothing is created for this shape. The open must still give four empty lines and no message.
    QTest::newRow("missing") << "missing" << QByteArray() << none;
}

void TestReadingFiles::fileShapes() {
    QFETCH(QString, shape);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QString file = path("shape.zod");
#ifdef Q_OS_WIN
    HANDLE pipe = INVALID_HANDLE_VALUE;
    // Captures the handle by reference, so it sees the pipe made later and closes it even when a
    // failing check leaves the test early.
    auto closePipe = qScopeGuard([&] {
        if (pipe != INVALID_HANDLE_VALUE)
            ::CloseHandle(pipe);
    });
#endif
    if (shape == "file" || shape == "sparse") {
        writeBytes(file, bytes);
        // Resizing past the end extends the file with zeros, so no 100 MiB array has to be built
        // in memory.
        if (shape == "sparse")
            QVERIFY(QFile::resize(file, 100LL * 1024 * 1024));
    } else if (shape == "folder") {
        QVERIFY(QDir().mkpath(file));
    }
#ifdef Q_OS_WIN
    else if (shape == "pipe") {
        // The process id keeps test runs at the same time from sharing a pipe name.
        file = QStringLiteral("\\\\.\\pipe\\kestrav-test-%1.zod").arg(::GetCurrentProcessId());
        pipe = ::CreateNamedPipeW(reinterpret_cast<const wchar_t*>(file.utf16()), PIPE_ACCESS_DUPLEX,
                                  PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
        // CreateNamedPipeW reports failure with INVALID_HANDLE_VALUE, not with null.
        QVERIFY(pipe != INVALID_HANDLE_VALUE);
    }
#else
    else if (shape == "fifo") {
        // mkfifo returns 0 on success. No one opens the writing end, so an ordinary blocking open
        // for reading would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    }
#endif

    FakeDesktop desktop;
    // Takes the path directly, so no dialog is involved. Whatever the shape, the result must hold
    // a value and no message may appear.
    const std::optional<StoredInput> input = OpenReadingPath(file, desktop, nullptr);
    QVERIFY(input.has_value());
    QVERIFY(desktop.messages.isEmpty());
    if (!expected.isEmpty())
        for (int i = 0; i < 4; ++i)
            QCOMPARE((*input)[static_cast<std::size_t>(i)], expected[i]);
}

#ifdef Q_OS_WIN
// The casts to quint32 are needed because the cell type must match the column, and the Windows
// constants have other integer types.
void TestReadingFiles::heldByAnotherProgram_data() {
    QTest::addColumn<quint32>("access"); // what the other program opened the file for
    QTest::addColumn<quint32>("share");  // what it lets others do meanwhile
    QTest::addColumn<QStringList>("expected");
    const QStringList reading = {"Ann", "May", "9", "1999"};
    QTest::newRow("an editor writing it") << quint32(GENERIC_WRITE) << quint32(FILE_SHARE_READ) << reading;
    QTest::newRow("an editor reading and writing it")
        << quint32(GENERIC_READ | GENERIC_WRITE) << quint32(FILE_SHARE_READ) << reading;
    QTest::newRow("a sync client") << quint32(GENERIC_READ | GENERIC_WRITE)
                                   << quint32(FILE_SHARE_READ | FILE_SHARE_WRITE) << reading;
    // Windows lets a second open succeed only if its share mode covers the access already granted.
    // With DELETE held here, the reader must itself share deletion, as it must share writing in
    // the rows above.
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
    writeBytes(file, scrambled("Ann") + "\r\n" + scrambled("May") + "\r\n" + scrambled("9") + "\r\n" +
                         scrambled("1999") + "\r\n");
    // Opened before the read and kept open through it, as another program would.
    // toNativeSeparators turns Qt's forward slashes into backslashes.
    const HANDLE held =
        ::CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(file).utf16()), access, share,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY2(held != INVALID_HANDLE_VALUE, qPrintable(QStringLiteral("error %1").arg(::GetLastError())));
    // Set only once the handle is known to be valid. It has to be closed before the temporary
    // folder goes, since Windows would otherwise keep the file from being removed.
    const auto release = qScopeGuard([held] { ::CloseHandle(held); });

    FakeDesktop desktop;
    const std::optional<StoredInput> input = OpenReadingPath(file, desktop, nullptr);
    QVERIFY(input.has_value());
    // Even when the file cannot be read at all, the user gets empty values and no message.
    QVERIFY(desktop.messages.isEmpty());
    for (int i = 0; i < 4; ++i)
        QCOMPARE((*input)[static_cast<std::size_t>(i)], expected[i]);
}
#endif

// Unlike QTEST_APPLESS_MAIN, this creates an application object before the tests run.
QTEST_MAIN(TestReadingFiles)
#include "test_reading_files.moc"

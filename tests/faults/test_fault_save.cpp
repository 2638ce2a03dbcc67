// Saving a reading where the disk says no, through the program's real writer (QtDesktop): the earlier
// file stays as it was, nothing half-written is left beside it, and the user is told.
#include "core/Reading.h"
#include "reports/ReadingFiles.h"
#include "shell/QtDesktop.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include "Mounts.h"
#include <unistd.h>
#endif

namespace {

// Windows has no small file system a test can mount, nor another user to become; its own faults are a
// read-only file and a file another program holds open without sharing.
enum class Fault {
    FolderIsAFile,
    ReadOnlyFolder,
    ReadOnlyFileSystem,
    FullFileSystem,
    ReadOnlyFile,
    LockedFile
};

const QByteArray kEarlier = QByteArrayLiteral("earlier reading\r\n");

#ifdef Q_OS_WIN
// The file held open by another program that shares it with nobody, as long as this object lives.
class LockedByOther {
public:
    explicit LockedByOther(const QString& path)
        : handle_(::CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~LockedByOther() { release(); }
    LockedByOther(const LockedByOther&) = delete;
    LockedByOther& operator=(const LockedByOther&) = delete;
    bool locked() const { return handle_ != INVALID_HANDLE_VALUE; }
    void release() {
        if (locked())
            ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};
#else
const uid_t kNobody = 65534;

// Runs the enclosing block as another user (effective id only), and is root again after it.
class EffectiveUser {
public:
    explicit EffectiveUser(uid_t user) : before_(::geteuid()) {
        if (user != before_ && ::seteuid(user) != 0)
            qFatal("cannot act as user %u", unsigned(user));
    }
    ~EffectiveUser() {
        if (::geteuid() != before_ && ::seteuid(before_) != 0)
            qFatal("cannot act as user %u again", unsigned(before_));
    }
    EffectiveUser(const EffectiveUser&) = delete;
    EffectiveUser& operator=(const EffectiveUser&) = delete;

private:
    uid_t before_;
};
#endif

// The real Qt desktop, with only its two dialogs answered by the test: the file chosen and the message
// box (noted instead of shown). Writing goes to the disk exactly as in the program.
class DiskDesktop : public QtDesktop {
public:
    QStringList fileNames;
    QStringList messages;
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    Answer message(QWidget*, const QString& text, const QString&, Icon, Buttons) override {
        messages << text;
        return Answer::Ok;
    }
};

Reading MaryReading() {
    Reading reading;
    reading.Name = "Mary Smith";
    reading.Month = "June";
    reading.Day = 5;
    reading.Year = 1990;
    return reading;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A reading of Mary Smith, 5 June 1990, as the file holds it: each character moved up by 14, CR LF.
const QByteArray kMarysFile = QByteArrayLiteral("[o\x80\x87.a{w\x82v\r\nX\x83|s\r\nC\r\n?GG>\r\n");

} // namespace

Q_DECLARE_METATYPE(Fault)

class FaultSaveTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void savedFileReplacesTheEarlierOne() {
        QTemporaryDir temp;
        const QString target = temp.filePath(QStringLiteral("reading.zod"));
        QVERIFY(WriteFile(target, kEarlier));
        DiskDesktop desktop;
        desktop.fileNames << target;
        SaveReading(MaryReading(), desktop, nullptr);
        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(Contents(target), kMarysFile);
        QCOMPARE(QDir(temp.path()).entryList(QDir::Files), QStringList{QStringLiteral("reading.zod")});
    }

    void failedSaveKeepsEarlierFileAndTells_data() {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("folder is a regular file") << Fault::FolderIsAFile;
#ifdef Q_OS_WIN
        QTest::newRow("read-only file") << Fault::ReadOnlyFile;
        QTest::newRow("file locked by another program") << Fault::LockedFile;
#else
        QTest::newRow("read-only folder") << Fault::ReadOnlyFolder;
        QTest::newRow("read-only file system") << Fault::ReadOnlyFileSystem;
        QTest::newRow("full file system") << Fault::FullFileSystem;
#endif
    }

    void failedSaveKeepsEarlierFileAndTells() {
        QFETCH(Fault, fault);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString folder = temp.filePath(QStringLiteral("disk"));
        QString target = folder + QStringLiteral("/reading.zod");
        bool earlierFile = true;
#ifdef Q_OS_WIN
        std::unique_ptr<LockedByOther> lock;
#else
        std::unique_ptr<TmpfsMount> disk;
        bool asNobody = false;
#endif

        switch (fault) {
        case Fault::FolderIsAFile:
            // Even root cannot create a file inside a regular file.
            QVERIFY(WriteFile(folder, kEarlier));
            earlierFile = false;
            break;
#ifdef Q_OS_WIN
        case Fault::ReadOnlyFile:
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(WriteFile(target, kEarlier));
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadOther));
            break;
        case Fault::LockedFile:
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(WriteFile(target, kEarlier));
            lock = std::make_unique<LockedByOther>(target);
            QVERIFY(lock->locked());
            break;
        default:
            QFAIL("not a fault of this system");
#else
        case Fault::ReadOnlyFolder:
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(WriteFile(target, kEarlier));
            // Readable and enterable by everyone, writable by no one but root.
            QVERIFY(QFile::setPermissions(temp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                           QFileDevice::ExeOther));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther | QFileDevice::ExeOther));
            asNobody = ::geteuid() == 0;
            break;
        case Fault::ReadOnlyFileSystem:
            disk = std::make_unique<TmpfsMount>(folder, 64);
            if (!disk->mounted())
                QSKIP("cannot mount a small file system here");
            QVERIFY(WriteFile(target, kEarlier));
            QVERIFY(disk->makeReadOnly());
            break;
        case Fault::FullFileSystem:
            disk = std::make_unique<TmpfsMount>(folder, 16);
            if (!disk->mounted())
                QSKIP("cannot mount a small file system here");
            QVERIFY(WriteFile(target, kEarlier));
            QVERIFY(disk->fill());
            break;
        default:
            QFAIL("not a fault of this system");
#endif
        }
        auto writable = qScopeGuard([&] {
            QFile::setPermissions(folder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
        const QStringList before = QDir(folder).entryList(QDir::Files);
        {
#ifndef Q_OS_WIN
            // Root writes anywhere: the read-only folder is tried as the user nobody.
            const EffectiveUser user(asNobody ? kNobody : ::geteuid());
#endif

            // The seam itself says why.
            QtDesktop real;
            QString reason;
            QVERIFY(!real.writeFile(target, QByteArrayLiteral("new\r\n"), &reason));
            QVERIFY(!reason.isEmpty());

            // And the save command tells the user.
            DiskDesktop desktop;
            desktop.fileNames << target;
            SaveReading(MaryReading(), desktop, nullptr);
            QCOMPARE(desktop.messages.size(), 1);
            QVERIFY(desktop.messages.first().startsWith(QStringLiteral("The reading could not be saved.")));
        }

#ifdef Q_OS_WIN
        lock.reset();
#endif
        if (earlierFile) {
            QCOMPARE(Contents(target), kEarlier);
            // No half-written temporary file left beside it.
            QCOMPARE(QDir(folder).entryList(QDir::Files), before);
        } else {
            QVERIFY(!QFileInfo::exists(target));
            QCOMPARE(Contents(folder), kEarlier);
        }
    }

    // A failed save holds nothing open: once there is room again, the next save writes the whole file.
    void saveWorksAgainOnceThereIsRoom() {
#ifdef Q_OS_WIN
        // Windows' counterpart: once the other program lets go of the file, the next save writes it whole.
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString target = temp.filePath(QStringLiteral("reading.zod"));
        QVERIFY(WriteFile(target, kEarlier));
        LockedByOther lock(target);
        QVERIFY(lock.locked());

        DiskDesktop desktop;
        desktop.fileNames << target << target;
        SaveReading(MaryReading(), desktop, nullptr);
        QCOMPARE(desktop.messages.size(), 1);

        lock.release();
        SaveReading(MaryReading(), desktop, nullptr);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(Contents(target), kMarysFile);
#else
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString folder = temp.filePath(QStringLiteral("disk"));
        TmpfsMount disk(folder, 16);
        if (!disk.mounted())
            QSKIP("cannot mount a small file system here");
        const QString target = folder + QStringLiteral("/reading.zod");
        QVERIFY(disk.fill());

        DiskDesktop desktop;
        desktop.fileNames << target << target;
        SaveReading(MaryReading(), desktop, nullptr);
        QCOMPARE(desktop.messages.size(), 1);

        QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
        SaveReading(MaryReading(), desktop, nullptr);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(Contents(target), kMarysFile);
#endif
    }
};

QTEST_MAIN(FaultSaveTest)
#include "test_fault_save.moc"

// Saving a reading where the disk says no: the earlier file stays as it was and the user is told.
#include "FakeDesktop.h"
#include "Mounts.h"

#include "core/Reading.h"
#include "reports/ReadingFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

enum class Fault { FolderIsAFile, ReadOnlyFileSystem, FullFileSystem, WriteRefused };

const QByteArray kEarlier = QByteArrayLiteral("earlier reading\r\n");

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

} // namespace

Q_DECLARE_METATYPE(Fault)

class FaultSaveTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void failedSaveKeepsEarlierFileAndTells_data() {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("folder is a regular file") << Fault::FolderIsAFile;
        QTest::newRow("read-only file system") << Fault::ReadOnlyFileSystem;
        QTest::newRow("full file system") << Fault::FullFileSystem;
        QTest::newRow("write refused") << Fault::WriteRefused;
    }

    void failedSaveKeepsEarlierFileAndTells() {
        QFETCH(Fault, fault);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString folder = temp.filePath(QStringLiteral("disk"));
        FakeDesktop desktop;
        QString target = folder + QStringLiteral("/reading.zod");
        bool earlierFile = true;
        std::unique_ptr<TmpfsMount> disk;

        switch (fault) {
        case Fault::FolderIsAFile:
            // Even root cannot create a file inside a regular file.
            QVERIFY(WriteFile(folder, kEarlier));
            earlierFile = false;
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
        case Fault::WriteRefused:
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(WriteFile(target, kEarlier));
            desktop.failWrites = true;
            break;
        }
        const QStringList before = QDir(folder).entryList(QDir::Files);

        desktop.fileNames << target;
        SaveReading(MaryReading(), desktop, nullptr);

        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages.first().icon, Desktop::Icon::Critical);
        QCOMPARE(desktop.messages.first().caption, QStringLiteral("Kestrav Financial Astrology"));
        QVERIFY(!desktop.messages.first().text.isEmpty());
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
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString folder = temp.filePath(QStringLiteral("disk"));
        TmpfsMount disk(folder, 16);
        if (!disk.mounted())
            QSKIP("cannot mount a small file system here");
        const QString target = folder + QStringLiteral("/reading.zod");
        QVERIFY(disk.fill());

        FakeDesktop desktop;
        desktop.fileNames << target << target;
        SaveReading(MaryReading(), desktop, nullptr);
        QCOMPARE(desktop.messages.size(), 1);

        QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
        SaveReading(MaryReading(), desktop, nullptr);
        QCOMPARE(desktop.messages.size(), 1);
        const QByteArray saved = Contents(target);
        QCOMPARE(saved.count("\r\n"), 4);
        QVERIFY(saved.endsWith("\r\n"));
    }
};

QTEST_MAIN(FaultSaveTest)
#include "test_fault_save.moc"

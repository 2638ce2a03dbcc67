// Start-up when its files are damaged: a settings file that cannot be read, holds random bytes or a
// date nobody can parse, and a single-instance lock that is stale, damaged or cannot be written.
#include "FakeDesktop.h"

#include "app/Application.h"
#include "reports/TextScrambler.h"
#include "shell/UpdateReminder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kProgram = QStringLiteral("kestrav-financial-astrology");

QString Scrambled(const char* text) {
    return QString::fromStdString(ScrambleText(text));
}

QString SettingsPath() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kProgram, kProgram).fileName();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The process id of a process that has ended: its lock is stale.
qint64 DeadProcessId() {
    QProcess child;
#ifdef Q_OS_WIN
    child.start(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral("exit")});
#else
    child.start(QStringLiteral("true"), {});
#endif
    if (!child.waitForStarted(10000))
        return -1;
    const qint64 id = child.processId();
    if (!child.waitForFinished(10000))
        return -1;
    return id > 0 ? id : -1;
}

enum class SettingsFault { Unreadable, FolderIsAFile, RandomBytes, UnparseableDate, EmptyFile };

} // namespace

Q_DECLARE_METATYPE(SettingsFault)

class FaultStartupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(kProgram);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init() {
        // On Windows the store is the registry, which no file below holds.
        {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kProgram, kProgram);
            settings.clear();
        }
        const QString path = SettingsPath();
        QFileInfo info(path);
        // Undo whatever the last case did to the settings place.
        if (info.isDir())
            QDir(path).removeRecursively();
        QFile::remove(path);
        if (QFileInfo(info.absolutePath()).isFile())
            QFile::remove(info.absolutePath());
        QDir().mkpath(info.absolutePath());
    }

    void damagedSettingsNeverStopStartUp_data() {
        QTest::addColumn<SettingsFault>("fault");
        QTest::newRow("settings file cannot be read") << SettingsFault::Unreadable;
        QTest::newRow("settings folder is a regular file") << SettingsFault::FolderIsAFile;
        QTest::newRow("random bytes") << SettingsFault::RandomBytes;
        QTest::newRow("unparseable date") << SettingsFault::UnparseableDate;
        QTest::newRow("empty file") << SettingsFault::EmptyFile;
    }

    void damagedSettingsNeverStopStartUp() {
        QFETCH(SettingsFault, fault);
        const QString path = SettingsPath();
        switch (fault) {
        case SettingsFault::Unreadable:
            // A folder where the file should be: unreadable even for root.
            QVERIFY(QDir().mkpath(path));
            break;
        case SettingsFault::FolderIsAFile: {
            const QString folder = QFileInfo(path).absolutePath();
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(WriteFile(folder, "not a folder"));
            break;
        }
        case SettingsFault::RandomBytes: {
            QRandomGenerator random(20261213);
            QByteArray bytes(4096, '\0');
            for (char& byte : bytes)
                byte = static_cast<char>(random.bounded(256));
            // Also a section header and the scrambled key, so the parser gets far enough to choke.
            bytes.insert(100,
                         QByteArrayLiteral("\n[Settings]\n") + Scrambled("Duration").toUtf8() + "=\xff\x01[");
            QVERIFY(WriteFile(path, bytes));
            break;
        }
        case SettingsFault::UnparseableDate: {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kProgram, kProgram);
            settings.setValue(QStringLiteral("Settings/") + Scrambled("Duration"), Scrambled("31/31/31 x"));
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
            break;
        }
        case SettingsFault::EmptyFile:
            QVERIFY(WriteFile(path, QByteArray()));
            break;
        }

        FakeDesktop desktop;
        CheckForUpdateReminder(desktop);
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(desktop.openedUrls.isEmpty());
        if (fault == SettingsFault::UnparseableDate) {
            // A date that cannot be read is replaced by today's, so that the reminder never stops for good
            // (read back through the store: on Windows it is the registry).
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kProgram, kProgram);
            QVERIFY(settings.value(QStringLiteral("Settings/") + Scrambled("Duration")).toString() !=
                    Scrambled("31/31/31 x"));
        }

        // The whole start-up goes on to the birth-details window.
        QTemporaryDir run;
        KestravApplication application(desktop);
        application.setLockPath(run.filePath(QStringLiteral("app.lock")));
        application.setEndProcess([](int) { QFAIL("the program ended during start-up"); });
        application.StartApplication({kProgram});
        QVERIFY(application.mainWindow());
        QVERIFY(application.mainWindow()->isVisible());
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(!application.hasEnded());

        if (fault == SettingsFault::UnparseableDate) {
            // It comes again 15 days later.
            FakeDesktop later;
            later.todayDate = desktop.todayDate.addDays(15);
            later.answers << Desktop::Answer::No;
            CheckForUpdateReminder(later);
            QCOMPARE(later.messages.size(), 1);
        }
    }

    void leftoverLockStartsOnceAndOnlyOnce_data() {
        QTest::addColumn<QByteArray>("lockContent");
        const qint64 dead = DeadProcessId();
        QVERIFY(dead > 0);
        QTest::newRow("owner process has ended") << QByteArray::number(dead) + "\n" + kProgram.toUtf8() +
                                                        "\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        QTest::newRow("empty lock file") << QByteArray();
        QTest::newRow("garbage in the lock file") << QByteArrayLiteral("\xff\xfe not a lock\n\n\n\n");
    }

    void leftoverLockStartsOnceAndOnlyOnce() {
        QFETCH(QByteArray, lockContent);
        QTemporaryDir run;
        const QString lock = run.filePath(QStringLiteral("kestrav-financial-astrology.lock"));
        QVERIFY(WriteFile(lock, lockContent));

        FakeDesktop desktop;
        KestravApplication first(desktop);
        first.setLockPath(lock);
        first.setEndProcess([](int) {});
        first.StartApplication({kProgram});
        QVERIFY(!first.hasEnded());
        QVERIFY(first.mainWindow());
        QVERIFY(first.mainWindow()->isVisible());
        QVERIFY(desktop.messages.isEmpty());

        // A second copy now finds the lock held. (A second application object in this process would
        // close the first one's windows on its way out, so the second copy is its lock alone.)
        SingleInstance second(lock);
        QVERIFY(!second.acquire());
        QVERIFY(first.mainWindow() && first.mainWindow()->isVisible());
    }

    void lockThatCannotBeWrittenStillStarts_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("runtime folder is a regular file") << QStringLiteral("file/app.lock");
        QTest::newRow("runtime folder is missing") << QStringLiteral("missing/folder/app.lock");
    }

    void lockThatCannotBeWrittenStillStarts() {
        QFETCH(QString, where);
        QTemporaryDir run;
        QVERIFY(WriteFile(run.filePath(QStringLiteral("file")), "a regular file"));

        FakeDesktop desktop;
        KestravApplication application(desktop);
        application.setLockPath(run.filePath(where));
        application.setEndProcess([](int) { QFAIL("the program ended during start-up"); });
        application.StartApplication({kProgram});
        QVERIFY(!application.hasEnded());
        QVERIFY(application.mainWindow());
        QVERIFY(application.mainWindow()->isVisible());
        QVERIFY(desktop.messages.isEmpty());
    }
};

QTEST_MAIN(FaultStartupTest)
#include "test_fault_startup.moc"

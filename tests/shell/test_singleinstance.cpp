// One copy at a time: a second lock fails, a lock left by a dead copy is taken over.
#include "shell/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {
// Asks as a setup does: only whether the name exists, with the least access.
bool mutexExists(const wchar_t* name) {
    // SYNCHRONIZE is the only right asked for, and the call opens an existing mutex without ever
    // making one, so asking can't change the answer of a later check.
    HANDLE handle = OpenMutexW(SYNCHRONIZE, FALSE, name);
    // A refused open still proves that the name exists. Other errors, such as a name that was not
    // found, count as absent.
    if (!handle)
        return GetLastError() == ERROR_ACCESS_DENIED;
    // Windows keeps a named mutex for as long as one handle to it is open. A handle left open here
    // would hold the name past the end of the RunningMark and fail the last check of the test.
    CloseHandle(handle);
    return true;
}
} // namespace
#endif

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void lockIsInTheRuntimeFolder() {
        const QString path = SingleInstance::defaultLockPath();
#ifdef Q_OS_WIN
        // Windows has no runtime folder: the lock sits with the program's own per-user data.
        QCOMPARE(QFileInfo(path).absolutePath(),
                 QDir::homePath() + QStringLiteral("/AppData/Local/") + QCoreApplication::applicationName());
        // The folder has to exist by the time the path is handed out, because QLockFile makes the
        // file but not the folders above it.
        QVERIFY(QFileInfo(QFileInfo(path).absolutePath()).isDir());
#else
        // absolutePath() gives the folder around the lock, absoluteFilePath() the runtime folder
        // itself, so both sides name a folder.
        QCOMPARE(
            QFileInfo(path).absolutePath(),
            QFileInfo(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).absoluteFilePath());
#endif
        QVERIFY(path.endsWith(QCoreApplication::applicationName() + QStringLiteral(".lock")));
    }

    void secondCopyIsRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("app.lock"));
        SingleInstance first(path);
        SingleInstance second(path);
        // Both objects live in this one process, so the refusal can't rest on the two copies
        // having different process ids.
        QVERIFY(first.acquire());
        QVERIFY(first.holdsLock());
        QVERIFY(!second.acquire());
        QVERIFY(!second.holdsLock());
    }

    void freedWhenTheFirstCopyEnds() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("app.lock"));
        {
            // Nothing releases the lock by hand: the destructor at the end of this scope must do
            // it, or next would be refused while the process still runs.
            SingleInstance first(path);
            QVERIFY(first.acquire());
        }
        SingleInstance next(path);
        QVERIFY(next.acquire());
    }

    void staleLockOfADeadCopyIsTakenOver() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("app.lock"));
        // A real lock file, then made to name a process that has ended.
        QByteArray content;
        {
            // QLockFile writes the model, so the test depends on its layout only in that the
            // process id is the first line.
            QLockFile model(path);
            QVERIFY(model.tryLock(0));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            content = file.readAll();
            // Unlocking deletes the file, which is why the content was read before.
            model.unlock();
        }
        QProcess process;
#ifdef Q_OS_WIN
        process.start(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral("exit")});
#else
        process.start(QStringLiteral("true"), {});
#endif
        QVERIFY(process.waitForStarted());
        // QProcess gives 0 as the id once it has seen the end, so the id is taken between the two
        // waits. The second wait then makes sure that it names a process that has ended.
        const QByteArray pid = QByteArray::number(process.processId());
        QVERIFY(process.waitForFinished());
        const int newline = content.indexOf('\n');
        // Above zero rules out both a missing line break and an empty first line. Only the digits
        // before the break are replaced: "4711\nrest" becomes the new id followed by "\nrest".
        QVERIFY(newline > 0);
        content = pid + content.mid(newline);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QVERIFY(QFile::exists(path));

        SingleInstance next(path);
        QVERIFY(next.acquire());
        QVERIFY(next.holdsLock());
    }

    void runningMarkLastsAsLongAsTheObject_data() {
        QTest::addColumn<QString>("name");
        // Windows keeps Local names per session and Global names across sessions. A single
        // RunningMark has to hold both, as each row checks one of them against the same kind of
        // object.
        QTest::newRow("the user's session") << QStringLiteral("Local\\KestravFinancialAstrology.Running");
        QTest::newRow("every session") << QStringLiteral("Global\\KestravFinancialAstrology.Running");
    }
    void runningMarkLastsAsLongAsTheObject() {
#ifdef Q_OS_WIN
        QFETCH(QString, name);
        // utf16() points into name, so name must stay alive and unchanged while wide is used. The
        // cast fits because wchar_t has 16 bits on Windows.
        const auto wide = reinterpret_cast<const wchar_t*>(name.utf16());
        QVERIFY(!mutexExists(wide));
        {
            const RunningMark first;
            QVERIFY(mutexExists(wide));
            {
                // A second copy while the first runs: the mark stays with the first.
                const RunningMark second;
            }
            QVERIFY(mutexExists(wide));
        }
        QVERIFY(!mutexExists(wide));
#else
        QSKIP("setups look for the running program on Windows only");
#endif
    }

    void unwritableFolderStillStarts() {
        SingleInstance instance(QStringLiteral("/proc/kestrav-no-such-folder/app.lock"));
        // No folder can be made under /proc on Linux, so no lock can be taken. acquire() tells
        // whether the start may go on, holdsLock() whether a lock was really taken, and here the
        // two differ.
        QVERIFY(instance.acquire());
        QVERIFY(!instance.holdsLock());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"

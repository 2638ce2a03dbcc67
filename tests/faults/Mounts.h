// Small file systems for fault tests: a full one or a read-only one, mounted for one test and gone after.
// Mounting needs root with the right to mount (CI runs as root); elsewhere the caller skips those cases.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

class TmpfsMount {
public:
    // Mounts an empty tmpfs of `kib` KiB on `folder` (created if missing).
    TmpfsMount(const QString& folder, int kib) : folder_(folder) {
        QDir().mkpath(folder);
        if (::geteuid() == 0)
            mounted_ = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                            QStringLiteral("size=%1k,mode=0755").arg(kib), QStringLiteral("tmpfs"), folder});
    }
    ~TmpfsMount() {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_});
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return mounted_; }

    bool makeReadOnly() {
        return mounted_ && run({QStringLiteral("-o"), QStringLiteral("remount,ro"), folder_});
    }

    // Writes a filler file until the file system refuses more.
    bool fill() const {
        QFile filler(folder_ + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return true;
    }

private:
    static bool run(const QStringList& arguments) {
        QProcess mount;
        mount.start(QStringLiteral("mount"), arguments);
        return mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit &&
               mount.exitCode() == 0;
    }

    QString folder_;
    bool mounted_ = false;
};

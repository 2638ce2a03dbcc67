#include "shell/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

QString SingleInstance::defaultLockPath() {
#ifdef Q_OS_WIN
    // Windows has no runtime folder (Qt answers the profile folder itself): the lock goes with the
    // program's own per-user data, out of the user's sight.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        folder.clear();
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QStringLiteral("kestrav-financial-astrology");
    return folder + QLatin1Char('/') + name + QStringLiteral(".lock");
}

SingleInstance::SingleInstance(QString lockPath) : path_(std::move(lockPath)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire() {
    if (lock_ && lock_->isLocked())
        return true;
    lock_ = std::make_unique<QLockFile>(path_);
    // A running copy may hold the lock for days: only a dead owner makes it stale, never its age.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    if (lock_->error() != QLockFile::LockFailedError)
        return true; // the folder cannot be written: start anyway
    // Left behind by a copy that crashed? tryLock already checks the owner's PID; check again in case
    // the file was being written while we looked.
    if (lock_->removeStaleLockFile() && lock_->tryLock(0))
        return true;
    return lock_->error() != QLockFile::LockFailedError;
}

bool SingleInstance::holdsLock() const {
    return lock_ && lock_->isLocked();
}

#ifdef Q_OS_WIN
// The setup (installer.nsi) looks for exactly these names.
RunningMark::RunningMark()
    : session_(CreateMutexW(nullptr, FALSE, L"Local\\KestravFinancialAstrology.Running")),
      global_(CreateMutexW(nullptr, FALSE, L"Global\\KestravFinancialAstrology.Running")) {}

RunningMark::~RunningMark() {
    // The system drops them at process end anyway; closing them here keeps the mark to the object's life.
    for (void* handle : {session_, global_}) {
        if (handle)
            CloseHandle(handle);
    }
}
#else
RunningMark::RunningMark() = default;
RunningMark::~RunningMark() = default;
#endif

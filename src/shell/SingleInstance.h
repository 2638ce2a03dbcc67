// Makes sure only one copy of the program runs for a user at a time.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

class SingleInstance {
public:
    // The lock lives in the per-user runtime folder (on Windows the program's local application data),
    // named after the application.
    static QString defaultLockPath();

    explicit SingleInstance(QString lockPath = defaultLockPath());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this copy may run: it holds the lock, or the lock cannot be written at all (then the
    // program still starts rather than refusing every start). False only while another live copy holds it.
    bool acquire();
    bool holdsLock() const;
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// Tells a setup or uninstaller that the program is running, for as long as the object lives. On Windows
// these are named mutexes, the convention setups look for: one for the user's own session (a setup for
// the user alone waits only for the user's own copies) and one across sessions (a setup for all users
// also waits for other users' copies of the shared program). Elsewhere it does nothing.
class RunningMark {
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
#ifdef Q_OS_WIN
    void* session_ = nullptr;
    void* global_ = nullptr;
#endif
};

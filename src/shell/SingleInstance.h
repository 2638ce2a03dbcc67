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

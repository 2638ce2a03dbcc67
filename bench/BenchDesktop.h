// A Desktop that never blocks: boxes answer at once, dialogs cancel, nothing leaves the process.
#pragma once

#include "seam/Desktop.h"
#include "shell/QtDesktop.h"

#include <QByteArray>
#include <utility>

class BenchDesktop : public Desktop {
public:
    QString saveName; // returned by the save dialog once, then cancel

    void openUrl(const QString&) override {}
    Answer message(QWidget*, const QString&, const QString&, Icon, Buttons buttons) override {
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return std::exchange(saveName, QString());
    }
    bool writeFile(const QString& path, const QByteArray& bytes, QString* error) override {
        return QtDesktop().writeFile(path, bytes, error);
    }
    void clearClipboard() override {}
    bool printDocument(const QTextDocument&) override { return false; }
    QDate today() override { return QDate::currentDate(); }
};

// A Desktop that records what the program asked for and answers as a test scripts it.
#pragma once

#include "seam/Desktop.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class FakeDesktop : public Desktop {
public:
    struct Message {
        QString text;
        QString caption;
        Icon icon;
        Buttons buttons;
        QWidget* parent;
    };
    struct Dialog {
        bool save;
        QString title;
        QString filter;
        QString defaultSuffix;
    };

    // What was asked, in order.
    QStringList openedUrls;
    QList<Message> messages;
    QList<Dialog> dialogs;
    int clipboardClears = 0;
    int prints = 0;
    QStringList printedTexts; // plain text of every printed document

    // Scripted answers.
    QList<Answer> answers; // next answers to Yes/No boxes; Yes when the list runs out
    QStringList fileNames; // next file-dialog results; empty (cancel) when the list runs out
    bool printerPresent = true;
    bool failWrites = false; // writeFile fails without touching the disk
    QDate todayDate = QDate(2026, 12, 13);
    // Runs while a message box would be open, e.g. to look at the window behind it.
    std::function<void(const Message&)> onMessage;

    void openUrl(const QString& address) override { openedUrls << address; }
    Answer message(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                   Buttons buttons) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& defaultSuffix) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& defaultSuffix) override;
    bool writeFile(const QString& path, const QByteArray& bytes, QString* error) override;
    void clearClipboard() override { ++clipboardClears; }
    bool printDocument(const QTextDocument& document) override;
    QDate today() override { return todayDate; }
};

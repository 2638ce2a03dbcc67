// The Desktop seam over Qt's own services.
#pragma once

#include "seam/Desktop.h"

// Implements the Desktop interface with Qt widgets and services. It holds no data of its own, so
// calls may come in any order, but its dialogs, clipboard and printing need a running GUI
// application, used from the main thread.
class QtDesktop : public Desktop {
public:
    void openUrl(const QString& address) override;
    Answer message(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                   Buttons buttons) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& defaultSuffix) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& defaultSuffix) override;
    bool writeFile(const QString& path, const QByteArray& bytes, QString* error) override;
    void clearClipboard() override;
    bool printDocument(const QTextDocument& document) override;
    QDate today() override;
};

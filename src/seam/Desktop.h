// The seam to every platform service that shows something modal or leaves the process.
// The program uses QtDesktop; tests use a recording fake. It forwards and decides nothing, but for one
// gate: only web addresses reach the browser.
#pragma once

#include <QDate>
#include <QString>

class QByteArray;
class QTextDocument;
class QWidget;

class Desktop {
public:
    enum class Icon { None, Information, Warning, Critical };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~Desktop() = default;

    // The shell's "open": hands a web address to the default browser and returns at once. Only
    // "http://", "https://" and "www." addresses (the last as "http://") are opened; the program's
    // implementation refuses anything else and opens nothing.
    virtual void openUrl(const QString& address) = 0;

    // A modal message box; returns the button pressed.
    virtual Answer message(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                           Buttons buttons = Buttons::Ok) = 0;

    // File dialogs; an empty result means the user cancelled. The save dialog asks before
    // replacing an existing file; both add defaultSuffix to a name typed without one.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& defaultSuffix) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& defaultSuffix) = 0;

    // Writes the whole file or nothing (the old file stays when anything fails).
    // Returns false and a readable reason on failure.
    virtual bool writeFile(const QString& path, const QByteArray& bytes, QString* error) = 0;

    // Leaves nothing to paste: the clipboard and, where the system has one, the primary selection.
    virtual void clearClipboard() = 0;

    // Prints on the default printer without a dialog; false when there is none or printing failed.
    virtual bool printDocument(const QTextDocument& document) = 0;

    virtual QDate today() = 0;
};

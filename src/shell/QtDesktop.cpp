#include "shell/QtDesktop.h"

#include "shell/PagePrinting.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QUrl>

namespace {

// The one gate to the browser: a web address, or nothing. Whatever a caller hands in, no file, mail,
// script or other handler is ever started from here.
QUrl webAddress(const QString& address) {
    QString full;
    if (address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        full = address;
    else if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        full = QStringLiteral("http://") + address;
    else
        return {};
    // Addresses arrive complete and already encoded.
    const QUrl url(full, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

} // namespace

void QtDesktop::openUrl(const QString& address) {
    const QUrl url = webAddress(address);
    if (url.isEmpty())
        return;
    QDesktopServices::openUrl(url);
}

Desktop::Answer QtDesktop::message(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                                   Buttons buttons) {
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape or closing the window counts as No, since No is the only button Qt can take for
        // it. Only a real Yes gives Answer::Yes.
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    // Ok comes back however the box was closed, so it is no sign of consent.
    return Answer::Ok;
}

QString QtDesktop::openFileName(QWidget* parent, const QString& title, const QString& filter,
                                const QString& defaultSuffix) {
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // An empty string means the user cancelled; callers must test for it before using the path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDesktop::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                const QString& defaultSuffix) {
    QFileDialog dialog(parent, title, QString(), filter);
    // In save mode the dialog itself asks before an existing file is chosen, and AnyFile below
    // admits names that do not exist yet.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// QSaveFile writes to a temporary file and renames it over `path` on commit, so a write that fails
// earlier leaves the old file whole. `error` may be null.
bool QtDesktop::writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // Flush before commit: the bytes wait in a buffer, and when writing them fails inside commit() (a full
    // disk) Qt 6.4 still puts the empty new file in place of the old one and reports success.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        // Read before cancelWriting(), which can replace the text of the step that failed with its
        // own.
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

void QtDesktop::clearClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Wayland compositors keep a copy of the last text copied and offer it again as soon as the
    // clipboard is empty (weston even ignores a request to empty it); there an offer of nothing takes
    // its place. It is made only over something to paste: Qt 6.4 keeps no offer it cannot hand on
    // (a compositor without a seat), and the mouse empties the clipboard at every move.
    const bool offerNothing = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    // On X11 selecting text with the mouse puts it in the primary selection, which a middle click
    // pastes: that is emptied too.
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection())
            continue;
        if (!offerNothing) {
            clipboard->clear(mode);
            continue;
        }
        const QMimeData* held = clipboard->mimeData(mode);
        if (held && !held->formats().isEmpty())
            clipboard->setMimeData(new QMimeData, mode);
    }
}

// Prints on the default printer without asking. False covers no default printer, an unusable one
// and a failed print alike; the caller cannot tell them apart.
bool QtDesktop::printDocument(const QTextDocument& document) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return false;
    return PrintOnPrinter(printer, document);
}

// The local calendar date, not UTC: the update reminder counts its days from this.
QDate QtDesktop::today() {
    return QDate::currentDate();
}

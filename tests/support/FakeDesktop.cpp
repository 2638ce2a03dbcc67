/*
 * Answers desktop calls from lists that a test fills beforehand, and notes messages, file dialogs
 * and prints for checking afterwards. Answers and file names are used up from the front, so they
 * must be queued in the order of the calls. File writes go to the real writer unless the test
 * makes them fail.
 */
#include "FakeDesktop.h"

#include "shell/QtDesktop.h"

#include <QTextDocument>

Desktop::Answer FakeDesktop::message(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                                     Buttons buttons) {
    const Message m{text, caption, icon, buttons, parent};
    messages << m;
    // Called after the message is noted but before an answer is taken, so the hook can still queue
    // one.
    if (onMessage)
        onMessage(m);
    // A box with only OK uses up no queued answer.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return answers.isEmpty() ? Answer::Yes : answers.takeFirst();
}

QString FakeDesktop::openFileName(QWidget*, const QString& title, const QString& filter,
                                  const QString& defaultSuffix) {
    dialogs << Dialog{false, title, filter, defaultSuffix};
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString FakeDesktop::saveFileName(QWidget*, const QString& title, const QString& filter,
                                  const QString& defaultSuffix) {
    dialogs << Dialog{true, title, filter, defaultSuffix};
    // Opening and saving share one queue; an empty one gives an empty name, as a cancelled
    // QFileDialog does.
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

bool FakeDesktop::writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    if (failWrites) {
        if (error)
            *error = QStringLiteral("No space left on device");
        return false;
    }
    // The real atomic writer, so tests see what users get on disk.
    return QtDesktop().writeFile(path, bytes, error);
}

bool FakeDesktop::printDocument(const QTextDocument& document) {
    // A failed print leaves both the count and the texts unchanged.
    if (!printerPresent)
        return false;
    ++prints;
    printedTexts << document.toPlainText();
    return true;
}

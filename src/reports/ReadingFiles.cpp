#include "reports/ReadingFiles.h"
#include "seam/ProgramTitle.h"

#include "core/Reading.h"
#include "reports/ReadingFileFormat.h"
#include "seam/Desktop.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The start of the file, never more than a reader needs. Anything but a regular file (a folder, a pipe,
// a device) reads as nothing, and opening never waits for a writer on a pipe.
QByteArray ReadStart(const QString& path) {
    const auto limit = static_cast<qint64>(kReadingFileReadLimit);
    QFile file;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
#else
    if (!QFileInfo(path).isFile())
        return {};
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
#endif
    const QByteArray bytes = file.read(limit);
    return bytes;
}

} // namespace

void SaveReading(const Reading& reading, Desktop& desktop, QWidget* parent) {
    // Qt shows the description and takes the pattern from the parentheses.
    const QString path =
        desktop.saveFileName(parent, QStringLiteral("Save Your Zodiac Signs Result ...."),
                             QStringLiteral("Rich Text Format (*.zod)"), QStringLiteral("zod"));
    if (path.isEmpty())
        return;
    const std::string bytes = EncodeReadingFile(reading.Name, reading.Month, reading.Day, reading.Year);
    QString reason;
    if (!desktop.writeFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &reason)) {
        // A reading the user believes saved but is not would be lost without a word.
        QString text = QStringLiteral("The reading could not be saved.");
        if (!reason.isEmpty())
            text += QStringLiteral("\n\n") + reason;
        desktop.message(parent, text, ProgramTitle(), Desktop::Icon::Critical);
    }
}

std::optional<StoredInput> OpenReading(Desktop& desktop, QWidget* parent) {
    const QString path =
        desktop.openFileName(parent, QStringLiteral("Select the source file"),
                             QStringLiteral("Kestrav Free Zodiac Signs (*.zod)"), QStringLiteral("zod"));
    if (path.isEmpty())
        return std::nullopt;
    return OpenReadingPath(path, desktop, parent);
}

std::optional<StoredInput> OpenReadingPath(const QString& path, Desktop& desktop, QWidget* parent) {
    if (path.right(3) != QLatin1String("zod")) {
        desktop.message(parent, QStringLiteral("Please Check The File."), ProgramTitle(),
                        Desktop::Icon::Critical);
        return std::nullopt;
    }
    const QByteArray bytes = ReadStart(path);
    const std::array<std::string, 4> lines =
        DecodeReadingFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    StoredInput input;
    for (std::size_t i = 0; i < input.size(); ++i)
        input[i] = QString::fromStdString(lines[i]);
    return input;
}

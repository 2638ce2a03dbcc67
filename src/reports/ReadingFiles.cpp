#include "reports/ReadingFiles.h"
#include "seam/ProgramTitle.h"

#include "core/Reading.h"
#include "reports/ReadingFileFormat.h"
#include "seam/Desktop.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <QDir>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

// The first four lines, read piece by piece and never past what the decoder needs. Anything but a regular
// file (a folder, a pipe, a device), and a file that cannot be read, reads as four empty lines; opening
// never waits for a writer on a pipe.
std::array<std::string, 4> ReadLines(const QString& path) {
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
#elif defined(Q_OS_WIN)
    // The same check on the handle that is then read: a file on a disk, not a folder, a named pipe or a
    // device (NUL, CON, COM1 answer to any folder). Other programs may go on writing or deleting it.
    const HANDLE handle =
        ::CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ::CloseHandle(handle);
        return {};
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return {};
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        return {};
    }
#else
    if (!QFileInfo(path).isFile())
        return {};
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
#endif
    ReadingFileDecoder decoder;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    while (decoder.wantsMore()) {
        const qint64 count = file.read(buffer.data(), buffer.size());
        if (count < 0)
            return {};
        if (count == 0)
            break;
        decoder.feed(std::string_view(buffer.constData(), static_cast<std::size_t>(count)));
    }
    return decoder.lines();
}

// Why the reading was not saved, and what the user can do about it.
QString RefusalText(const EncodedReadingFile& file) {
    if (file.refusal == ReadingFileRefusal::TooLong)
        return QCoreApplication::translate(
            "ReadingFiles", "The reading was not saved: the name is too long for a reading file. "
                            "Please go back, type a shorter name, and save the reading again.");
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(file.character), 4, 16, QLatin1Char('0')).toUpper();
    return QCoreApplication::translate(
               "ReadingFiles",
               "The reading was not saved: the name holds a character that a reading file cannot keep (%1). "
               "Such characters are rare; the flag emoji of Scotland, England and Wales are made with "
               "some of them. Please go back, type the name without that character, and save the reading "
               "again.")
        .arg(code);
}

} // namespace

void SaveReading(const Reading& reading, Desktop& desktop, QWidget* parent) {
    // A file that held another name would be lost data reported as success; and the user should not
    // pick a file only to hear that nothing can go into it.
    const EncodedReadingFile file = EncodeReadingFile(reading.Name, reading.Month, reading.Day, reading.Year);
    if (file.refusal != ReadingFileRefusal::None) {
        desktop.message(parent, RefusalText(file), ProgramTitle(), Desktop::Icon::Critical);
        return;
    }
    // Qt shows the description and takes the pattern from the parentheses.
    const QString path = desktop.saveFileName(
        parent, QCoreApplication::translate("ReadingFiles", "Save Your Zodiac Signs Result ...."),
        QCoreApplication::translate("ReadingFiles", "Rich Text Format (*.zod)"), QStringLiteral("zod"));
    if (path.isEmpty())
        return;
    const std::string& bytes = file.bytes;
    QString reason;
    if (!desktop.writeFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &reason)) {
        // A reading the user believes saved but is not would be lost without a word.
        const QString text =
            reason.isEmpty()
                ? QCoreApplication::translate("ReadingFiles", "The reading could not be saved.")
                //: %1 is the system's reason, such as "No space left on device".
                : QCoreApplication::translate("ReadingFiles", "The reading could not be saved.\n\n%1")
                      .arg(reason);
        desktop.message(parent, text, ProgramTitle(), Desktop::Icon::Critical);
    }
}

std::optional<StoredInput> OpenReading(Desktop& desktop, QWidget* parent) {
    const QString path =
        desktop.openFileName(parent, QCoreApplication::translate("ReadingFiles", "Select the source file"),
                             QCoreApplication::translate("ReadingFiles", "Kestrav Free Zodiac Signs (*.zod)"),
                             QStringLiteral("zod"));
    if (path.isEmpty())
        return std::nullopt;
    return OpenReadingPath(path, desktop, parent);
}

std::optional<StoredInput> OpenReadingPath(const QString& path, Desktop& desktop, QWidget* parent) {
    if (path.right(3) != QLatin1String("zod")) {
        desktop.message(parent, QCoreApplication::translate("ReadingFiles", "Please Check The File."),
                        ProgramTitle(), Desktop::Icon::Critical);
        return std::nullopt;
    }
    const std::array<std::string, 4> lines = ReadLines(path);
    StoredInput input;
    for (std::size_t i = 0; i < input.size(); ++i)
        input[i] = QString::fromStdString(lines[i]);
    return input;
}

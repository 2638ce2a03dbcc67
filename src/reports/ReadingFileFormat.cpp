// Encoding and decoding of reading files.
#include "reports/ReadingFileFormat.h"

#include "reports/Cp1252.h"

namespace {

void AppendLine(std::string& out, const std::string& utf8) {
    out += ScrambleBytes(Utf8ToCp1252(utf8));
    out += "\r\n";
}

} // namespace

std::string EncodeReadingFile(const std::string& name, const std::string& month, int day, int year) {
    std::string out;
    AppendLine(out, name);
    AppendLine(out, month);
    AppendLine(out, std::to_string(day));
    AppendLine(out, std::to_string(year));
    return out;
}

std::array<std::string, 4> DecodeReadingFile(std::string_view bytes) {
    bytes = bytes.substr(0, kReadingFileReadLimit);
    std::array<std::string, 4> lines;
    std::size_t pos = 0;
    for (std::string& line : lines) {
        if (pos >= bytes.size()) {
            break;
        }
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        // Too long for the scrambler: reads as "", and nothing of it is copied.
        if (end - pos <= kScrambleMaxLength) {
            line = Cp1252ToUtf8(UnscrambleBytes(bytes.substr(pos, end - pos)));
        }
        pos = end;
        if (pos < bytes.size()) {
            const bool carriageReturn = bytes[pos] == '\r';
            ++pos;
            if (carriageReturn && pos < bytes.size() && bytes[pos] == '\n') {
                ++pos;
            }
        }
    }
    return lines;
}

// Encoding and decoding of reading files.
#include "reports/ReadingFileFormat.h"

#include "reports/Cp1252.h"

#include <algorithm>

namespace {

// Turns a reading into four scrambled lines and back. Encoding converts each text to Windows-1252,
// scrambles it and then adds a plain CR LF; the shift of 14 yields no code below 14, so no text
// can contain a line end. Decoding collects raw bytes line by line across feeds and unscrambles
// them only when the lines are asked for.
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

void ReadingFileDecoder::feed(std::string_view bytes) {
    // taken_ never passes the limit, so the subtraction cannot wrap; at the limit the piece
    // becomes empty.
    bytes = bytes.substr(0, kReadingFileReadLimit - taken_);
    taken_ += bytes.size();
    std::size_t pos = 0;
    while (pos < bytes.size() && line_ < kept_.size()) {
        // The flag outlives the call, so a CR LF split between two pieces still ends one line, not
        // two.
        if (afterCr_) {
            afterCr_ = false;
            if (bytes[pos] == '\n') {
                ++pos;
                continue;
            }
        }
        const std::size_t end = bytes.find_first_of("\r\n", pos);
        const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        // One byte past the scrambler's limit is enough to know the line is too long.
        std::string& line = kept_[line_];
        if (line.size() <= kScrambleMaxLength) {
            line.append(bytes.substr(pos, std::min(stop - pos, kScrambleMaxLength + 1 - line.size())));
        }
        // The unfinished line stays in its slot, and the next piece is appended to it.
        if (end == std::string_view::npos) {
            break;
        }
        afterCr_ = bytes[end] == '\r';
        ++line_;
        pos = end + 1;
    }
}

bool ReadingFileDecoder::wantsMore() const {
    return line_ < kept_.size() && taken_ < kReadingFileReadLimit;
}

std::array<std::string, 4> ReadingFileDecoder::lines() const {
    std::array<std::string, 4> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Too long for the scrambler: reads as "".
        if (kept_[i].size() <= kScrambleMaxLength) {
            lines[i] = Cp1252ToUtf8(UnscrambleBytes(kept_[i]));
        }
    }
    return lines;
}

std::array<std::string, 4> DecodeReadingFile(std::string_view bytes) {
    ReadingFileDecoder decoder;
    decoder.feed(bytes);
    return decoder.lines();
}

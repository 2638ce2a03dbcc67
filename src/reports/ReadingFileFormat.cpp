// Encoding and decoding of reading files.
#include "reports/ReadingFileFormat.h"

#include "reports/Utf8.h"

#include <algorithm>

namespace {

bool ScramblerKeeps(std::string_view bytes) {
    if (bytes.size() > kScrambleMaxLength) {
        return false;
    }
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) > 255 - kScrambleShift) {
            return false;
        }
    }
    return true;
}

// The first character above the highest the scrambler keeps, or U+FFFD where the text is not UTF-8.
char32_t FirstCharacterNotKept(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, cp);
        if (length == 0) {
            return 0xFFFD;
        }
        if (cp > kHighestKeptCharacter) {
            return cp;
        }
        pos += length;
    }
    return 0;
}

ReadingFileRefusal AppendLine(std::string& out, const std::string& utf8, const AnsiCodePage& codePage,
                              char32_t& notKept) {
    // Every character takes at least one byte in any code page: a text this long is surely too long.
    if (utf8.size() > 4 * kScrambleMaxLength) {
        return ReadingFileRefusal::TooLong;
    }
    // Code-page bytes that happen to be UTF-8 ("Ã©" in Windows-1252) would read back as other text.
    const std::optional<std::string> coded = codePage.encode(utf8);
    if (coded && ScramblerKeeps(*coded) && !IsMultiByteUtf8(*coded)) {
        out += ScrambleBytes(*coded);
    } else {
        notKept = FirstCharacterNotKept(utf8);
        if (notKept != 0) {
            return ReadingFileRefusal::CharacterNotKept;
        }
        if (!ScramblerKeeps(utf8)) {
            return ReadingFileRefusal::TooLong;
        }
        out += ScrambleBytes(utf8);
    }
    out += "\r\n";
    return ReadingFileRefusal::None;
}

} // namespace

EncodedReadingFile EncodeReadingFile(const std::string& name, const std::string& month, int day, int year,
                                     const AnsiCodePage& codePage) {
    EncodedReadingFile file;
    for (const std::string& line : {name, month, std::to_string(day), std::to_string(year)}) {
        file.refusal = AppendLine(file.bytes, line, codePage, file.character);
        if (file.refusal != ReadingFileRefusal::None) {
            file.bytes.clear();
            return file;
        }
    }
    return file;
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
            const std::string bytes = UnscrambleBytes(kept_[i]);
            lines[i] = IsMultiByteUtf8(bytes) ? bytes : codePage_->decode(bytes);
        }
    }
    return lines;
}

std::array<std::string, 4> DecodeReadingFile(std::string_view bytes, const AnsiCodePage& codePage) {
    ReadingFileDecoder decoder(codePage);
    decoder.feed(bytes);
    return decoder.lines();
}

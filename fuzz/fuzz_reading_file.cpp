// Reading files from anywhere: decoding arbitrary bytes, and writing then reading back any inputs.
#include "FuzzSupport.h"

#include "reports/Cp1252.h"
#include "reports/ReadingFileFormat.h"

#include <string>

namespace {

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// What a text looks like after a trip through a file: a character the code page lacks becomes '?',
// one the scrambler cannot shift (code above 255 - shift) is gone, and a text too long is empty.
std::string ExpectedAfterTrip(const std::vector<char32_t>& cps) {
    if (cps.size() > kScrambleMaxLength) {
        return std::string();
    }
    std::string out;
    for (const char32_t cp : cps) {
        const int code = CodePointToCp1252(cp);
        if (code < 0) {
            out += '?';
            continue;
        }
        fuzz::Check(Cp1252ToCodePoint(static_cast<unsigned char>(code)) == cp, "code page tables disagree");
        if (code <= 255 - kScrambleShift) {
            AppendUtf8(out, cp);
        }
    }
    return out;
}

int IntFrom(const std::string& bytes) {
    unsigned value = 0;
    for (std::size_t i = 0; i < bytes.size() && i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return static_cast<int>(value);
}

void CheckDecodeAnything(std::string_view bytes) {
    const auto lines = DecodeReadingFile(bytes);
    std::vector<char32_t> cps;
    for (const std::string& line : lines) {
        fuzz::Check(fuzz::DecodeUtf8(line, cps), "decoded line is not UTF-8");
        fuzz::Check(cps.size() <= bytes.size(), "decoded line longer than the file");
        fuzz::Check(cps.size() <= kScrambleMaxLength, "decoded line longer than the scrambler allows");
    }
}

void CheckFileShape(const std::string& file) {
    int lineEnds = 0;
    for (std::size_t i = 0; i < file.size(); ++i) {
        const auto byte = static_cast<unsigned char>(file[i]);
        if (byte == '\r') {
            fuzz::Check(i + 1 < file.size() && file[i + 1] == '\n', "CR without LF");
            ++lineEnds;
            ++i;
            continue;
        }
        fuzz::Check(byte != '\n', "bare LF in a reading file");
        fuzz::Check(byte >= kScrambleShift, "byte below the shift in a reading file");
    }
    fuzz::Check(lineEnds == 4, "reading file does not have four lines");
    fuzz::Check(file.size() >= 2 && file.compare(file.size() - 2, 2, "\r\n") == 0,
                "text after the last line");
}

void CheckRoundTrip(std::string name, const std::string& month, const std::string& numbers,
                    const std::string& padding) {
    // Now and then push the name across the scrambler's length limit.
    if (!padding.empty() && static_cast<unsigned char>(padding[0]) >= 0xF0) {
        const std::size_t target = kScrambleMaxLength - 8 + static_cast<unsigned char>(padding[0]) % 16;
        if (name.size() < target) {
            name.insert(0, target - name.size(), 'a');
        }
    }
    const int day = IntFrom(numbers);
    const int year = IntFrom(numbers.size() > 4 ? numbers.substr(4) : std::string());
    const std::string file = EncodeReadingFile(name, month, day, year);
    CheckFileShape(file);
    const auto lines = DecodeReadingFile(file);
    std::vector<char32_t> cps;
    if (fuzz::DecodeUtf8(name, cps)) {
        fuzz::Check(lines[0] == ExpectedAfterTrip(cps), "name does not come back");
    }
    if (fuzz::DecodeUtf8(month, cps)) {
        fuzz::Check(lines[1] == ExpectedAfterTrip(cps), "month does not come back");
    }
    fuzz::Check(lines[2] == std::to_string(day), "day does not come back");
    fuzz::Check(lines[3] == std::to_string(year), "year does not come back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckDecodeAnything(bytes);
    const auto parts = fuzz::SplitParts(data, size, 4);
    CheckRoundTrip(parts[0], parts[1], parts[2], parts[3]);
    return 0;
}

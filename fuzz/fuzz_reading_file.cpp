// Reading files from anywhere: decoding arbitrary bytes, and writing then reading back any inputs.
#include "FuzzSupport.h"

#include "reports/Cp1252.h"
#include "reports/ReadingFileFormat.h"

#include <string>

namespace {

// Windows-1252's characters all lie in the Basic Multilingual Plane.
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

bool AboveAscii(std::string_view bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// Well-formed UTF-8 with a character beyond ASCII, by the independent reader.
bool LooksLikeUtf8(std::string_view bytes) {
    std::vector<char32_t> cps;
    return fuzz::DecodeUtf8(bytes, cps) && AboveAscii(bytes);
}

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

std::string Shifted(std::string_view bytes, int shift) {
    std::string out;
    for (const char c : bytes) {
        const int code = static_cast<unsigned char>(c) + shift;
        if (code >= 0 && code <= 255) {
            out += static_cast<char>(code);
        }
    }
    return out;
}

// The Windows-1252 bytes of a text, worked out here one code point at a time; nothing when one has none.
bool Cp1252Bytes(const std::vector<char32_t>& cps, std::string& out) {
    out.clear();
    for (const char32_t cp : cps) {
        const int code = CodePointToCp1252(cp);
        if (code < 0) {
            return false;
        }
        fuzz::Check(Cp1252ToCodePoint(static_cast<unsigned char>(code)) == cp, "code page tables disagree");
        out += static_cast<char>(code);
    }
    return true;
}

// What a line of the file must hold for a text, or nothing when it cannot be kept whole: Windows-1252
// bytes when the scrambler keeps them all and they would not read as UTF-8, else the UTF-8 itself when
// the scrambler keeps that (every character up to U+7FFFF).
bool ExpectedLine(const std::string& utf8, std::string& line) {
    std::vector<char32_t> cps;
    if (!fuzz::DecodeUtf8(utf8, cps)) {
        return false;
    }
    std::string cp1252;
    if (Cp1252Bytes(cps, cp1252) && ScramblerKeeps(cp1252) && !LooksLikeUtf8(cp1252)) {
        line = Shifted(cp1252, kScrambleShift);
        return true;
    }
    for (const char32_t cp : cps) {
        if (cp > 0x7FFFF) {
            return false;
        }
    }
    if (!ScramblerKeeps(utf8)) {
        return false;
    }
    line = Shifted(utf8, kScrambleShift);
    return true;
}

int IntFrom(const std::string& bytes) {
    unsigned value = 0;
    for (std::size_t i = 0; i < bytes.size() && i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return static_cast<int>(value);
}

// The first four lines of a file, split here at CR LF, LF or a lone CR.
std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < bytes.size() && lines.size() <= 4; ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            lines.emplace_back();
            continue;
        }
        lines.back() += bytes[i];
    }
    lines.resize(4);
    return lines;
}

void CheckDecodeAnything(std::string_view bytes) {
    const auto lines = DecodeReadingFile(bytes, Windows1252CodePage());
    std::vector<char32_t> cps;
    for (const std::string& line : lines) {
        fuzz::Check(fuzz::DecodeUtf8(line, cps), "decoded line is not UTF-8");
        fuzz::Check(cps.size() <= bytes.size(), "decoded line longer than the file");
        fuzz::Check(cps.size() <= kScrambleMaxLength, "decoded line longer than the scrambler allows");
    }
    if (bytes.size() > kReadingFileReadLimit) {
        return;
    }
    // Each line: its unscrambled bytes as they are when they are UTF-8 beyond ASCII, else each byte
    // as its Windows-1252 character.
    const std::vector<std::string> raw = SplitLines(bytes);
    for (std::size_t i = 0; i < 4; ++i) {
        std::string expected;
        if (raw[i].size() <= kScrambleMaxLength) {
            const std::string plain = Shifted(raw[i], -kScrambleShift);
            if (LooksLikeUtf8(plain)) {
                expected = plain;
            } else {
                for (const char c : plain) {
                    AppendUtf8(expected, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
                }
            }
        }
        fuzz::Check(lines[i] == expected, "a line does not read as its bytes say");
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
    const EncodedReadingFile file = EncodeReadingFile(name, month, day, year, Windows1252CodePage());

    std::string nameLine;
    std::string monthLine;
    const bool keepable = ExpectedLine(name, nameLine) && ExpectedLine(month, monthLine);
    fuzz::Check((file.refusal == ReadingFileRefusal::None) == keepable,
                "refused a text it keeps, or the reverse");
    if (!keepable) {
        fuzz::Check(file.bytes.empty(), "a refused reading still has bytes");
        return;
    }
    CheckFileShape(file.bytes);
    const std::string expected = nameLine + "\r\n" + monthLine + "\r\n" +
                                 Shifted(std::to_string(day), kScrambleShift) + "\r\n" +
                                 Shifted(std::to_string(year), kScrambleShift) + "\r\n";
    fuzz::Check(file.bytes == expected, "file bytes other than the rule gives");
    const auto lines = DecodeReadingFile(file.bytes, Windows1252CodePage());
    fuzz::Check(lines[0] == name, "name does not come back exactly");
    fuzz::Check(lines[1] == month, "month does not come back exactly");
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

// UTF-8 <-> Windows-1252.
#include "reports/Cp1252.h"

#include "reports/Utf8.h"

#include <cstdint>

namespace {

// Bytes 0x80 to 0x9F; every other byte is the code point of the same value.
const char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

} // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        // Byte 0x80, for example, gives U+20AC, the euro sign.
        return kHighControls[byte - 0x80];
    }
    return byte;
}

int CodePointToCp1252(char32_t codePoint) {
    // U+0080 to U+009F are left out because most of those bytes stand for other characters here.
    // They go through the table, which holds only the five that map to themselves.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == codePoint) {
            // The position in the table gives the byte: U+201C is at index 19, so it becomes 0x93.
            return 0x80 + i;
        }
    }
    return -1;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, cp);
        if (length == 0) {
            out += '?';
            // Moves on by a single byte, so decoding can pick up again at the next valid
            // character.
            ++pos;
            continue;
        }
        const int code = CodePointToCp1252(cp);
        out += code < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(code));
        pos += length;
    }
    return out;
}

std::optional<std::string> Utf8ToCp1252Exactly(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, cp);
        // Malformed input and a character outside the code page both become -1, so one test
        // rejects either. It also means pos never advances by a zero length, which would loop
        // forever.
        const int code = length == 0 ? -1 : CodePointToCp1252(cp);
        if (code < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(static_cast<unsigned char>(code));
        pos += length;
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    // Only a starting size: a byte above 0x7F takes two or three bytes in UTF-8, and the string
    // grows as needed.
    out.reserve(cp1252.size());
    for (const char c : cp1252) {
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

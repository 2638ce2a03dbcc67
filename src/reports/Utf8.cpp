// UTF-8, strictly: only the shortest forms of Unicode scalar values.
#include "reports/Utf8.h"

// The caller must pass a pos inside the text, since the lead byte is read without a check. When
// the result is 0, codePoint is left untouched.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    // The range allowed for the next byte; some leads narrow it, for the second byte only.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t cp = 0;
    // 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which fit in
    // one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        // No overlong forms and no surrogates.
        if (lead == 0xE0) {
            low = 0xA0;
        } else if (lead == 0xED) {
            // ED A0 would begin U+D800, the first surrogate.
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        // No overlong forms and nothing above U+10FFFF.
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        return 0;
    }
    if (text.size() - pos < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if (next < low || next > high) {
            return 0;
        }
        low = 0x80;
        high = 0xBF;
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    codePoint = cp;
    return length;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 becomes C3 A9: the top bits give 3, the low six give 0x29.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Reads on after the first multi-byte character, because a malformed byte anywhere later still
// makes the answer false. Empty and pure ASCII texts also give false.
bool IsMultiByteUtf8(std::string_view text) {
    bool multiByte = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, pos, cp);
        if (length == 0) {
            return false;
        }
        multiByte = multiByte || length > 1;
        pos += length;
    }
    return multiByte;
}

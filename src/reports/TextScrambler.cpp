// Scrambling: every code moves by the fixed shift; codes pushed outside 0..255 are left out.
#include "reports/TextScrambler.h"

#include "reports/Cp1252.h"

namespace {

std::string Shift(std::string_view bytes, int shift) {
    // An input too long for a 16-bit length counts as length 0.
    const std::size_t n = bytes.size() > kScrambleMaxLength ? 0 : bytes.size();
    std::string out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int code = static_cast<unsigned char>(bytes[i]) + shift;
        if (code >= 0 && code <= 255) {
            out += static_cast<char>(static_cast<unsigned char>(code));
        }
    }
    return out;
}

// A UTF-8 code point is at most four bytes, so a longer text surely holds too many characters;
// this saves converting a huge input only to throw it away.
bool SurelyTooLong(const std::string& utf8) {
    return utf8.size() > 4 * kScrambleMaxLength;
}

} // namespace

std::string ScrambleBytes(std::string_view cp1252) {
    return Shift(cp1252, kScrambleShift);
}

std::string UnscrambleBytes(std::string_view cp1252) {
    return Shift(cp1252, -kScrambleShift);
}

std::string ScrambleText(const std::string& utf8) {
    if (SurelyTooLong(utf8)) {
        return std::string();
    }
    return Cp1252ToUtf8(ScrambleBytes(Utf8ToCp1252(utf8)));
}

std::string UnscrambleText(const std::string& utf8) {
    if (SurelyTooLong(utf8)) {
        return std::string();
    }
    return Cp1252ToUtf8(UnscrambleBytes(Utf8ToCp1252(utf8)));
}

// The text scrambler on any bytes and any UTF-8: what goes in comes back, and nothing breaks a line.
#include "FuzzSupport.h"

#include "reports/Cp1252.h"
#include "reports/TextScrambler.h"

#include <string>

namespace {

std::string Without(std::string_view bytes, bool (*drop)(unsigned char)) {
    std::string out;
    for (const char c : bytes) {
        if (!drop(static_cast<unsigned char>(c))) {
            out += c;
        }
    }
    return out;
}

void CheckBytes(std::string_view bytes) {
    const std::string scrambled = ScrambleBytes(bytes);
    const std::string unscrambled = UnscrambleBytes(bytes);
    fuzz::Check(scrambled.size() <= bytes.size() && unscrambled.size() <= bytes.size(), "result grew");
    // A length equal to the limit is still accepted. Past this point the scrambled bytes are
    // within the limit too, as they never outnumber the input, so unscrambling them is not refused
    // for length.
    if (bytes.size() > kScrambleMaxLength) {
        fuzz::Check(scrambled.empty() && unscrambled.empty(), "overlong input not refused");
        return;
    }
    for (const char c : scrambled) {
        fuzz::Check(static_cast<unsigned char>(c) >= kScrambleShift, "scrambled byte below the shift");
    }
    // Bytes above 255 - kScrambleShift would pass 255 when shifted and are dropped, so the round
    // trip is compared with the input less those bytes.
    fuzz::Check(UnscrambleBytes(scrambled) ==
                    Without(bytes, [](unsigned char c) { return c > 255 - kScrambleShift; }),
                "bytes do not come back");
    // The other direction loses the bytes below the shift, which would fall under zero.
    fuzz::Check(ScrambleBytes(unscrambled) ==
                    Without(bytes, [](unsigned char c) { return c < kScrambleShift; }),
                "unscrambling is not the inverse");
}

void CheckText(const std::string& text) {
    const std::string scrambled = ScrambleText(text);
    std::vector<char32_t> in;
    std::vector<char32_t> out;
    fuzz::Check(fuzz::DecodeUtf8(scrambled, out), "scrambled text is not UTF-8");
    fuzz::Check(scrambled.find_first_of("\r\n") == std::string::npos, "line break in scrambled text");
    const bool wellFormed = fuzz::DecodeUtf8(text, in);
    // Ill-formed input counts at most one character per byte.
    fuzz::Check(out.size() <= (wellFormed ? in.size() : text.size()), "scrambled text longer than its input");
    // The checks above hold for any text; the exact round trip is asked only of well-formed text
    // within the limit, counted in characters, not bytes.
    if (!wellFormed || in.size() > kScrambleMaxLength) {
        return;
    }
    bool fits = true;
    for (const char32_t cp : in) {
        const int code = CodePointToCp1252(cp);
        // A negative code means the character has no Windows-1252 byte; one such character is
        // enough to skip the comparison.
        fits = fits && code >= 0 && code <= 255 - kScrambleShift;
    }
    if (fits) {
        fuzz::Check(UnscrambleText(scrambled) == text, "text does not come back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks a length near the 16-bit limit now and then; the rest is the text.
    const unsigned char mode = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // An empty text would keep the loop below from ever ending.
    if (mode >= 0xF0 && !text.empty()) {
        // Mode 0xF0 gives the limit less 8, 0xF8 the limit itself and 0xFF the limit plus 7, so
        // both sides are reached.
        const std::size_t target = kScrambleMaxLength - 8 + (mode & 0x0F);
        std::string longer;
        while (longer.size() < target) {
            longer += text;
        }
        // The cut counts bytes and may split a character, which CheckText then takes as
        // ill-formed.
        text = longer.substr(0, target);
    }
    CheckBytes(text);
    CheckText(text);
    return 0;
}

// Reading and writing UTF-8 one code point at a time, for the code page and reading-file units.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of the well-formed UTF-8 sequence at text[pos] and its code point, or 0 when there is none
// (a stray or cut byte, an overlong form, a surrogate, anything above U+10FFFF).
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& codePoint);

// Appends one code point (at most U+10FFFF, no surrogate) as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// The text is well-formed UTF-8 and holds at least one character beyond ASCII: such bytes are almost
// never meant as a single-byte code page.
bool IsMultiByteUtf8(std::string_view text);

// The one place where text crosses between UTF-8 and the Windows-1252 code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Unicode code point of a Windows-1252 byte. Every byte has one: the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same value,
// so every byte survives a trip to UTF-8 and back.
char32_t Cp1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the code page cannot hold it.
int CodePointToCp1252(char32_t codePoint);

// One byte per code point; a code point the code page cannot hold and every byte of invalid UTF-8
// become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// One byte per code point, or nothing when the text is not well-formed UTF-8 or holds a code point
// the code page cannot hold.
std::optional<std::string> Utf8ToCp1252Exactly(std::string_view utf8);

// Valid UTF-8, one code point per byte.
std::string Cp1252ToUtf8(std::string_view cp1252);

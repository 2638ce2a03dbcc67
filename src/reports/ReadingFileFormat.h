// The bytes of a reading file: four scrambled lines (name, month, day, year), each ended by CR LF.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "reports/TextScrambler.h"

// The most bytes a reader ever looks at: four lines of the longest text the scrambler accepts, each
// with a two-byte line end. Reading only this much keeps a huge or endless file harmless, and the
// decoder below looks at no more either, so the result is the same.
constexpr std::size_t kReadingFileReadLimit = 4 * (kScrambleMaxLength + 2);

// The exact file content; texts are UTF-8 and are written in Windows-1252.
std::string EncodeReadingFile(const std::string& name, const std::string& month, int day, int year);

// The unscrambled UTF-8 texts of the first four lines. A line ends at CR LF, LF or a lone CR; a
// missing line reads as "", and so does a line too long for the scrambler.
std::array<std::string, 4> DecodeReadingFile(std::string_view bytes);

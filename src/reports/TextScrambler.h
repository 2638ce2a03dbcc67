// The program's own reversible text transform for reading files and the stored setting.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every character code moves by this much. It must never change once files exist: saved reading
// files and the stored setting were written with it and would become unreadable with any other value.
// 14 is the smallest shift that keeps CR and LF out of scrambled text, so it drops the fewest
// accented letters (codes above 255 - 14 cannot be scrambled).
constexpr int kScrambleShift = 14;

// Lengths and positions are 16-bit: a longer input gives the empty result.
constexpr std::size_t kScrambleMaxLength = 32767;

// Over Windows-1252 bytes, one byte per character.
std::string ScrambleBytes(std::string_view cp1252);
std::string UnscrambleBytes(std::string_view cp1252);

// Over UTF-8 text, through the Windows-1252 code page (see Cp1252.h).
std::string ScrambleText(const std::string& utf8);
std::string UnscrambleText(const std::string& utf8);

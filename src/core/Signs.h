// Sign order, month names and the sun-sign rule.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Sign index n (1 to 12) is kSignNames[n - 1].
extern const std::array<std::string, 12> kSignNames;
extern const std::array<std::string, 12> kMonthNames;

// Sign index 1 to 12 of an exact, case-sensitive sign name; 0 when it names no sign.
int SignIndex(const std::string& sign);

// The sun sign for a day of a named month; no sign when Month is not one of the twelve names.
// The day is not checked against the month: below the cut-off gives the earlier sign.
std::optional<std::string> FindStarSign(std::int16_t Day, const std::string& Month);

// Removes leading and trailing space characters (only ' ', not tabs).
std::string TrimSpaces(const std::string& text);

// The Proceed steps after validation, in their fixed order: name, day, month, year, sign,
// sign profile, financial profile. A month outside the twelve keeps the previous sign.
struct Reading;
void FillReading(Reading& reading, const std::string& typedName, std::int16_t day, const std::string& month,
                 std::int16_t year);

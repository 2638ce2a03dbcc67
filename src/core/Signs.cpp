// Sign order, month names, the sun-sign rule and the Proceed steps that build a Reading.
#include "core/Signs.h"

#include "content/TextMarks.h"
#include "core/Reading.h"
#include "core/SignProfile.h"
#include "core/modFinancialAstrology.h"

// clang-format off
const std::array<std::string, 12> kSignNames = {
    KESTRAV_TEXT("Sign", "Aries"), KESTRAV_TEXT("Sign", "Taurus"), KESTRAV_TEXT("Sign", "Gemini"), KESTRAV_TEXT("Sign", "Cancer"),
    KESTRAV_TEXT("Sign", "Leo"), KESTRAV_TEXT("Sign", "Virgo"), KESTRAV_TEXT("Sign", "Libra"), KESTRAV_TEXT("Sign", "Scorpio"),
    KESTRAV_TEXT("Sign", "Sagittarius"), KESTRAV_TEXT("Sign", "Capricorn"), KESTRAV_TEXT("Sign", "Aquarius"), KESTRAV_TEXT("Sign", "Pisces")
};

// A month's position here also picks its row in kCutOffs, so the two tables must stay in the same
// calendar order.
const std::array<std::string, 12> kMonthNames = {
    KESTRAV_TEXT("Month", "January"), KESTRAV_TEXT("Month", "February"), KESTRAV_TEXT("Month", "March"), KESTRAV_TEXT("Month", "April"),
    KESTRAV_TEXT("Month", "May"), KESTRAV_TEXT("Month", "June"), KESTRAV_TEXT("Month", "July"), KESTRAV_TEXT("Month", "August"),
    KESTRAV_TEXT("Month", "September"), KESTRAV_TEXT("Month", "October"), KESTRAV_TEXT("Month", "November"), KESTRAV_TEXT("Month", "December")
};
// clang-format on

namespace {

// One row per month, in calendar order: a day below the cut-off gives the earlier sign.
struct MonthCutOff {
    // The first day of the month that already belongs to the later sign.
    std::int16_t cutOff;
    const char* before;
    const char* from;
};

// The later sign of each row is the earlier sign of the next, and December's Capricorn leads back
// into January. The names must be spelled exactly as in kSignNames, because Financial_Profile
// finds a sign by comparing text.
const MonthCutOff kCutOffs[12] = {
    {20, "Capricorn", "Aquarius"},   // January
    {19, "Aquarius", "Pisces"},      // February
    {21, "Pisces", "Aries"},         // March
    {21, "Aries", "Taurus"},         // April
    {21, "Taurus", "Gemini"},        // May
    {21, "Gemini", "Cancer"},        // June
    {21, "Cancer", "Leo"},           // July
    {21, "Leo", "Virgo"},            // August
    {21, "Virgo", "Libra"},          // September
    {21, "Libra", "Scorpio"},        // October
    {21, "Scorpio", "Sagittarius"},  // November
    {21, "Sagittarius", "Capricorn"} // December
};

} // namespace

// The result counts from 1, which leaves 0 free to mean no match.
int SignIndex(const std::string& sign) {
    for (std::size_t i = 0; i < kSignNames.size(); ++i) {
        if (kSignNames[i] == sign) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::optional<std::string> FindStarSign(std::int16_t Day, const std::string& Month) {
    for (std::size_t m = 0; m < kMonthNames.size(); ++m) {
        if (kMonthNames[m] == Month) {
            const MonthCutOff& row = kCutOffs[m];
            // The cut-off day itself gives the later sign: 18 February is Aquarius, while 19
            // February is Pisces.
            return std::string(Day < row.cutOff ? row.before : row.from);
        }
    }
    return std::nullopt;
}

std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::string();
    }
    // A character other than a space is known to exist by now, so this search cannot fail. For "
    // Ann Lee " first is 2 and last is 8, which keeps 7 characters, the inner space among them.
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void FillReading(Reading& reading, const std::string& typedName, std::int16_t day, const std::string& month,
                 std::int16_t year) {
    reading.Name = TrimSpaces(typedName);
    reading.Day = day;
    reading.Month = month;
    reading.Year = year;
    // The sign must be settled before the two profile steps, which both read it back from the
    // reading. With an unknown month they run again for the sign the reading already held.
    if (auto sign = FindStarSign(reading.Day, reading.Month)) {
        reading.StarSign = *sign;
    }
    StarSignDescription(reading, reading.StarSign);
    Financial_Profile(reading, reading.StarSign);
}

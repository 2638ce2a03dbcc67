// The sign profile table: short values here, long texts from the content tables.
#include "core/SignProfile.h"

#include "content/ContentTexts.h"
#include "core/Reading.h"
#include "core/Signs.h"

// clang-format off
const SignProfileRow kSignProfiles[12] = {
//   Element  RulingPlanet           LuckyNumber LuckyColor            LuckyDay     Compatibility          BirthStone    Quality
    {"Fire",  "Mars",                "9",        "Red",                "Tuesday",   "Leo & Sagittarius",   "Diamond",    "Cardinal"}, // Aries
    {"Earth", "Venus",               "6",        "Green",              "Friday",    "Capricorn & Virgo",   "Emerald",    "Fixed"},    // Taurus
    {"Air",   "Mercury",             "5",        "Yellow",             "Wednesday", "Aquarius & Libra",    "Agate",      "Mutable"},  // Gemini
    {"Water", "The Moon",            "2",        "Silver",             "Monday",    "Pisces & Scorpio",    "Pearl",      "Cardinal"}, // Cancer
    {"Fire",  "The Sun",             "8 & 9",    "Gold",               "Sunday",    "Aries & Sagittarius", "Ruby",       "Fixed"},    // Leo
    {"Earth", "Mercury",             "3 & 5",    "Blue",               "Wednesday", "Capricorn & Taurus",  "Sapphire",   "Mutable"},  // Virgo
    {"Air",   "Venus",               "6 & 9",    "Blue",               "Friday",    "Aquarius and Gemini", "Opal",       "Cardinal"}, // Libra
    {"Water", "Pluto and Mars",      "2 & 4",    "Burgundy and Black", "Tuesday",   "Cancer & Pisces",     "Topaz",      "Fixed"},    // Scorpio
    {"Fire",  "Jupiter",             "5 & 7",    "Purple",             "Thursday",  "Aries & Leo",         "Turquoise",  "Mutable"},  // Sagittarius
    {"Earth", "Saturn",              "8, 2",     "Brown",              "Saturday",  "Taurus & Virgo",      "Garnet",     "Cardinal"}, // Capricorn
    {"Air",   "Uranus and Saturn",   "1, 7",     "Violet",             "Wednesday", "Taurus & Virgo",      "Amethyst",   "Fixed"},    // Aquarius
    {"Water", "Neptune and Jupiter", "2, 6",     "Sea green",          "Friday",    "Taurus & Virgo",      "Aquamarine", "Mutable"},  // Pisces
};
// clang-format on

namespace {

// Copies the profile of one sign into a Reading from two tables that must keep the same row order,
// kSignProfiles for short values and kSignTexts for long ones. StarSignDescription gets the row
// from SignIndex and reads that row in both. Long texts pass through Text, which turns a null
// pointer into an empty string, because building a std::string from null is undefined. Short
// values are assigned directly, so no cell of kSignProfiles may be null.
std::string Text(const char* piece) {
    return piece ? std::string(piece) : std::string();
}

} // namespace

// FillReading passes the reading's own StarSign as the second argument, so the name may live
// inside the object being changed. That works because StarSign is not written here.
void StarSignDescription(Reading& reading, const std::string& StarSign) {
    const int index = SignIndex(StarSign);
    // Leaves before the first write, so an unknown name keeps the earlier profile whole; index 0
    // would otherwise read the row before the table.
    if (index == 0) {
        return;
    }
    // The index counts from 1 and the rows from 0: "Leo" gives index 5 and so row 4.
    const SignProfileRow& row = kSignProfiles[index - 1];
    const SignTexts& texts = kSignTexts[index - 1];
    reading.Element = row.Element;
    reading.RulingPlanet = row.RulingPlanet;
    // Stored in two pieces for some signs; joined with nothing between them.
    reading.PositiveTraits = Text(texts.PositiveTraits) + Text(texts.PositiveTraitsSecondPiece);
    reading.NegativeTraits = Text(texts.NegativeTraits);
    // Kept as text because a sign can have two numbers, such as "8 & 9" for Leo.
    reading.LuckyNumber = row.LuckyNumber;
    reading.LuckyColor = row.LuckyColor;
    reading.LuckyDay = row.LuckyDay;
    reading.Compatibility = row.Compatibility;
    reading.FamousPersons = Text(texts.FamousPersons);
    reading.BirthStone = row.BirthStone;
    reading.Quality = row.Quality;
}

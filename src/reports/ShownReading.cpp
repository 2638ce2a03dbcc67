/*
 * Turns the stored values of a reading into the texts a user sees, looking them up in the
 * translator under a context that names the kind of value. ShowReading fills a fresh ShownReading
 * field by field and keeps nothing between calls. The birth date is put together from a translated
 * pattern, so a language can set its own order of day, month and year.
 */
#include "reports/ShownReading.h"

#include "content/TextMarks.h"
#include "core/Reading.h"
#include "core/SignProfile.h"
#include "reports/Translator.h"

// Shares the "Sign" context with ShowReading, so a sign gets the same translation here as in a
// shown reading.
std::string ShownSign(const std::string& sign, const Translator& translator) {
    return translator.translated("Sign", sign);
}

std::string ShownMonth(const std::string& month, const Translator& translator) {
    return translator.translated("Month", month);
}

ShownReading ShowReading(const Reading& reading, const std::array<std::string, 13>& attributeNames,
                         const Translator& translator) {
    const auto shown = [&translator](const char* context, const std::string& text) {
        // An empty value (no reading yet) stays empty: a catalog's header sits under the empty text.
        return text.empty() ? std::string() : translator.translated(context, text);
    };
    ShownReading s;
    s.Name = reading.Name;
    //: The date of birth in the report: %1 is the month's name, %2 the day, %3 the year (digits).
    s.BirthDate =
        FillIn(translator.translated("Report", KESTRAV_TEXT("Report", "%1 %2, %3")),
               {shown("Month", reading.Month), std::to_string(reading.Day), std::to_string(reading.Year)});
    s.StarSign = shown("Sign", reading.StarSign);
    s.Element = shown("Element", reading.Element);
    s.RulingPlanet = shown("Ruling planet", reading.RulingPlanet);
    // Translated piece by piece, as it is stored, and joined the same way.
    const auto pieces = PositiveTraitsPieces(reading.PositiveTraits);
    // Without pieces the whole text is looked up as one, and an empty value stays empty.
    if (pieces.empty()) {
        s.PositiveTraits = shown("Positive traits", reading.PositiveTraits);
    } else {
        // Nothing is put between the pieces, so any space or comma must be part of a piece.
        for (const char* piece : pieces)
            s.PositiveTraits += translator.translated("Positive traits", piece);
    }
    s.NegativeTraits = shown("Negative traits", reading.NegativeTraits);
    s.LuckyNumber = shown("Lucky number", reading.LuckyNumber);
    s.LuckyColor = shown("Lucky colour", reading.LuckyColor);
    s.LuckyDay = shown("Lucky day", reading.LuckyDay);
    s.Compatibility = shown("Compatibility", reading.Compatibility);
    s.FamousPersons = reading.FamousPersons;
    s.BirthStone = shown("Birth stone", reading.BirthStone);
    s.Quality = shown("Quality", reading.Quality);
    s.FinancialProfile = shown("Money paragraph", reading.FinancialProfile);
    // The last slot is skipped: with 13 slots, i runs from 0 to 11.
    for (std::size_t i = 0; i + 1 < attributeNames.size(); ++i) {
        s.AttributeNames[i] = shown("Attribute name", attributeNames[i]);
        s.AttributePhrases[i] = shown("Attribute phrase", reading.AttributePhrases[i]);
    }
    return s;
}

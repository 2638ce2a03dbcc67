// The long texts of the sign profiles and financial profiles, in sign order.
#pragma once

#include <cstddef>

struct SignTexts {
    const char* PositiveTraits;
    // Only Leo's positive traits come in two pieces; they are joined with nothing between.
    const char* PositiveTraitsSecondPiece;
    const char* NegativeTraits;
    const char* FamousPersons;
};

extern const SignTexts kSignTexts[12];
extern const char* const kFinancialParagraphs[12];

// Birth dates of the famous people, so a check can prove each one belongs to its sign.
struct FamousBirthday {
    int signIndex; // 1 to 12
    const char* name;
    int month; // 1 to 12
    int day;
};
extern const FamousBirthday kFamousBirthdays[];
extern const std::size_t kFamousBirthdayCount;

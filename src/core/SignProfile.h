// The sign profile table and StarSignDescription.
#pragma once

#include <string>
#include <vector>

struct Reading;

struct SignProfileRow {
    const char* Element;
    const char* RulingPlanet;
    const char* LuckyNumber;
    const char* LuckyColor;
    const char* LuckyDay;
    const char* Compatibility;
    const char* BirthStone;
    const char* Quality;
};

// One row per sign, in sign order.
extern const SignProfileRow kSignProfiles[12];

// Fills the eleven profile fields for an exact sign name; an unknown name changes nothing.
void StarSignDescription(Reading& reading, const std::string& StarSign);

// The stored pieces a sign's positive traits are joined from, in order (Leo's come in two); none when
// the text is no sign's. A translation goes piece by piece, as the text is stored.
std::vector<const char*> PositiveTraitsPieces(const std::string& positiveTraits);

// The sign profile table: short values here, long texts from the content tables.
#include "core/SignProfile.h"

#include "content/ContentTexts.h"
#include "content/TextMarks.h"
#include "core/Reading.h"
#include "core/Signs.h"

// clang-format off
// Marked for the translators in one context per column, so that a translator sees what each word is.
const SignProfileRow kSignProfiles[12] = {
    {// Aries
     KESTRAV_TEXT("Element", "Fire"),
     KESTRAV_TEXT("Ruling planet", "Mars"),
     KESTRAV_TEXT("Lucky number", "9"),
     KESTRAV_TEXT("Lucky colour", "Red"),
     KESTRAV_TEXT("Lucky day", "Tuesday"),
     KESTRAV_TEXT("Compatibility", "Leo & Sagittarius"),
     KESTRAV_TEXT("Birth stone", "Diamond"),
     KESTRAV_TEXT("Quality", "Cardinal")
    },
    {// Taurus
     KESTRAV_TEXT("Element", "Earth"),
     KESTRAV_TEXT("Ruling planet", "Venus"),
     KESTRAV_TEXT("Lucky number", "6"),
     KESTRAV_TEXT("Lucky colour", "Green"),
     KESTRAV_TEXT("Lucky day", "Friday"),
     KESTRAV_TEXT("Compatibility", "Capricorn & Virgo"),
     KESTRAV_TEXT("Birth stone", "Emerald"),
     KESTRAV_TEXT("Quality", "Fixed")
    },
    {// Gemini
     KESTRAV_TEXT("Element", "Air"),
     KESTRAV_TEXT("Ruling planet", "Mercury"),
     KESTRAV_TEXT("Lucky number", "5"),
     KESTRAV_TEXT("Lucky colour", "Yellow"),
     KESTRAV_TEXT("Lucky day", "Wednesday"),
     KESTRAV_TEXT("Compatibility", "Aquarius & Libra"),
     KESTRAV_TEXT("Birth stone", "Agate"),
     KESTRAV_TEXT("Quality", "Mutable")
    },
    {// Cancer
     KESTRAV_TEXT("Element", "Water"),
     KESTRAV_TEXT("Ruling planet", "The Moon"),
     KESTRAV_TEXT("Lucky number", "2"),
     KESTRAV_TEXT("Lucky colour", "Silver"),
     KESTRAV_TEXT("Lucky day", "Monday"),
     KESTRAV_TEXT("Compatibility", "Pisces & Scorpio"),
     KESTRAV_TEXT("Birth stone", "Pearl"),
     KESTRAV_TEXT("Quality", "Cardinal")
    },
    {// Leo
     KESTRAV_TEXT("Element", "Fire"),
     KESTRAV_TEXT("Ruling planet", "The Sun"),
     KESTRAV_TEXT("Lucky number", "8 & 9"),
     KESTRAV_TEXT("Lucky colour", "Gold"),
     KESTRAV_TEXT("Lucky day", "Sunday"),
     KESTRAV_TEXT("Compatibility", "Aries & Sagittarius"),
     KESTRAV_TEXT("Birth stone", "Ruby"),
     KESTRAV_TEXT("Quality", "Fixed")
    },
    {// Virgo
     KESTRAV_TEXT("Element", "Earth"),
     KESTRAV_TEXT("Ruling planet", "Mercury"),
     KESTRAV_TEXT("Lucky number", "3 & 5"),
     KESTRAV_TEXT("Lucky colour", "Blue"),
     KESTRAV_TEXT("Lucky day", "Wednesday"),
     KESTRAV_TEXT("Compatibility", "Capricorn & Taurus"),
     KESTRAV_TEXT("Birth stone", "Sapphire"),
     KESTRAV_TEXT("Quality", "Mutable")
    },
    {// Libra
     KESTRAV_TEXT("Element", "Air"),
     KESTRAV_TEXT("Ruling planet", "Venus"),
     KESTRAV_TEXT("Lucky number", "6 & 9"),
     KESTRAV_TEXT("Lucky colour", "Blue"),
     KESTRAV_TEXT("Lucky day", "Friday"),
     KESTRAV_TEXT("Compatibility", "Aquarius and Gemini"),
     KESTRAV_TEXT("Birth stone", "Opal"),
     KESTRAV_TEXT("Quality", "Cardinal")
    },
    {// Scorpio
     KESTRAV_TEXT("Element", "Water"),
     KESTRAV_TEXT("Ruling planet", "Pluto and Mars"),
     KESTRAV_TEXT("Lucky number", "2 & 4"),
     KESTRAV_TEXT("Lucky colour", "Burgundy and Black"),
     KESTRAV_TEXT("Lucky day", "Tuesday"),
     KESTRAV_TEXT("Compatibility", "Cancer & Pisces"),
     KESTRAV_TEXT("Birth stone", "Topaz"),
     KESTRAV_TEXT("Quality", "Fixed")
    },
    {// Sagittarius
     KESTRAV_TEXT("Element", "Fire"),
     KESTRAV_TEXT("Ruling planet", "Jupiter"),
     KESTRAV_TEXT("Lucky number", "5 & 7"),
     KESTRAV_TEXT("Lucky colour", "Purple"),
     KESTRAV_TEXT("Lucky day", "Thursday"),
     KESTRAV_TEXT("Compatibility", "Aries & Leo"),
     KESTRAV_TEXT("Birth stone", "Turquoise"),
     KESTRAV_TEXT("Quality", "Mutable")
    },
    {// Capricorn
     KESTRAV_TEXT("Element", "Earth"),
     KESTRAV_TEXT("Ruling planet", "Saturn"),
     KESTRAV_TEXT("Lucky number", "8, 2"),
     KESTRAV_TEXT("Lucky colour", "Brown"),
     KESTRAV_TEXT("Lucky day", "Saturday"),
     KESTRAV_TEXT("Compatibility", "Taurus & Virgo"),
     KESTRAV_TEXT("Birth stone", "Garnet"),
     KESTRAV_TEXT("Quality", "Cardinal")
    },
    {// Aquarius
     KESTRAV_TEXT("Element", "Air"),
     KESTRAV_TEXT("Ruling planet", "Uranus and Saturn"),
     KESTRAV_TEXT("Lucky number", "1, 7"),
     KESTRAV_TEXT("Lucky colour", "Violet"),
     KESTRAV_TEXT("Lucky day", "Wednesday"),
     KESTRAV_TEXT("Compatibility", "Taurus & Virgo"),
     KESTRAV_TEXT("Birth stone", "Amethyst"),
     KESTRAV_TEXT("Quality", "Fixed")
    },
    {// Pisces
     KESTRAV_TEXT("Element", "Water"),
     KESTRAV_TEXT("Ruling planet", "Neptune and Jupiter"),
     KESTRAV_TEXT("Lucky number", "2, 6"),
     KESTRAV_TEXT("Lucky colour", "Sea green"),
     KESTRAV_TEXT("Lucky day", "Friday"),
     KESTRAV_TEXT("Compatibility", "Taurus & Virgo"),
     KESTRAV_TEXT("Birth stone", "Aquamarine"),
     KESTRAV_TEXT("Quality", "Mutable")
    },
};
// clang-format on

namespace {

// Turns a null pointer into an empty string, because building a std::string from null is undefined
// behaviour. The functions below read the long texts through it, so a SignTexts entry may leave
// out a piece with either null or "" and the joined result is the same.
std::string Text(const char* piece) {
    return piece ? std::string(piece) : std::string();
}

} // namespace

// Fills the sign-dependent fields of the reading from the two tables, which must keep the same
// sign order. It doesn't write the name, the birth date, reading.StarSign, the financial profile
// or the attribute phrases, so these have to be set elsewhere. The texts go in exactly as the
// tables hold them, untranslated, and PositiveTraitsPieces depends on that to find them again.
void StarSignDescription(Reading& reading, const std::string& StarSign) {
    const int index = SignIndex(StarSign);
    // Index 0 stands for no sign. Without this exit the lookups below would read element -1. The
    // reading is left as it was, so a reading that was filled before keeps its earlier sign's
    // values.
    if (index == 0) {
        return;
    }
    // The index counts from 1 and the tables from 0: an index of 5 reads element 4, the Leo row,
    // which gives "Fire" and "8 & 9".
    const SignProfileRow& row = kSignProfiles[index - 1];
    // The same position is used in the second table, so reordering the signs in one table alone
    // would pair one sign's short values with another sign's long texts.
    const SignTexts& texts = kSignTexts[index - 1];
    // The short values are assigned without the null guard of Text(), so a new row must fill every
    // column, as all twelve do now.
    reading.Element = row.Element;
    reading.RulingPlanet = row.RulingPlanet;
    // Stored in two pieces for some signs; joined with nothing between them.
    reading.PositiveTraits = Text(texts.PositiveTraits) + Text(texts.PositiveTraitsSecondPiece);
    // Unlike the positive traits, this text has a single piece for every sign, so there is nothing
    // to join.
    reading.NegativeTraits = Text(texts.NegativeTraits);
    // Kept as text and not as a number, since several signs have two values, written as "8 & 9" or
    // "8, 2".
    reading.LuckyNumber = row.LuckyNumber;
    reading.LuckyColor = row.LuckyColor;
    reading.LuckyDay = row.LuckyDay;
    reading.Compatibility = row.Compatibility;
    // One string with the names separated by commas. The table doesn't mark it with KESTRAV_TEXT,
    // so it isn't offered to the translators as the other texts are.
    reading.FamousPersons = Text(texts.FamousPersons);
    reading.BirthStone = row.BirthStone;
    reading.Quality = row.Quality;
}

// Goes back from a joined positive traits text to the table literals it was made of. Translation
// works on whole marked literals, and Leo's joined text is not one of them, so its two pieces have
// to be looked up separately. The pointers lead to string literals, which live as long as the
// program, so the caller may keep them and must not free them.
std::vector<const char*> PositiveTraitsPieces(const std::string& positiveTraits) {
    // Joins each sign's pieces in the same way as StarSignDescription and compares the whole text,
    // so the two joins must stay alike: a space added in only one of them would stop Leo from
    // being found. The match is exact, so a translated or edited text finds nothing.
    for (const SignTexts& texts : kSignTexts) {
        if (Text(texts.PositiveTraits) + Text(texts.PositiveTraitsSecondPiece) != positiveTraits)
            continue;
        // Leo's text gives two pieces here, while Aries gives one, because its second piece is "".
        std::vector<const char*> pieces;
        // The order matters: the caller gets the pieces in the order in which they were joined.
        for (const char* piece : {texts.PositiveTraits, texts.PositiveTraitsSecondPiece}) {
            // Null is tested first because *piece may only be read from a real pointer. Dropping
            // empty pieces also keeps "" away from the translation lookup.
            if (piece && *piece)
                pieces.push_back(piece);
        }
        // The first matching sign ends the search. No two signs share the same positive traits, so
        // the result doesn't depend on the table order.
        return pieces;
    }
    // An empty list means that the text matches no sign. An empty input ends here too, since every
    // sign has a first piece with text in it.
    return {};
}

// The financial tables and Financial_Profile.
#include "core/modFinancialAstrology.h"

#include "content/ContentTexts.h"
#include "core/Reading.h"
#include "core/Signs.h"

namespace {

// Gives a sign its financial paragraph and one of three phrases for each of twelve attributes,
// chosen by level. BuildFinancialTables copies the constant tables into one shared FinancialTables
// object, with the levels laid out in a single row. Financial_Profile rebuilds that object,
// searches it for the sign and copies the results into the reading, while AttributeNames builds it
// only if the names are still empty. The object has no lock, so calls that build it must not
// overlap between threads.
struct AttributeRow {
    const char* name;
    const char* low;
    const char* medium;
    const char* high;
};

// clang-format off
// "&&" shows as one "&" in a caption, where a single one would mark an access key.
const AttributeRow kAttributes[12] = {
    {"Financial Planning",
     "You are very poor at financial planning.",
     "You may not be an expert but you manage money well.",
     "You are very good at financial planning and money management."},
    {"No Worry",
     "You worry a lot about money.",
     "You do tend to think about your future at times.",
     "You do not believe in saving for the rainy day."},
    {"Pacts && Contracts",
     "You are very bad at making contracts with people.",
     "You may get your way in a few deals.",
     "You have a way with making deals work out to your advantage."},
    {"Meticulous",
     "You are as careless as possible where money is concerned.",
     "You are thorough with money issues but could be better.",
     "You are very particular about details."},
    {"Prudent",
     "You are a big spender.",
     "You may spend depending on your moods.",
     "You do not let go of money so easily."},
    {"Generosity",
     "You do not believe in sharing a penny.",
     "You may not be very generous with money.",
     "You are very generous and always have money for others."},
    {"Investments",
     "You think investments are a big bore.",
     "You believe in investing in a few ventures but a more established method is preferred.",
     "You have a keen sense in investing money."},
    {"Money- minded",
     "Money makes no difference to your personality.",
     "You may not be very money minded.",
     "Money matters a lot to you."},
    {"Trustworthy",
     "You cannot be trusted with money.",
     "You may not always be careful with money.",
     "You are very careful with money."},
    {"Risks",
     "You will not take any risk where money is concerned.",
     "You are willing to take a few risks.",
     "You believe in taking risks to increase your investments."},
    {"Hoard",
     "You do not believe in saving a single penny.",
     "You may hoard for the future.",
     "You believe in hoarding and saving money."},
    {"Spendthrift",
     "If possible, you will not spend a single penny.",
     "You may not be a big spender but do your bit.",
     "You do not know the meaning of saving money and it is spent before it comes in."},
};

// Level 1 (weakest) to 3 (strongest) of each attribute, one row per sign in sign order.
const std::int16_t kLevels[12][12] = {
    {1, 2, 3, 1, 1, 2, 1, 2, 1, 3, 1, 3}, // Aries
    {3, 1, 3, 2, 3, 1, 3, 3, 3, 1, 3, 1}, // Taurus
    {1, 3, 3, 1, 1, 3, 1, 1, 1, 3, 1, 3}, // Gemini
    {3, 1, 3, 3, 3, 1, 3, 3, 2, 1, 3, 1}, // Cancer
    {1, 2, 2, 2, 1, 3, 1, 3, 2, 2, 2, 3}, // Leo
    {3, 1, 2, 3, 3, 1, 3, 3, 3, 1, 3, 1}, // Virgo
    {2, 2, 1, 1, 1, 3, 2, 2, 1, 2, 1, 3}, // Libra
    {2, 1, 3, 2, 3, 1, 3, 2, 2, 2, 3, 2}, // Scorpio
    {1, 3, 2, 1, 1, 3, 2, 1, 1, 3, 1, 3}, // Sagittarius
    {3, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 1}, // Capricorn
    {2, 2, 1, 1, 2, 3, 3, 2, 2, 3, 2, 2}, // Aquarius
    {1, 3, 1, 1, 2, 3, 2, 1, 1, 2, 1, 3}, // Pisces
};
// clang-format on

} // namespace

// The static object is created on the first call and lives until the program ends, so references
// to it stay valid between calls.
FinancialTables& financialTables() {
    static FinancialTables tables;
    return tables;
}

// Overwrites the same positions with the same constants each time, so building again is harmless.
void BuildFinancialTables(FinancialTables& tables) {
    // The arrays have 13 positions, so s runs from 0 to 11 and position 12 is left alone.
    for (std::size_t s = 0; s + 1 < tables.SignNames.size(); ++s) {
        tables.SignNames[s] = kSignNames[s];
        // Assigning a null pointer to a std::string is undefined, so a null paragraph is stored as
        // an empty one.
        tables.FinancialParagraphs[s] = kFinancialParagraphs[s] ? kFinancialParagraphs[s] : "";
        tables.RowOffsets[s] = static_cast<std::int16_t>(s * 12);
        for (std::size_t a = 0; a < 12; ++a) {
            // Leo (s = 4) and Generosity (a = 5) land at 4 * 12 + 5 = 53. The last cell written is
            // 143, so the last of the 145 stays 0.
            tables.AttributeLevels[s * 12 + a] = kLevels[s][a];
        }
    }
    for (std::size_t a = 0; a + 1 < tables.AttributeNames.size(); ++a) {
        tables.AttributeNames[a] = kAttributes[a].name;
        tables.LowPhrases[a] = kAttributes[a].low;
        tables.MediumPhrases[a] = kAttributes[a].medium;
        tables.HighPhrases[a] = kAttributes[a].high;
    }
}

void Financial_Profile(Reading& reading, const std::string& Sign) {
    FinancialTables& tables = financialTables();
    // Done on every call, so changes made to these cells through financialTables() are replaced
    // before the lookup.
    BuildFinancialTables(tables);

    const std::size_t upper = tables.SignNames.size() - 1;
    std::size_t s = 0;
    // The limit of 12 is tested first, so an empty Sign never gets to match the empty name at
    // position 12.
    while (s < upper && tables.SignNames[s] != Sign) {
        ++s;
    }
    // Returns before anything is written, so the earlier paragraph and phrases stay together.
    if (s == upper) {
        return;
    }

    reading.FinancialProfile = tables.FinancialParagraphs[s];
    const std::size_t start = static_cast<std::size_t>(tables.RowOffsets[s]);
    for (std::size_t a = 0; a + 1 < tables.AttributeNames.size(); ++a) {
        // For Leo start is 48, so Generosity reads cell 53, finds level 3 and takes the high
        // phrase.
        const std::int16_t level = tables.AttributeLevels[start + a];
        if (level == 1) {
            reading.AttributePhrases[a] = tables.LowPhrases[a];
        } else if (level == 2) {
            reading.AttributePhrases[a] = tables.MediumPhrases[a];
        } else {
            // Takes level 3 and also any value other than 1 or 2, so a mistyped level would show
            // as the strongest.
            reading.AttributePhrases[a] = tables.HighPhrases[a];
        }
    }
}

// Hands out the shared array itself, not a copy. Names come as stored, with the doubled ampersand,
// and the thirteenth entry is empty, so callers should stop after twelve.
const std::array<std::string, 13>& AttributeNames() {
    FinancialTables& tables = financialTables();
    // Labels may be asked for before the first reading has built the tables.
    if (tables.AttributeNames[0].empty()) {
        // Fills all the tables, not just the names.
        BuildFinancialTables(tables);
    }
    return tables.AttributeNames;
}

// The financial tables and Financial_Profile.
#include "core/modFinancialAstrology.h"

#include "content/ContentTexts.h"
#include "content/TextMarks.h"
#include "core/Reading.h"
#include "core/Signs.h"

namespace {

// One attribute's label with its three phrases. A row's position in kAttributes is also its column
// in kLevels, so moving a row means moving that column for all twelve signs. The levels measure
// how strongly the attribute applies, not how good it is: the low phrase of "No Worry" is for
// someone who worries a lot.
struct AttributeRow {
    const char* name;
    const char* low;
    const char* medium;
    // Shown for level 3, and for any other value that is neither 1 nor 2.
    const char* high;
};

// clang-format off
// "&&" shows as one "&" in a caption, where a single one would mark an access key.
const AttributeRow kAttributes[12] = {
    {KESTRAV_TEXT("Attribute name", "Financial Planning"),
     KESTRAV_TEXT("Attribute phrase", "You are very poor at financial planning."),
     KESTRAV_TEXT("Attribute phrase", "You may not be an expert but you manage money well."),
     KESTRAV_TEXT("Attribute phrase", "You are very good at financial planning and money management.")},
    {KESTRAV_TEXT("Attribute name", "No Worry"),
     KESTRAV_TEXT("Attribute phrase", "You worry a lot about money."),
     KESTRAV_TEXT("Attribute phrase", "You do tend to think about your future at times."),
     KESTRAV_TEXT("Attribute phrase", "You do not believe in saving for the rainy day.")},
    //: "&&" shows as one "&" in the window; keep it doubled.
    {KESTRAV_TEXT("Attribute name", "Pacts && Contracts"),
     KESTRAV_TEXT("Attribute phrase", "You are very bad at making contracts with people."),
     KESTRAV_TEXT("Attribute phrase", "You may get your way in a few deals."),
     KESTRAV_TEXT("Attribute phrase", "You have a way with making deals work out to your advantage.")},
    {KESTRAV_TEXT("Attribute name", "Meticulous"),
     KESTRAV_TEXT("Attribute phrase", "You are as careless as possible where money is concerned."),
     KESTRAV_TEXT("Attribute phrase", "You are thorough with money issues but could be better."),
     KESTRAV_TEXT("Attribute phrase", "You are very particular about details.")},
    {KESTRAV_TEXT("Attribute name", "Prudent"),
     KESTRAV_TEXT("Attribute phrase", "You are a big spender."),
     KESTRAV_TEXT("Attribute phrase", "You may spend depending on your moods."),
     KESTRAV_TEXT("Attribute phrase", "You do not let go of money so easily.")},
    {KESTRAV_TEXT("Attribute name", "Generosity"),
     KESTRAV_TEXT("Attribute phrase", "You do not believe in sharing a penny."),
     KESTRAV_TEXT("Attribute phrase", "You may not be very generous with money."),
     KESTRAV_TEXT("Attribute phrase", "You are very generous and always have money for others.")},
    {KESTRAV_TEXT("Attribute name", "Investments"),
     KESTRAV_TEXT("Attribute phrase", "You think investments are a big bore."),
     KESTRAV_TEXT("Attribute phrase", "You believe in investing in a few ventures but a more established method is preferred."),
     KESTRAV_TEXT("Attribute phrase", "You have a keen sense in investing money.")},
    {KESTRAV_TEXT("Attribute name", "Money- minded"),
     KESTRAV_TEXT("Attribute phrase", "Money makes no difference to your personality."),
     KESTRAV_TEXT("Attribute phrase", "You may not be very money minded."),
     KESTRAV_TEXT("Attribute phrase", "Money matters a lot to you.")},
    {KESTRAV_TEXT("Attribute name", "Trustworthy"),
     KESTRAV_TEXT("Attribute phrase", "You cannot be trusted with money."),
     KESTRAV_TEXT("Attribute phrase", "You may not always be careful with money."),
     KESTRAV_TEXT("Attribute phrase", "You are very careful with money.")},
    {KESTRAV_TEXT("Attribute name", "Risks"),
     KESTRAV_TEXT("Attribute phrase", "You will not take any risk where money is concerned."),
     KESTRAV_TEXT("Attribute phrase", "You are willing to take a few risks."),
     KESTRAV_TEXT("Attribute phrase", "You believe in taking risks to increase your investments.")},
    {KESTRAV_TEXT("Attribute name", "Hoard"),
     KESTRAV_TEXT("Attribute phrase", "You do not believe in saving a single penny."),
     KESTRAV_TEXT("Attribute phrase", "You may hoard for the future."),
     KESTRAV_TEXT("Attribute phrase", "You believe in hoarding and saving money.")},
    {KESTRAV_TEXT("Attribute name", "Spendthrift"),
     KESTRAV_TEXT("Attribute phrase", "If possible, you will not spend a single penny."),
     KESTRAV_TEXT("Attribute phrase", "You may not be a big spender but do your bit."),
     KESTRAV_TEXT("Attribute phrase", "You do not know the meaning of saving money and it is spent before it comes in.")},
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

// The tables are created on the first call and every caller shares the same object. This function
// doesn't fill them; BuildFinancialTables does.
FinancialTables& financialTables() {
    static FinancialTables tables;
    return tables;
}

// Copies the constant tables into the given object. Everything is assigned by position and nothing
// is appended, so building again gives the same contents.
void BuildFinancialTables(FinancialTables& tables) {
    // The arrays have 13 positions, so s runs from 0 to 11 and position 12 is left alone. The loop
    // further down does the same for the attributes.
    for (std::size_t s = 0; s + 1 < tables.SignNames.size(); ++s) {
        tables.SignNames[s] = kSignNames[s];
        // A sign without a paragraph has a null pointer here, and a std::string must not be
        // assigned from null, so it gets an empty text instead.
        tables.FinancialParagraphs[s] = kFinancialParagraphs[s] ? kFinancialParagraphs[s] : "";
        // The levels lie in one flat array, twelve to a sign, and this is where the sign's block
        // begins: 0 for Aries, 12 for Taurus, 132 for Pisces.
        tables.RowOffsets[s] = static_cast<std::int16_t>(s * 12);
        for (std::size_t a = 0; a < 12; ++a) {
            // The last position written is 11 * 12 + 11 = 143, so position 144 keeps its initial
            // 0.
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

// Builds the tables anew on each call, finds the sign by exact text, then turns each of its twelve
// levels into a phrase. Callers therefore need no build step of their own first.
void Financial_Profile(Reading& reading, const std::string& Sign) {
    FinancialTables& tables = financialTables();
    BuildFinancialTables(tables);

    // This is 12, the index of the spare empty position. The search stops before it, so an empty
    // Sign counts as unknown instead of matching the empty name there.
    const std::size_t upper = tables.SignNames.size() - 1;
    std::size_t s = 0;
    while (s < upper && tables.SignNames[s] != Sign) {
        ++s;
    }
    // Leaving before the first assignment keeps whatever paragraph and phrases the reading already
    // held, so a reused reading still shows its earlier profile.
    if (s == upper) {
        return;
    }

    reading.FinancialProfile = tables.FinancialParagraphs[s];
    const std::size_t start = static_cast<std::size_t>(tables.RowOffsets[s]);
    for (std::size_t a = 0; a + 1 < tables.AttributeNames.size(); ++a) {
        // For Leo, s is 4 and start is 48. Its Generosity level (a = 5) is at position 53 and
        // holds 3, so the phrase stored is "You are very generous and always have money for
        // others."
        const std::int16_t level = tables.AttributeLevels[start + a];
        if (level == 1) {
            reading.AttributePhrases[a] = tables.LowPhrases[a];
        } else if (level == 2) {
            reading.AttributePhrases[a] = tables.MediumPhrases[a];
        } else {
            // There is no range check: a level added to kLevels outside 1 to 3 would silently end
            // up here.
            reading.AttributePhrases[a] = tables.HighPhrases[a];
        }
    }
}

// Returns a reference into the shared tables, not a copy. The array has 13 entries and the last is
// empty, so a caller that wants only the real names stops after twelve.
const std::array<std::string, 13>& AttributeNames() {
    FinancialTables& tables = financialTables();
    // Labels may be asked for before the first reading has built the tables.
    if (tables.AttributeNames[0].empty()) {
        // The first name is filled only by a build, so finding it empty means none has run yet.
        // This fills all the tables, not just the names.
        BuildFinancialTables(tables);
    }
    return tables.AttributeNames;
}

// The financial tables and the financial profile of a sign.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Reading;

struct FinancialTables {
    // Tables of twelve have 13 positions; position 12 stays empty.
    std::array<std::string, 13> SignNames;
    std::array<std::string, 13> FinancialParagraphs;
    std::array<std::string, 13> AttributeNames;
    std::array<std::int16_t, 13> RowOffsets{};
    std::array<std::int16_t, 145> AttributeLevels{};
    std::array<std::string, 13> LowPhrases;
    std::array<std::string, 13> MediumPhrases;
    std::array<std::string, 13> HighPhrases;
};

// The tables for the whole run; empty until the first Financial_Profile call builds them.
FinancialTables& financialTables();

void BuildFinancialTables(FinancialTables& tables);
inline void BuildFinancialTables() {
    BuildFinancialTables(financialTables());
}

// Stores the sign's paragraph and twelve phrases into the reading; an unknown name changes nothing.
void Financial_Profile(Reading& reading, const std::string& Sign);

// Attribute names for labels and the report: the full table, built on first use.
const std::array<std::string, 13>& AttributeNames();

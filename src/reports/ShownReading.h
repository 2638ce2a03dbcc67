// What the user reads of a reading: its values in the language shown.
#pragma once

#include <array>
#include <string>

class Translator;
struct Reading;

// The core keeps every value in English, as the rules compare them; these are the same values as the
// windows and the report show them. The name and the famous people stay as they are.
struct ShownReading {
    std::string Name;
    std::string BirthDate;
    std::string StarSign;
    std::string Element;
    std::string RulingPlanet;
    std::string PositiveTraits;
    std::string NegativeTraits;
    std::string LuckyNumber;
    std::string LuckyColor;
    std::string LuckyDay;
    std::string Compatibility;
    std::string FamousPersons;
    std::string BirthStone;
    std::string Quality;
    std::string FinancialProfile;
    // Slot 12 stays empty, as in the tables.
    std::array<std::string, 13> AttributeNames;
    std::array<std::string, 13> AttributePhrases;
};

ShownReading ShowReading(const Reading& reading, const std::array<std::string, 13>& attributeNames,
                         const Translator& translator);

// A sign's name and a month's name in the language shown.
std::string ShownSign(const std::string& sign, const Translator& translator);
std::string ShownMonth(const std::string& month, const Translator& translator);

// The one current reading: the person's input, the sun sign and everything derived from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Reading {
    std::string Name;
    std::int16_t Day = 0;
    std::string Month;
    std::int16_t Year = 0;
    std::string StarSign;
    std::string Element;
    std::string RulingPlanet;
    std::string PositiveTraits;
    std::string NegativeTraits;
    std::string LuckyNumber;
    std::string LuckyDay;
    std::string LuckyColor;
    std::string Compatibility;
    std::string FamousPersons;
    std::string BirthStone;
    std::string Quality;
    std::string FinancialProfile;
    // Positions 0 to 11 hold the phrases; 12 stays empty, like every table of twelve here.
    std::array<std::string, 13> AttributePhrases;
};

// The promotional texts shown on the windows; they name the maker's host, so they are built at run time.
#pragma once

#include <array>
#include <string>

std::string BoardBannerText();      // Label61: one line inviting a visit to the discussion board
std::string CoBrandOfferText();     // lblCobrand
std::string FullBrandOfferText();   // lblFullBrand
std::string AboutDescriptionText(); // about window, Label1
std::string AboutOfferText();       // about window, Label3: the full-brand offer without its last sentence
std::string BoardCheckText();       // exit screen, Check1
std::array<std::string, 4> ExitAppealTexts(); // exit screen, Label2
std::string ExitInvitationText();             // exit screen, Label3

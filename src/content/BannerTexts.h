// The promotional texts shown on the windows; they name the maker's host, so they are built at run time.
#pragma once

#include <array>
#include <string>

// Each text as translators see it (context "Banner"): the maker's host stands for %1 where one is named.
namespace banner {
extern const char* const kBoardBanner;
extern const char* const kCoBrandOffer;
extern const char* const kFullBrandOffer;
extern const char* const kAboutDescription;
extern const char* const kAboutOffer;
extern const char* const kBoardCheck;
extern const char* const kExitAppeals[4];
extern const char* const kExitInvitation;
} // namespace banner

// The English texts with the host put in.
std::string BoardBannerText();      // Label61: one line inviting a visit to the discussion board
std::string CoBrandOfferText();     // lblCobrand
std::string FullBrandOfferText();   // lblFullBrand
std::string AboutDescriptionText(); // about window, Label1
std::string AboutOfferText();       // about window, Label3: the full-brand offer without its last sentence
std::string BoardCheckText();       // exit screen, Check1
std::array<std::string, 4> ExitAppealTexts(); // exit screen, Label2
std::string ExitInvitationText();             // exit screen, Label3

// A text of the table above with the host put in for its %1.
std::string WithMakerHost(const char* text);

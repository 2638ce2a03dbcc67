// The promotional texts shown on the windows, written around the maker's host.
#include "content/BannerTexts.h"

#include "MakerHost.h"
#include "content/TextMarks.h"

// Each text stays one literal on one line, so it can be read and searched as a whole.
// clang-format off
namespace banner {
//: %1 is the maker's web host.
const char* const kBoardBanner = KESTRAV_TEXT("Banner", "Enjoy lively astrology talk on our online discussion board. Come and visit it soon at %1!");
const char* const kCoBrandOffer = KESTRAV_TEXT("Banner", "Co-brand this software for your site. Add your name, logo and web address, then give it to your visitors as a gift that brings them back. Click here for more information on co-branding.");
// Shown whole under the reading; the about window shows it without its call to action (kAboutOffer).
const char* const kFullBrandOffer = KESTRAV_TEXT("Banner", "Home Business Opportunity. Start your own Internet business by selling this money astrology program, fully branded for your website. Click here for more details.");
const char* const kAboutDescription = KESTRAV_TEXT("Banner", "Kestrav Financial Astrology finds your financial profile based on your sun sign. It can also serve as a guide to the general financial personality traits of your near and dear ones.");
//: The offer above without its last sentence, followed in the about window by a link "Click here for more details".
const char* const kAboutOffer = KESTRAV_TEXT("Banner", "Home Business Opportunity. Start your own Internet business by selling this money astrology program, fully branded for your website.");
//: A check box that works as a link; %1 is the maker's web host.
const char* const kBoardCheck = KESTRAV_TEXT("Banner", "Click Here To Visit %1 Now");
const char* const kExitAppeals[4] = {
    //: One of four appeals the exit screen picks from at random; %1 is the maker's web host.
    KESTRAV_TEXT("Banner", "Programs like this one can only be made and kept up with your support. The best way to help is to visit our discussion board at %1 often and join in its talks and activities."),
    //: One of four appeals the exit screen picks from at random; %1 is the maker's web host.
    KESTRAV_TEXT("Banner", "Please visit our discussion board at %1 regularly and support it by taking part. Without your regular visits we cannot keep supporting and maintaining our programs."),
    //: One of four appeals the exit screen picks from at random; %1 is the maker's web host.
    KESTRAV_TEXT("Banner", "Our discussion board at %1 is a free online forum for everything about astrology and the occult. Visiting it regularly helps us develop and maintain this program."),
    //: One of four appeals the exit screen picks from at random; %1 is the maker's web host.
    KESTRAV_TEXT("Banner", "Our discussion board at %1 needs your help. By visiting it regularly and taking part you help us maintain our programs and create new ones."),
};
const char* const kExitInvitation = KESTRAV_TEXT("Banner", "If you have enjoyed this software you will surely like our other programs too. Velmora Softwares offers a whole family of free astrology, psychic, tarot, numerology and occult programs for your desktop. Every one of them is simple to use, fun to explore and truly informative, whether you want to learn more about yourself or about the people around you. Look up your daily stars, lay out a tarot spread, work out all your lucky numbers or find out what the cards say about your future. Please do try them out today, and if you like them, share them with your friends and family so that they can enjoy them as well.");
} // namespace banner
// clang-format on

std::string WithMakerHost(const char* text) {
    std::string filled = text;
    const std::size_t at = filled.find("%1");
    if (at != std::string::npos)
        filled.replace(at, 2, KESTRAV_MAKER_HOST);
    return filled;
}

std::string BoardBannerText() {
    return WithMakerHost(banner::kBoardBanner);
}

std::string CoBrandOfferText() {
    return banner::kCoBrandOffer;
}

std::string FullBrandOfferText() {
    return banner::kFullBrandOffer;
}

std::string AboutDescriptionText() {
    return banner::kAboutDescription;
}

std::string AboutOfferText() {
    return banner::kAboutOffer;
}

std::string BoardCheckText() {
    return WithMakerHost(banner::kBoardCheck);
}

std::array<std::string, 4> ExitAppealTexts() {
    return {WithMakerHost(banner::kExitAppeals[0]), WithMakerHost(banner::kExitAppeals[1]),
            WithMakerHost(banner::kExitAppeals[2]), WithMakerHost(banner::kExitAppeals[3])};
}

std::string ExitInvitationText() {
    return banner::kExitInvitation;
}

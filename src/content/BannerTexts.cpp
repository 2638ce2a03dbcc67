// The promotional texts shown on the windows, written around the maker's host.
#include "content/BannerTexts.h"

#include "MakerHost.h"

namespace {

// Builds the promotional sentences as new std::string values. The texts that name the host add
// kHost when called, so a changed KESTRAV_MAKER_HOST reaches them all after a rebuild. There is no
// changing state, so order and repetition of calls do not matter. kHost is filled during static
// initialization, so the functions that use it must not run from another source file's global
// initializers.
const std::string kHost = KESTRAV_MAKER_HOST;

// The about window shows the offer without its closing call to action, so the two parts are kept apart.
const char kFullBrandOffer[] =
    "Home Business Opportunity. Start your own Internet business by selling this money "
    "astrology program, fully branded for your website.";
// Has no leading space of its own; FullBrandOfferText puts one between the two parts.
const char kFullBrandCall[] = "Click here for more details.";

} // namespace

std::string BoardBannerText() {
    return "Enjoy lively astrology talk on our online discussion board. Come and visit it soon at " + kHost +
           "!";
}

std::string CoBrandOfferText() {
    return "Co-brand this software for your site. Add your name, logo and web address, then give it to your "
           "visitors as a gift that brings them back. Click here for more information on co-branding.";
}

std::string FullBrandOfferText() {
    // The first part is wrapped in std::string because two character arrays cannot be added with
    // +.
    return std::string(kFullBrandOffer) + " " + kFullBrandCall;
}

std::string AboutDescriptionText() {
    return "Kestrav Financial Astrology finds your financial profile based on your sun sign. It can also "
           "serve as "
           "a guide to the general financial personality traits of your near and dear ones.";
}

std::string AboutOfferText() {
    return kFullBrandOffer;
}

std::string BoardCheckText() {
    return "Click Here To Visit " + kHost + " Now";
}

// The header fixes the size at four: a fifth text would not compile, while a removed one would
// silently leave an empty string at the end.
std::array<std::string, 4> ExitAppealTexts() {
    // Neighbouring literals merge before + is applied, so each break in a sentence must carry its
    // own space.
    return {
        "Programs like this one can only be made and kept up with your support. The best way to help is to "
        "visit our discussion board at " +
            kHost + " often and join in its talks and activities.",
        "Please visit our discussion board at " + kHost +
            " regularly and support it by taking part. Without your regular visits we cannot keep supporting "
            "and maintaining our programs.",
        "Our discussion board at " + kHost +
            " is a free online forum for everything about astrology and the occult. Visiting it regularly "
            "helps "
            "us develop and maintain this program.",
        "Our discussion board at " + kHost +
            " needs your help. By visiting it regularly and taking part you help us maintain our programs "
            "and "
            "create new ones.",
    };
}

// The maker's name is typed into this text, so it does not follow kHost.
std::string ExitInvitationText() {
    return "If you have enjoyed this software you will surely like our other programs too. Velmora Softwares "
           "offers a whole family of free astrology, psychic, tarot, numerology and occult programs for your "
           "desktop. Every one of them is simple to use, fun to explore and truly informative, whether you "
           "want "
           "to learn more about yourself or about the people around you. Look up your daily stars, lay out a "
           "tarot spread, work out all your lucky numbers or find out what the cards say about your future. "
           "Please do try them out today, and if you like them, share them with your friends and family so "
           "that they can enjoy them as well.";
}

// Checks the promotional texts: their fixed openings and endings, their lengths and the host they name.
#include "content/BannerTexts.h"

#include "MakerHost.h"

#include <QtTest>

#include <string>

namespace {

// The lengths were fitted to the windows' labels with this host.
const std::string kDefaultHost = "www.velmorasoftwares.example";
// The host this build names in the promotional texts. Every expectation about a host uses this
// value, while sizes that were fitted to the default host are either skipped or corrected when the
// two differ.
const std::string kHost = KESTRAV_MAKER_HOST;

// Pairs a text with a label that serves as the failure message. The label is a bare pointer, so it
// has to come from a string literal or something else that outlives the list.
struct Named {
    const char* name;
    std::string text;
};

// Gathers the texts for checks that apply to all of them alike. A new promotional text has to be
// added here by hand, or the character check passes without having seen it.
std::vector<Named> allTexts() {
    const auto appeals = ExitAppealTexts();
    return {{"board banner", BoardBannerText()},
            {"co-brand offer", CoBrandOfferText()},
            {"full-brand offer", FullBrandOfferText()},
            {"about description", AboutDescriptionText()},
            {"about offer", AboutOfferText()},
            {"board check", BoardCheckText()},
            {"appeal 0", appeals[0]},
            {"appeal 1", appeals[1]},
            {"appeal 2", appeals[2]},
            {"appeal 3", appeals[3]},
            {"exit invitation", ExitInvitationText()}};
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test has to come first: with a suffix longer than the text, the unsigned
    // subtraction on the next line would wrap round and compare() would throw.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot ending in _data first,
// to fill the table for the slot of the same name. The tests share no state, since each one
// fetches the texts afresh.
class TestBanners : public QObject {
    Q_OBJECT

private slots:
    void openingAndEnding_data();
    void openingAndEnding();
    // Reuses the table of openingAndEnding, so a new row there is measured here too. Each test
    // fetches by column name just the values it needs.
    void lengthWithDefaultHost_data() { openingAndEnding_data(); }
    void lengthWithDefaultHost();
    void aboutOfferIsFullBrandOfferWithoutLastSentence();
    void addressTextsNameTheHost_data();
    void addressTextsNameTheHost();
    void textsArePrintableAsciiOnOneLine();
    void appealsFitTheirLabel();
    void invitationNamesTheOtherPrograms();
};

void TestBanners::openingAndEnding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("length"); // -1: free length

    // Turns the plain strings into the column types declared above. The order of the values
    // streamed must match the order of the addColumn calls.
    auto row = [](const char* name, const std::string& text, const char* opening, const std::string& ending,
                  int length) {
        QTest::newRow(name) << QString::fromStdString(text) << QString::fromLatin1(opening)
                            << QString::fromStdString(ending) << length;
    };
    const auto appeals = ExitAppealTexts();
    row("co-brand offer", CoBrandOfferText(), "Co-brand this software for your site.",
        "for more information on co-branding.", 185);
    row("full-brand offer", FullBrandOfferText(),
        "Home Business Opportunity. Start your own Internet business",
        "fully branded for your website. Click here for more details.", 161);
    row("about offer", AboutOfferText(), "Home Business Opportunity. Start your own Internet business",
        "fully branded for your website.", 132);
    row("board banner", BoardBannerText(), "", kHost + "!", 115);
    row("about description", AboutDescriptionText(),
        "Kestrav Financial Astrology finds your financial profile based on your sun sign. ",
        "financial personality traits of your near and dear ones.", -1);
    // The length is worked out from the host: 20 characters before it and 4 for the closing "
    // Now", which gives 52 with the 28 characters of the default host.
    row("board check", BoardCheckText(), "Click Here To Visit ", kHost + " Now",
        static_cast<int>(std::string("Click Here To Visit ").size() + kHost.size() + 4));
    row("exit invitation", ExitInvitationText(), "If you have enjoyed this software you will",
        "share them with your friends and family so that they can enjoy them as well.", 615);
    for (int i = 0; i < 4; ++i) {
        // The string is kept in a variable so that the pointer passed to row() stays valid
        // throughout the call.
        const std::string name = "appeal " + std::to_string(i);
        row(name.c_str(), appeals[i], "", ".", -1);
    }
}

void TestBanners::openingAndEnding() {
    QFETCH(QString, text);
    QFETCH(QString, opening);
    QFETCH(QString, ending);
    QVERIFY2(text.startsWith(opening), qPrintable(text));
    QVERIFY2(text.endsWith(ending), qPrintable(text));
}

void TestBanners::lengthWithDefaultHost() {
    QFETCH(QString, text);
    QFETCH(int, length);
    // Another host changes the length of the texts that contain it, so the fixed figures would
    // fail for no real reason. QSKIP leaves only the current row; the others still run.
    if (kHost != kDefaultHost)
        QSKIP("the lengths are fitted to the default host");
    if (length < 0)
        QSKIP("this text has no fixed length");
    QCOMPARE(text.size(), length);
}

// Ties the two offers together: 132 characters in common plus the 29 of the last sentence with its
// leading space make the 161 expected of the full offer. Rewording one offer means changing the
// other, and the figure 132 with them.
void TestBanners::aboutOfferIsFullBrandOfferWithoutLastSentence() {
    const std::string full = FullBrandOfferText();
    QCOMPARE(AboutOfferText(), full.substr(0, 132));
    QVERIFY(endsWith(AboutOfferText(), "fully branded for your website."));
    QCOMPARE(full.substr(132), std::string(" Click here for more details."));
}

void TestBanners::addressTextsNameTheHost_data() {
    QTest::addColumn<QString>("text");
    const auto appeals = ExitAppealTexts();
    QTest::newRow("board banner") << QString::fromStdString(BoardBannerText());
    QTest::newRow("board check") << QString::fromStdString(BoardCheckText());
    for (int i = 0; i < 4; ++i)
        QTest::newRow(("appeal " + std::to_string(i)).c_str()) << QString::fromStdString(appeals[i]);
}

void TestBanners::addressTextsNameTheHost() {
    QFETCH(QString, text);
    QVERIFY2(text.contains(QString::fromStdString(kHost)), qPrintable(text));
    // The default host must not leak into texts when the build names another one.
    if (kHost != kDefaultHost)
        QVERIFY(!text.contains(QString::fromStdString(kDefaultHost)));
}

void TestBanners::textsArePrintableAsciiOnOneLine() {
    for (const auto& [name, text] : allTexts()) {
        QVERIFY2(!text.empty(), name);
        for (const char c : text) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed. The
            // range also refuses tabs and line breaks, which keeps each text on one line.
            const auto u = static_cast<unsigned char>(c);
            QVERIFY2(u >= 0x20 && u < 0x7f, name);
        }
        QVERIFY2(text.find("  ") == std::string::npos, name);
    }
}

void TestBanners::appealsFitTheirLabel() {
    // 465 x 73 px in Verdana 9.75 pt bold holds about four lines of 55 characters.
    const auto appeals = ExitAppealTexts();
    // The default host has 28 characters, which leaves 192 for the wording around it. The sizes
    // are unsigned, so an appeal shorter than the host would wrap to a huge number and fail rather
    // than pass.
    for (std::size_t i = 0; i < appeals.size(); ++i) {
        // Measured without the host, whose length the build decides.
        QVERIFY2(appeals[i].size() - kHost.size() <= 220 - kDefaultHost.size(), appeals[i].c_str());
        // Comparing only with earlier appeals covers each pair once, six pairs for four appeals.
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(appeals[i] != appeals[j], "the four appeals must differ");
    }
}

void TestBanners::invitationNamesTheOtherPrograms() {
    const std::string text = ExitInvitationText();
    // The search is case-sensitive and finds parts of words too, so "fun" would also be met by
    // "fund".
    for (const char* word : {"astrology", "psychic", "tarot", "numerology", "occult", "simple to use", "fun",
                             "informative", "friends and family"})
        QVERIFY2(text.find(word) != std::string::npos, word);
}

// The tests handle strings only, so this main creates no application object.
QTEST_APPLESS_MAIN(TestBanners)
#include "test_banners.moc"

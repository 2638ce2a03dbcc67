// The refer-a-friend address: whatever the five boxes hold, the page gets exactly those values back.
#include "FuzzSupport.h"

#include "shell/Referral.h"
#include "shell/modHelp.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Always five parts, so values[0] to values[4] exist below: the bytes "a", 0, "b" give "a",
    // "b" and three empty values, and a zero byte after the fourth stays inside the fifth.
    const auto parts = fuzz::SplitParts(data, size, 5);
    QStringList values;
    for (const std::string& part : parts) {
        // Ill-formed bytes become U+FFFD here, so the later comparison is with these converted
        // strings, not with the raw input.
        values << QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
    }
    const QString address = BuildReferralAddress(values[0], values[1], values[2], values[3], values[4]);

    for (const QChar c : address) {
        fuzz::Check(c.unicode() > 0x20 && c.unicode() < 0x7F,
                    "address holds a character that is not plain ASCII");
    }
    // A bare '#' would end the query, and the parameters after it would be lost.
    fuzz::Check(!address.contains(QLatin1Char('#')), "address holds a fragment");

    const QUrl url(address, QUrl::StrictMode);
    const QUrl site(MakerSiteAddress());
    fuzz::Check(url.isValid(), "address is not a valid URL");
    fuzz::Check(url.scheme() == site.scheme() && url.host() == site.host(),
                "address leaves the maker's site");
    fuzz::Check(url.path() == QStringLiteral("/kestrav-free-financial-astrology/ssd.php"),
                "address path changed");

    // QUrlQuery splits the query; the values are decoded here, byte for byte: Qt's own full decoding
    // turns the noncharacters U+FFFE and U+FFFF into replacement characters, although the address
    // carries them exactly.
    const auto encodedItems = QUrlQuery(url).queryItems(QUrl::FullyEncoded);
    QList<QPair<QString, QString>> items;
    for (const auto& item : encodedItems) {
        // Decoding comes only after the split, so a "%26" inside a value turns into '&' without
        // starting a new parameter. A '+' stays a '+' here, so a space has to arrive as "%20".
        items.append(
            {item.first, QString::fromUtf8(QByteArray::fromPercentEncoding(item.second.toLatin1()))});
    }
    const QStringList keys{QStringLiteral("page"), QStringLiteral("taf1"), QStringLiteral("taf2"),
                           QStringLiteral("taf3"), QStringLiteral("taf4"), QStringLiteral("taf5"),
                           QStringLiteral("taf6")};
    // Must come before the loops: a wrong count aborts here, which keeps items[0] to items[6] in
    // range.
    fuzz::Check(items.size() == keys.size(), "parameter added or lost");
    for (qsizetype i = 0; i < keys.size(); ++i) {
        fuzz::Check(items[i].first == keys[i], "parameter renamed or moved");
    }
    fuzz::Check(items[0].second == QStringLiteral("qvtx-refer-a-friend"), "page key changed");
    for (qsizetype i = 0; i < 5; ++i) {
        // Item 0 is the page key, so values[0] is compared with taf1 and values[4] with taf5.
        fuzz::Check(items[i + 1].second == values[i], "value does not come back exactly");
    }
    fuzz::Check(items[6].second == MakerSiteAddress() + QStringLiteral("/kestrav-free-financial-astrology/"),
                "own page address changed");
    return 0;
}

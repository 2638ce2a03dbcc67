// The maker's addresses written out in full: what every page command must hand to the browser.
#pragma once

#include "MakerHost.h"

#include <QString>

namespace page {

// The host these addresses are written for; a build for another host swaps only the host in.
inline const QString kDefaultHost = QStringLiteral("www.velmorasoftwares.example");

inline QString forThisBuild(QString address) {
    return address.replace(kDefaultHost, QStringLiteral(KESTRAV_MAKER_HOST));
}

struct Row {
    const char* command;
    const char* key;
    const char* address;
};

// One row per page command: its name, its page key and its full address.
inline constexpr Row kPages[] = {
    {"OpenHomePage", "home-page",
     "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/ssd.php?page=home-page"},
    {"OpenHelpPage", "help-web-page",
     "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/ssd.php?page=help-web-page"},
    {"OpenDownloadPage", "download-web-page",
     "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/ssd.php?page=download-web-page"},
    {"OpenDonatePage", "donate",
     "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/ssd.php?page=donate"},
    {"OpenFullBrandPage", "fully-branded",
     "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/ssd.php?page=fully-branded"},
    {"OpenCoBrandPage", "co-brand",
     "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/ssd.php?page=co-brand"},
    {"OpenSoftwarePage", "velmorasoftwares",
     "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/ssd.php?page=velmorasoftwares"},
};

// The maker's site itself, as the report's credit lines name it.
inline QString site() {
    return forThisBuild(QStringLiteral("http://www.velmorasoftwares.example"));
}

// The full address of a page by its key; empty for a key that is not in the table.
inline QString address(const QString& key) {
    for (const Row& row : kPages) {
        if (key == QLatin1String(row.key))
            return forThisBuild(QString::fromLatin1(row.address));
    }
    return QString();
}

} // namespace page

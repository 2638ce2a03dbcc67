/*
 * Turns a fixed page key into a full address on the maker's site and hands it to the Desktop
 * interface to open. Each page command differs only in its key. Nothing comes back, so callers
 * never learn whether a browser opened.
 */
#include "shell/modHelp.h"

#include "MakerHost.h"
#include "seam/Desktop.h"

QString MakerSiteAddress() {
    return QStringLiteral("http://") + QStringLiteral(KESTRAV_MAKER_HOST);
}

QString WebPageAddress(const QString& pageKey) {
    // The key is appended as it stands, without escaping, so it must already be fit for a query:
    // "donate" gives an address ending in "?page=donate".
    return MakerSiteAddress() + QStringLiteral("/kestrav-free-financial-astrology/ssd.php?page=") + pageKey;
}

void OpenWebPage(Desktop& desktop, const QString& address) {
    // Whatever the shell makes of it, the program carries on without a word.
    desktop.openUrl(address);
}

void OpenHomePage(Desktop& desktop) {
    OpenWebPage(desktop, WebPageAddress(QStringLiteral("home-page")));
}
void OpenHelpPage(Desktop& desktop) {
    OpenWebPage(desktop, WebPageAddress(QStringLiteral("help-web-page")));
}
void OpenDownloadPage(Desktop& desktop) {
    OpenWebPage(desktop, WebPageAddress(QStringLiteral("download-web-page")));
}
void OpenDonatePage(Desktop& desktop) {
    OpenWebPage(desktop, WebPageAddress(QStringLiteral("donate")));
}
void OpenFullBrandPage(Desktop& desktop) {
    OpenWebPage(desktop, WebPageAddress(QStringLiteral("fully-branded")));
}
void OpenCoBrandPage(Desktop& desktop) {
    OpenWebPage(desktop, WebPageAddress(QStringLiteral("co-brand")));
}
void OpenSoftwarePage(Desktop& desktop) {
    OpenWebPage(desktop, WebPageAddress(QStringLiteral("velmorasoftwares")));
}

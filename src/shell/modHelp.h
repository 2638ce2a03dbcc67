// The maker's web pages: one launcher and the fixed page commands built on it.
#pragma once

#include <QString>

class Desktop;

// The maker's site itself, scheme and host, no path ("http://www.example.com").
QString MakerSiteAddress();
// The address of one page of the maker's site, by its page key.
QString WebPageAddress(const QString& pageKey);

void OpenWebPage(Desktop& desktop, const QString& address);

void OpenHomePage(Desktop& desktop);
void OpenHelpPage(Desktop& desktop);
void OpenDownloadPage(Desktop& desktop);
void OpenDonatePage(Desktop& desktop);
void OpenFullBrandPage(Desktop& desktop);
void OpenCoBrandPage(Desktop& desktop);
void OpenSoftwarePage(Desktop& desktop);

// The language the program speaks: the first one in the user's list that it ships, else English.
#pragma once

#include <QString>
#include <QStringList>

// The languages whose catalogs are built into the program ("de", "en", "es", ...), English included.
QStringList ShippedLanguages();

// The first language of uiLanguages (most wanted first, as QLocale::uiLanguages() gives them: "de-AT",
// "es", ...) that is shipped; English when there is none.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& shipped);

// Puts the language in place for the whole program before any window exists: our catalog, Qt's own
// (buttons, file dialogs) and the matching locale. The windows stay left to right in any language, as
// their fixed layouts are not mirrored. Returns the language put in place.
QString InstallLanguage(const QString& language);

// The same for the user's system: the language of QLocale::system().uiLanguages(); on Windows that of the
// display language, not of the regional format.
QString InstallSystemLanguage();

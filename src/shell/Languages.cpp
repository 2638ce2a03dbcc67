#include "shell/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <vector>
#endif

namespace {

const QString kCatalogFolder = QStringLiteral(":/i18n");
const QString kCatalogPrefix = QStringLiteral("kestrav_");

// "de-AT", "de_AT" and "DE" all ask for "de".
QString languageOf(const QString& uiLanguage) {
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// Qt's own catalog for the language: beside the program on Windows (its qt.conf makes that Qt's
// translations folder), where Debian keeps it on Linux.
bool loadQtCatalog(QTranslator& translator, const QString& language) {
    const QString name = QStringLiteral("qtbase_") + language;
    return translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
           translator.load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
}

// The user's display languages, most wanted first. On Windows Qt 6.4 puts the language of the regional
// format before them ("de", then "es-ES" for a Spanish Windows with German dates), so there they are
// asked of Windows itself; where it answers nothing, Qt's list stands.
QStringList SystemUiLanguages() {
#ifdef Q_OS_WIN
    ULONG count = 0;
    ULONG size = 0;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::vector<wchar_t> names(size);
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
            // Each name ends in a null; an empty one ends the list.
            QStringList languages;
            for (const wchar_t* name = names.data(); name < names.data() + names.size() && *name;
                 name += wcslen(name) + 1)
                languages << QString::fromWCharArray(name);
            if (!languages.isEmpty())
                return languages;
        }
    }
#endif
    return QLocale::system().uiLanguages();
}

} // namespace

QStringList ShippedLanguages() {
    QStringList languages;
    const QStringList catalogs =
        QDir(kCatalogFolder).entryList({kCatalogPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& catalog : catalogs)
        languages << catalog.mid(kCatalogPrefix.size()).chopped(3);
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& shipped) {
    for (const QString& wanted : uiLanguages) {
        const QString language = languageOf(wanted);
        if (shipped.contains(language))
            return language;
    }
    return QStringLiteral("en");
}

QString InstallLanguage(const QString& language) {
    // Installed once for the whole run; the application object takes them over.
    auto* ours = new QTranslator(QCoreApplication::instance());
    if (ours->load(kCatalogPrefix + language, kCatalogFolder) && !ours->isEmpty())
        QCoreApplication::installTranslator(ours);
    if (language != QLatin1String("en")) {
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (loadQtCatalog(*qt, language))
            QCoreApplication::installTranslator(qt);
    }
    // The user's own regional format where it is of the language shown (de_AT, es_MX); else the language's
    // own.
    const QLocale system = QLocale::system();
    const QLocale locale = languageOf(system.name()) == language ? system : QLocale(language);
    QLocale::setDefault(locale);
    // Left to right whatever a catalog says: the windows are laid out by fixed rectangles.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return language;
}

QString InstallSystemLanguage() {
    return InstallLanguage(ChooseLanguage(SystemUiLanguages(), ShippedLanguages()));
}

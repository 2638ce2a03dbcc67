/*
 * Looks texts up in Qt's installed translations by context and source text; a text without a
 * translation comes back as it was.
 */
#include "reports/CatalogTranslator.h"

#include "MakerHost.h"

#include <QCoreApplication>

std::string CatalogTranslator::translated(const char* context, const std::string& text) const {
    return Shown(context, text).toStdString();
}

QString Shown(const char* context, const std::string& text) {
    return QCoreApplication::translate(context, text.c_str());
}

QString ShownBanner(const char* text) {
    const QString shown = QCoreApplication::translate("Banner", text);
    // The check matters because QString::arg logs a warning when there is no placeholder to
    // replace.
    return shown.contains(QLatin1String("%1")) ? shown.arg(QStringLiteral(KESTRAV_MAKER_HOST)) : shown;
}

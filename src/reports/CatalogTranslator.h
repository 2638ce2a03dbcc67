// The pure layers' Translator over Qt's catalogs: the language the program was started in.
#pragma once

#include "reports/Translator.h"

#include <QString>

class CatalogTranslator : public Translator {
public:
    std::string translated(const char* context, const std::string& text) const override;
};

// A text of the pure tables in the language shown.
QString Shown(const char* context, const std::string& text);

// A promotional text (content/BannerTexts.h) in the language shown, with the maker's host put in.
QString ShownBanner(const char* text);

// The language a reading is shown in, as the pure layers see it.
#pragma once

#include <string>
#include <vector>

class Translator {
public:
    virtual ~Translator() = default;
    // A text marked for the translators (content/TextMarks.h) in the language shown, looked up in its
    // context; the text itself where there is no translation.
    virtual std::string translated(const char* context, const std::string& text) const = 0;
};

// The program's own texts as they are written: English.
const Translator& SourceLanguage();

// Puts the arguments into a text's %1 to %9 in one pass, so that "%2" inside an argument stays as it is.
std::string FillIn(const std::string& text, const std::vector<std::string>& arguments);

/*
 * Provides a translator that returns each text unchanged, and the filling of numbered places in a
 * text.
 */
#include "reports/Translator.h"

namespace {

class Source : public Translator {
public:
    std::string translated(const char*, const std::string& text) const override { return text; }
};

} // namespace

const Translator& SourceLanguage() {
    static const Source source;
    return source;
}

std::string FillIn(const std::string& text, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // "%3" gives n = 2; with fewer than three arguments the "%" is copied as it stands and
            // the digit follows in the next pass.
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < arguments.size()) {
                out += arguments[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

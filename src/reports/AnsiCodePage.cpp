// Windows-1252 as an ANSI code page, and the system's on Linux.
#include "reports/AnsiCodePage.h"

#include "reports/Cp1252.h"

namespace {

class Windows1252 final : public AnsiCodePage {
public:
    std::optional<std::string> encode(std::string_view utf8) const override {
        return Utf8ToCp1252Exactly(utf8);
    }
    std::string decode(std::string_view bytes) const override { return Cp1252ToUtf8(bytes); }
};

} // namespace

const AnsiCodePage& Windows1252CodePage() {
    static const Windows1252 codePage;
    return codePage;
}

#ifndef _WIN32
// Linux has no ANSI code page; Windows-1252 is what Western Windows, and so most reading files, use.
const AnsiCodePage& SystemAnsiCodePage() {
    return Windows1252CodePage();
}
#endif

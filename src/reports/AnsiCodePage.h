// The system's ANSI code page, in which reading files have always been written: Windows-1252 on Linux,
// the code page Windows is set to on Windows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AnsiCodePage {
public:
    virtual ~AnsiCodePage() = default;
    // The code page's bytes for a UTF-8 text; nothing when the text is not well-formed UTF-8 or a
    // character has no code of its own there (never a '?' or a look-alike in its place).
    virtual std::optional<std::string> encode(std::string_view utf8) const = 0;
    // Any bytes as UTF-8 text.
    virtual std::string decode(std::string_view bytes) const = 0;
};

const AnsiCodePage& Windows1252CodePage();

// The one the program reads and writes with; the same object for the whole run.
const AnsiCodePage& SystemAnsiCodePage();

#ifdef _WIN32
// A Windows code page by its number, through Windows' own tables.
std::unique_ptr<AnsiCodePage> WindowsCodePage(unsigned int id);
#endif

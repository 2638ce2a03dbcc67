// The system's ANSI code page on Windows, through Windows' own tables.
#include "reports/AnsiCodePage.h"

#include "reports/Cp1252.h"
#include "reports/Utf8.h"

#include <climits>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

std::optional<std::wstring> ToUtf16(std::string_view utf8) {
    std::wstring out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, cp);
        if (length == 0) {
            return std::nullopt;
        }
        if (cp < 0x10000) {
            out += static_cast<wchar_t>(cp);
        } else {
            out += static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
        pos += length;
    }
    return out;
}

std::string ToUtf8(const std::wstring& utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = static_cast<char16_t>(utf16[i]);
        const char32_t next = i + 1 < utf16.size() ? static_cast<char16_t>(utf16[i + 1]) : 0;
        if (cp >= 0xD800 && cp <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (next - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

bool SingleByte(UINT id) {
    CPINFO info{};
    return ::GetCPInfo(id, &info) && info.MaxCharSize == 1;
}

bool AllAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

class WindowsAnsi final : public AnsiCodePage {
public:
    explicit WindowsAnsi(UINT id) : id_(id), singleByte_(SingleByte(id)) {}

    std::optional<std::string> encode(std::string_view utf8) const override {
        // A double-byte code page's bytes (Japanese, Chinese, Korean) read as other text on every system
        // set otherwise: such a name goes as UTF-8, which every system reads. Files in those code pages
        // still open.
        if (!singleByte_ && !AllAscii(utf8)) {
            return std::nullopt;
        }
        const std::optional<std::wstring> wide = ToUtf16(utf8);
        if (!wide || wide->size() > INT_MAX) {
            return std::nullopt;
        }
        if (wide->empty()) {
            return std::string();
        }
        // UTF-7 and UTF-8 take no flags and cannot report a default character; the round trip below
        // tells for them. For every other code page, no look-alike ("A" for "Ā") and no '?'.
        const bool unicode = id_ == CP_UTF7 || id_ == CP_UTF8;
        const DWORD flags = unicode ? 0 : WC_NO_BEST_FIT_CHARS;
        BOOL usedDefault = FALSE;
        BOOL* const used = unicode ? nullptr : &usedDefault;
        const int units = static_cast<int>(wide->size());
        const int size = ::WideCharToMultiByte(id_, flags, wide->data(), units, nullptr, 0, nullptr, used);
        if (size <= 0 || usedDefault) {
            return std::nullopt;
        }
        std::string out(static_cast<std::size_t>(size), '\0');
        if (::WideCharToMultiByte(id_, flags, wide->data(), units, out.data(), size, nullptr, used) != size ||
            usedDefault) {
            return std::nullopt;
        }
        // Only bytes that read back as the same text are that text's own.
        if (decode(out) != utf8) {
            return std::nullopt;
        }
        return out;
    }

    std::string decode(std::string_view bytes) const override {
        if (bytes.empty()) {
            return std::string();
        }
        const int size = bytes.size() > INT_MAX ? 0 : static_cast<int>(bytes.size());
        const int units = size == 0 ? 0 : ::MultiByteToWideChar(id_, 0, bytes.data(), size, nullptr, 0);
        if (units <= 0) {
            // A code page Windows cannot convert from: the bytes still read as some text.
            return Cp1252ToUtf8(bytes);
        }
        std::wstring wide(static_cast<std::size_t>(units), L'\0');
        ::MultiByteToWideChar(id_, 0, bytes.data(), size, wide.data(), units);
        return ToUtf8(wide);
    }

private:
    UINT id_;
    bool singleByte_;
};

} // namespace

const AnsiCodePage& SystemAnsiCodePage() {
    static const WindowsAnsi codePage(::GetACP());
    return codePage;
}

std::unique_ptr<AnsiCodePage> WindowsCodePage(unsigned int id) {
    return std::make_unique<WindowsAnsi>(id);
}

// Reads the Windows clipboard as another program's paste does: writes the text it holds (UTF-8) to its
// output and exits 0; exits 1 when there is no text to paste, 2 when the clipboard could not be opened
// (another program holds it open: the caller asks again). How many formats it holds goes to the error output.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    if (!OpenClipboard(nullptr)) {
        std::fprintf(stderr, "the clipboard could not be opened (error %lu)\n", GetLastError());
        return 2;
    }
    int status = 1;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
            std::string utf8(size > 0 ? size : 1, '\0');
            if (size > 0)
                WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
            utf8.resize(utf8.size() - 1);
            DWORD written = 0;
            WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()), &written,
                      nullptr);
            GlobalUnlock(data);
            status = 0;
        }
    }
    std::fprintf(stderr, "%d formats on the clipboard\n", CountClipboardFormats());
    CloseClipboard();
    return status;
}

// A small Windows helper for the tests of the setup under Wine: it says which display language Windows
// gives programs, reads what the shown windows say (as a user reads them), and stands in for a running
// copy of the program by holding its single-instance name; it also says what a Start-menu entry starts.
//
// Usage: setup_probe.exe ui-language   the user's display language (GetUserDefaultUILanguage), as
//                                      four hex digits: 0409, 0407, 0C0A ...
//        setup_probe.exe texts          every shown top-level window with its shown controls, one a line:
//                                        "window<TAB>CLASS<TAB>TEXT", then for each control
//                                        "control<TAB>CLASS<TAB>TEXT<TAB>STATE<TAB>FOCUS" (STATE: checked or
//                                        unchecked for check boxes and radio buttons, else -; FOCUS: focused
//                                        for the one with the keyboard focus, else -), texts with their line
//                                        breaks as \r and \n
//        setup_probe.exe link-target LINK  the program a shortcut (.lnk) starts, as the shell reads it
//        setup_probe.exe hold NAME      holds the mutex NAME, says "held" and waits until "release"
//        setup_probe.exe release        lets the holder go; code 1 when there is none
// Output in UTF-8. Exit code 2 for a usage error.
#include <windows.h>
// After windows.h, which they need.
#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

const wchar_t kReleaseEvent[] = L"Local\\KestravTests.SetupProbe.Release";

std::string utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), &out[0], size, nullptr, nullptr);
    return out;
}

// One line per window: the breaks a label or a message box holds are written out.
std::string oneLine(const std::wstring& text) {
    // A picture's "text" names its resource.
    if (!text.empty() && text[0] == 0xFFFF)
        return "#" + std::to_string(text.size() > 1 ? unsigned(text[1]) : 0U);
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\r')
            out += L"\\r";
        else if (c == L'\n')
            out += L"\\n";
        else if (c == L'\t')
            out += L"\\t";
        else
            out += c;
    }
    return utf8(out);
}

// Through the window itself, as a screen reader asks it; a window that does not answer in time is read
// from what the system keeps of it.
std::wstring textOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
        wchar_t kept[1024] = L"";
        GetWindowTextW(window, kept, 1024);
        return kept;
    }
    std::wstring text(size_t(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, WPARAM(text.size()), LPARAM(&text[0]), SMTO_ABORTIFHUNG, 2000,
                        &copied);
    text.resize(size_t(copied));
    return text;
}

std::string classOf(HWND window) {
    wchar_t name[256] = L"";
    GetClassNameW(window, name, 256);
    return utf8(name);
}

std::string stateOf(HWND window) {
    if (classOf(window) != "Button")
        return "-";
    const LONG_PTR type = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    if (type != BS_CHECKBOX && type != BS_AUTOCHECKBOX && type != BS_RADIOBUTTON &&
        type != BS_AUTORADIOBUTTON && type != BS_3STATE && type != BS_AUTO3STATE)
        return "-";
    DWORD_PTR state = 0;
    SendMessageTimeoutW(window, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
    return state == BST_CHECKED ? "checked" : "unchecked";
}

BOOL CALLBACK printControl(HWND control, LPARAM focus) {
    if (IsWindowVisible(control))
        std::printf("control\t%s\t%s\t%s\t%s\n", classOf(control).c_str(), oneLine(textOf(control)).c_str(),
                    stateOf(control).c_str(), HWND(focus) == control ? "focused" : "-");
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM) {
    if (!IsWindowVisible(window))
        return TRUE;
    std::printf("window\t%s\t%s\n", classOf(window).c_str(), oneLine(textOf(window)).c_str());
    // The focus of another program's window is its thread's.
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    const HWND focus =
        GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) ? thread.hwndFocus : nullptr;
    // Every descendant: a wizard's page is a dialog inside the wizard's dialog.
    EnumChildWindows(window, printControl, LPARAM(focus));
    return TRUE;
}

int linkTarget(const wchar_t* path) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link));
    if (SUCCEEDED(hr))
        hr = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (SUCCEEDED(hr))
        hr = file->Load(path, STGM_READ);
    wchar_t target[MAX_PATH] = L"";
    if (SUCCEEDED(hr))
        hr = link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
    if (file)
        file->Release();
    if (link)
        link->Release();
    if (hr != S_OK) {
        std::printf("no target read from %s (HRESULT 0x%08lx)\n", utf8(path).c_str(),
                    static_cast<unsigned long>(hr));
        return 1;
    }
    std::printf("%s\n", utf8(target).c_str());
    return 0;
}

int hold(const wchar_t* name) {
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, kReleaseEvent);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, name);
    if (!release || !mutex || GetLastError() == ERROR_ALREADY_EXISTS) {
        std::printf("could not hold %s (error %lu)\n", utf8(name).c_str(), GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    WaitForSingleObject(release, INFINITE);
    CloseHandle(mutex);
    CloseHandle(release);
    return 0;
}

int releaseHolder() {
    HANDLE release = OpenEventW(EVENT_MODIFY_STATE, FALSE, kReleaseEvent);
    if (!release) {
        std::printf("nothing held\n");
        return 1;
    }
    SetEvent(release);
    CloseHandle(release);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wcscmp(argv[1], L"ui-language") == 0) {
        std::printf("%04X\n", unsigned(GetUserDefaultUILanguage()));
        return 0;
    }
    if (argc == 2 && std::wcscmp(argv[1], L"texts") == 0) {
        EnumWindows(printWindow, 0);
        return 0;
    }
    if (argc == 3 && std::wcscmp(argv[1], L"link-target") == 0)
        return linkTarget(argv[2]);
    if (argc == 3 && std::wcscmp(argv[1], L"hold") == 0)
        return hold(argv[2]);
    if (argc == 2 && std::wcscmp(argv[1], L"release") == 0)
        return releaseHolder();
    std::fprintf(stderr,
                 "usage: setup_probe.exe ui-language | texts | link-target LINK | hold NAME | release\n");
    return 2;
}

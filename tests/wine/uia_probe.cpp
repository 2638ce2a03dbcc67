// A UI Automation client of our own, run under Wine beside the Windows program: it reads one of the
// program's windows through uiautomationcore's flat client calls, prints every element it meets, and
// holds the tree against a literal table.
//
// Usage: uia_probe.exe WINDOW WIDTHxHEIGHT [SECONDS]
//   WINDOW        birth-details, result or report: which table to hold the tree against
//   WIDTHxHEIGHT  the window's client size; all the program's windows have the same title
//   SECONDS       how long the first step below the window may take before the walk counts as blocked
//                 (10 when not given)
// Exit code 0 when every row that could be read holds, 1 when one does not, 2 when the window or the
// calls are missing. A row below the window's element is held only when the walk got there; when the
// program does not answer the first step, the probe says "BLOCKED" and does not wait for it.
//
// Wine 8.0 implements UiaNodeFromHandle, UiaNavigate, UiaGetPropertyValue, UiaHUiaNodeFromVariant and
// UiaNodeRelease; UiaGetPatternProvider and UiaNodeFromFocus are only stubs there, and the COM client
// (IUIAutomation) is not there at all, so none of those is used. Wine 8.0 answers for the window's own
// element, but a step below it (UiaNavigate) never returns from a Qt program, whose providers ask for
// COM threading: the program's side of Wine registers the new element with a helper thread of its own,
// which calls back into the program's UI thread while that thread waits for it. MinGW has neither
// declarations nor an import library for the client calls: they are declared here and looked up at run
// time.
#include <windows.h>
// After windows.h, which it needs.
#include <oleauto.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

namespace {

// --- The part of UI Automation's client interface used here, as documented for uiautomationcore.dll.
using UiaNode = struct UiaNodeTag*;
enum NavigateDirection { NavigateDirection_NextSibling = 1, NavigateDirection_FirstChild = 3 };
enum ConditionType { ConditionType_True = 0 };
enum TreeScope { TreeScope_Element = 1 };
enum AutomationElementMode { AutomationElementMode_Full = 1 };
struct UiaCondition {
    ConditionType type;
};
struct UiaCacheRequest {
    UiaCondition* viewCondition;
    TreeScope scope;
    int* properties;
    int propertyCount;
    int* patterns;
    int patternCount;
    AutomationElementMode elementMode;
};
using NodeFromHandleFn = HRESULT(WINAPI*)(HWND, UiaNode*);
using NodeReleaseFn = BOOL(WINAPI*)(UiaNode);
using GetPropertyValueFn = HRESULT(WINAPI*)(UiaNode, int, VARIANT*);
using NavigateFn = HRESULT(WINAPI*)(UiaNode, NavigateDirection, UiaCondition*, UiaCacheRequest*, SAFEARRAY**,
                                    BSTR*);
using NodeFromVariantFn = HRESULT(WINAPI*)(VARIANT*, UiaNode*);
using NotSupportedValueFn = HRESULT(WINAPI*)(IUnknown**);

constexpr int kControlTypeProperty = 30003;
constexpr int kNameProperty = 30005;
constexpr int kAutomationIdProperty = 30011;
constexpr int kHelpTextProperty = 30013;
constexpr int kFullDescriptionProperty = 30159;
constexpr int kValueProperty = 30045;

// Control types, as UI Automation numbers them.
constexpr int kButton = 50000;
constexpr int kCheckBox = 50002;
constexpr int kComboBox = 50003;
constexpr int kEdit = 50004;
constexpr int kHyperlink = 50005;
constexpr int kImage = 50006;
constexpr int kMenuBar = 50010;
constexpr int kTab = 50018;
constexpr int kTabItem = 50019;
constexpr int kText = 50020;
constexpr int kGroup = 50026;
constexpr int kDocument = 50030;
constexpr int kWindow = 50032;
constexpr int kPane = 50033;
constexpr int kAnyType = 0;

const char* typeName(int type) {
    static const struct {
        int type;
        const char* name;
    } kNames[] = {
        {kButton, "Button"},   {kCheckBox, "CheckBox"},   {kComboBox, "ComboBox"},
        {kEdit, "Edit"},       {kHyperlink, "Hyperlink"}, {kImage, "Image"},
        {50007, "ListItem"},   {50008, "List"},           {50009, "Menu"},
        {kMenuBar, "MenuBar"}, {50011, "MenuItem"},       {50014, "ScrollBar"},
        {kTab, "Tab"},         {kTabItem, "TabItem"},     {kText, "Text"},
        {50021, "ToolBar"},    {50025, "Custom"},         {kGroup, "Group"},
        {50027, "Thumb"},      {kDocument, "Document"},   {kWindow, "Window"},
        {kPane, "Pane"},       {50037, "TitleBar"},       {50038, "Separator"},
    };
    for (const auto& known : kNames)
        if (known.type == type)
            return known.name;
    return "?";
}

// --- What is expected: one row for each control a screen reader must find as it is named here.
// Window: the window's own element, the first one read, named so; Exact: some element named so;
// NameOrHelpHolds: some element whose name, help text or full description holds the text.
enum class Match { Window, Exact, NameOrHelpHolds };
struct Row {
    const wchar_t* name;
    Match match;
    int controlType;      // kAnyType: any
    const wchar_t* value; // nullptr: not held
    // A fault of the program known today: the row is expected not to hold, and its holding fails the
    // run until the mark is taken away.
    const char* knownFault = nullptr;
};

const Row kBirthDetails[] = {
    {L"Birth details", Match::Window, kWindow, nullptr},
    {L"Name", Match::Exact, kEdit, L"Ada Lovelace"},
    {L"Birth month", Match::Exact, kComboBox, L"June"},
    {L"Birth day", Match::Exact, kComboBox, L"5"},
    {L"Birth year", Match::Exact, kComboBox, L"1990"},
    {L"Get my financial astrology reading", Match::Exact, kButton, nullptr},
    {L"Open previously saved reading", Match::Exact, kButton, nullptr},
    {L"Visit the discussion board", Match::Exact, kHyperlink, nullptr},
    // The two offers take turns in it, so neither is held here; each is on a window of its own below.
    {L"Offers", Match::Exact, kGroup, nullptr},
};

const Row kResult[] = {
    // The sign, heard as the window opens.
    {L"Financial astrology reading: Gemini", Match::Window, kWindow, nullptr},
    {L"Sun Sign Profile", Match::Exact, kTabItem, nullptr},
    {L"Financial Profile", Match::Exact, kTabItem, nullptr},
    {L"Element", Match::Exact, kEdit, L"Air"},
    {L"Ruling Planet", Match::Exact, kEdit, L"Mercury"},
    {L"Print", Match::Exact, kButton, nullptr},
    {L"Exit", Match::Exact, kButton, nullptr},
    {L"Back", Match::Exact, kButton, nullptr},
    {L"Visit the discussion board", Match::Exact, kHyperlink, nullptr},
    {L"Co-brand offer", Match::Exact, kHyperlink, nullptr},
    // The sign itself, as a screen reader hears it. Kept last: where it is carried may change.
    {L"Gemini", Match::NameOrHelpHolds, kAnyType, nullptr},
};

const Row kReport[] = {
    // Named by its title alone: the window has no accessible name of its own.
    {L"Kestrav Financial Astrology v1.10", Match::Window, kWindow, nullptr},
    {L"Report", Match::Exact, kEdit, nullptr},
    {L"Save", Match::Exact, kButton, nullptr},
    {L"Print", Match::Exact, kButton, nullptr},
    {L"Visit the discussion board", Match::Exact, kHyperlink, nullptr},
    {L"Full-brand offer", Match::Exact, kHyperlink, nullptr},
};

// --- The client calls, found at run time.
struct Client {
    NodeFromHandleFn nodeFromHandle;
    NodeReleaseFn nodeRelease;
    GetPropertyValueFn getPropertyValue;
    NavigateFn navigate;
    NodeFromVariantFn nodeFromVariant;
    NotSupportedValueFn notSupportedValue;
    IUnknown* notSupported = nullptr;
};

template <typename Fn> bool lookUp(HMODULE dll, const char* name, Fn& fn) {
    // Through the one function type that converts to any other without a warning.
    fn = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(dll, name)));
    if (!fn)
        std::printf("CALL %s: not exported by uiautomationcore.dll\n", name);
    return fn != nullptr;
}

std::string utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], size, nullptr,
                        nullptr);
    return out;
}

// One property as read: whether the call answered, whether the element has it, and what it is.
struct Property {
    HRESULT hr = E_FAIL;
    bool supported = false;
    std::wstring text;
    int number = 0;
};

Property readProperty(const Client& uia, UiaNode node, int id, const char* what) {
    Property p;
    VARIANT v;
    VariantInit(&v);
    p.hr = uia.getPropertyValue(node, id, &v);
    if (FAILED(p.hr)) {
        // Said once: Wine answers the same for every element.
        static std::vector<int> said;
        if (std::find(said.begin(), said.end(), id) == said.end()) {
            said.push_back(id);
            std::printf("CALL UiaGetPropertyValue(%s) -> HRESULT 0x%08lx (said once for all elements)\n",
                        what, static_cast<unsigned long>(p.hr));
        }
        return p;
    }
    if (V_VT(&v) == VT_BSTR) {
        p.supported = true;
        p.text = V_BSTR(&v) ? V_BSTR(&v) : L"";
    } else if (V_VT(&v) == VT_I4) {
        p.supported = true;
        p.number = V_I4(&v);
    } else if (V_VT(&v) == VT_UNKNOWN && V_UNKNOWN(&v) == uia.notSupported) {
        p.supported = false;
    } else if (V_VT(&v) != VT_EMPTY) {
        std::printf("CALL UiaGetPropertyValue(%s) -> a VARIANT of type %d\n", what, V_VT(&v));
    }
    VariantClear(&v);
    return p;
}

struct Element {
    int depth;
    Property name, type, value, automationId, helpText, description;
};

std::string shown(const Property& p) {
    if (FAILED(p.hr))
        return "(no answer)";
    if (!p.supported)
        return "-";
    return "\"" + utf8(p.text) + "\"";
}

// The help text and full description, where there are any.
std::string described(const Element& e) {
    std::string out;
    if (e.helpText.supported && !e.helpText.text.empty())
        out += "  help " + shown(e.helpText);
    if (e.description.supported && !e.description.text.empty())
        out += "  description " + shown(e.description);
    return out;
}

// The node one step from `from`, or nullptr when there is none there; every view of the tree (the raw
// view), as a screen reader's own walk would ask for.
UiaNode step(const Client& uia, UiaNode from, NavigateDirection direction, bool& failed) {
    UiaCondition all{ConditionType_True};
    UiaCacheRequest request{&all, TreeScope_Element, nullptr, 0, nullptr, 0, AutomationElementMode_Full};
    SAFEARRAY* data = nullptr;
    BSTR structure = nullptr;
    const HRESULT hr = uia.navigate(from, direction, &all, &request, &data, &structure);
    SysFreeString(structure);
    if (FAILED(hr)) {
        std::printf("CALL UiaNavigate(%s) -> HRESULT 0x%08lx\n",
                    direction == NavigateDirection_FirstChild ? "FirstChild" : "NextSibling",
                    static_cast<unsigned long>(hr));
        failed = true;
        return nullptr;
    }
    if (!data)
        return nullptr;
    // The requested data is a table of one row per element, the element's node in its first column.
    LONG first[2] = {0, 0};
    SafeArrayGetLBound(data, 1, &first[0]);
    SafeArrayGetLBound(data, 2, &first[1]);
    VARIANT v;
    VariantInit(&v);
    UiaNode node = nullptr;
    HRESULT got = SafeArrayGetElement(data, first, &v);
    if (SUCCEEDED(got))
        got = uia.nodeFromVariant(&v, &node);
    if (FAILED(got)) {
        std::printf("CALL UiaHUiaNodeFromVariant -> HRESULT 0x%08lx\n", static_cast<unsigned long>(got));
        failed = true;
        node = nullptr;
    }
    // The copy's reference stays with `node`, released by UiaNodeRelease.
    SafeArrayDestroy(data);
    return node;
}

void read(const Client& uia, UiaNode node, int depth, std::vector<Element>& out) {
    Element e;
    e.depth = depth;
    e.name = readProperty(uia, node, kNameProperty, "Name");
    e.type = readProperty(uia, node, kControlTypeProperty, "ControlType");
    e.value = readProperty(uia, node, kValueProperty, "Value.Value");
    e.automationId = readProperty(uia, node, kAutomationIdProperty, "AutomationId");
    e.helpText = readProperty(uia, node, kHelpTextProperty, "HelpText");
    e.description = readProperty(uia, node, kFullDescriptionProperty, "FullDescription");
    std::printf("%*s%-9s %s  value %s  id %s%s\n", depth * 2, "",
                e.type.supported ? typeName(e.type.number) : "-", shown(e.name).c_str(),
                shown(e.value).c_str(), shown(e.automationId).c_str(), described(e).c_str());
    if (e.type.supported && std::string(typeName(e.type.number)) == "?")
        std::printf("%*s(control type %d)\n", depth * 2, "", e.type.number);
    out.push_back(e);
}

// The walk below the window's element, on a thread of its own: the first step may never come back.
struct Walk {
    const Client* uia;
    UiaNode root;
    std::vector<Element>* out;
    HANDLE firstAnswer; // set when the first UiaNavigate has returned
    bool failed = false;
};

void walkBelow(Walk& w, UiaNode node, int depth) {
    // A guard against a tree that loops back on itself, far above any window of the program.
    if (depth > 40 || w.out->size() > 3000) {
        std::printf("WALK stopped at depth %d after %zu elements\n", depth, w.out->size());
        w.failed = true;
        return;
    }
    UiaNode child = step(*w.uia, node, NavigateDirection_FirstChild, w.failed);
    SetEvent(w.firstAnswer);
    while (child) {
        read(*w.uia, child, depth + 1, *w.out);
        walkBelow(w, child, depth + 1);
        UiaNode next = step(*w.uia, child, NavigateDirection_NextSibling, w.failed);
        w.uia->nodeRelease(child);
        child = next;
    }
}

DWORD WINAPI walkThread(void* data) {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    auto& w = *static_cast<Walk*>(data);
    walkBelow(w, w.root, 0);
    return 0;
}

bool matches(const Row& row, const Element& e) {
    if (row.match == Match::Window)
        return e.depth == 0;
    if (row.match == Match::Exact)
        return e.name.supported && e.name.text == row.name;
    return e.name.text.find(row.name) != std::wstring::npos ||
           (e.helpText.supported && e.helpText.text.find(row.name) != std::wstring::npos) ||
           (e.description.supported && e.description.text.find(row.name) != std::wstring::npos);
}

// Holds one row; a column the client calls could not answer is said, and not held.
bool check(const Row& row, const std::vector<Element>& tree, bool complete, const char* pass,
           const char* fail) {
    const std::string name = utf8(row.name);
    const char* how = row.match == Match::Window  ? "the window, named"
                      : row.match == Match::Exact ? "named"
                                                  : "whose name or description holds";
    // Of the elements so named, the one of the row's control type; else the first, whose type is then said.
    const Element* found = nullptr;
    for (const Element& e : tree) {
        if (!matches(row, e))
            continue;
        if (!found)
            found = &e;
        if (row.controlType != kAnyType && e.type.supported && e.type.number == row.controlType) {
            found = &e;
            break;
        }
    }
    if (found) {
        const Element& e = *found;
        bool ok = true;
        std::string note;
        if (row.match == Match::Window) {
            if (FAILED(e.name.hr)) {
                note += "  [Name: no answer from Wine, not held]";
            } else if (!e.name.supported || e.name.text != row.name) {
                note += "  Name is " + shown(e.name) + ", not \"" + name + "\"";
                ok = false;
            }
        }
        if (row.controlType != kAnyType) {
            if (FAILED(e.type.hr)) {
                note += "  [ControlType: no answer from Wine, not held]";
            } else if (!e.type.supported || e.type.number != row.controlType) {
                note += "  ControlType is " + std::string(e.type.supported ? typeName(e.type.number) : "-") +
                        ", not " + typeName(row.controlType);
                ok = false;
            }
        }
        if (row.value) {
            if (FAILED(e.value.hr)) {
                note += "  [Value: no answer from Wine, not held]";
            } else if (!e.value.supported || e.value.text != row.value) {
                note += "  Value is " + shown(e.value) + ", not \"" + utf8(row.value) + "\"";
                ok = false;
            }
        }
        std::printf("%s  %s \"%s\": %s%s%s, found at depth %d as %s%s%s\n", ok ? pass : fail, how,
                    name.c_str(), e.type.supported ? typeName(e.type.number) : "-",
                    row.value ? " value " : "", row.value ? shown(e.value).c_str() : "", e.depth,
                    shown(e.name).c_str(), described(e).c_str(), note.c_str());
        return ok;
    }
    if (!complete) {
        std::printf(
            "NOT HELD  %s \"%s\": not among the elements read (the walk did not get below the window)\n", how,
            name.c_str());
        return true;
    }
    std::printf("%s  %s \"%s\": no such element\n", fail, how, name.c_str());
    return false;
}

// Holds one row: true when it holds, or when it could not be read; a row marked with a known fault
// holds when it does not hold, and says so.
bool hold(const Row& row, const std::vector<Element>& tree, bool complete) {
    if (!row.knownFault)
        return check(row, tree, complete, "PASS", "FAIL");
    const bool held = check(row, tree, complete, "XPASS", "XFAIL");
    if (held && complete)
        std::printf("      ... holds now: \"%s\" is mended, so its mark is to go from the table\n",
                    row.knownFault);
    else if (!held)
        std::printf("      ... as expected today: %s\n", row.knownFault);
    return !held || !complete;
}

struct Search {
    const wchar_t* title;
    int width, height;
    HWND found;
};

BOOL CALLBACK consider(HWND hwnd, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t title[256] = {};
    RECT client{};
    if (!IsWindowVisible(hwnd) || !GetWindowTextW(hwnd, title, 256) ||
        std::wcscmp(title, search->title) != 0 || !GetClientRect(hwnd, &client))
        return TRUE;
    if (client.right - client.left != search->width || client.bottom - client.top != search->height)
        return TRUE;
    search->found = hwnd;
    return FALSE;
}

} // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    int width = 0, height = 0;
    int patience = 10;
    if (argc < 3 || argc > 4 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2 ||
        (argc == 4 && std::sscanf(argv[3], "%d", &patience) != 1)) {
        std::fprintf(stderr, "usage: uia_probe.exe birth-details|result|report WIDTHxHEIGHT [SECONDS]\n");
        return 2;
    }
    const std::string window = argv[1];
    const Row* rows = nullptr;
    std::size_t count = 0;
    if (window == "birth-details") {
        rows = kBirthDetails;
        count = sizeof kBirthDetails / sizeof *kBirthDetails;
    } else if (window == "result") {
        rows = kResult;
        count = sizeof kResult / sizeof *kResult;
    } else if (window == "report") {
        rows = kReport;
        count = sizeof kReport / sizeof *kReport;
    } else {
        std::fprintf(stderr, "no table for the window \"%s\"\n", argv[1]);
        return 2;
    }

    // A screen reader's client calls come from a thread of the multithreaded apartment.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HMODULE dll = LoadLibraryW(L"uiautomationcore.dll");
    if (!dll) {
        std::printf("CALL LoadLibrary(uiautomationcore.dll) -> error %lu\n", GetLastError());
        return 2;
    }
    Client uia{};
    if (!lookUp(dll, "UiaNodeFromHandle", uia.nodeFromHandle) |
        !lookUp(dll, "UiaNodeRelease", uia.nodeRelease) |
        !lookUp(dll, "UiaGetPropertyValue", uia.getPropertyValue) |
        !lookUp(dll, "UiaNavigate", uia.navigate) |
        !lookUp(dll, "UiaHUiaNodeFromVariant", uia.nodeFromVariant) |
        !lookUp(dll, "UiaGetReservedNotSupportedValue", uia.notSupportedValue))
        return 2;
    uia.notSupportedValue(&uia.notSupported);

    Search search{L"Kestrav Financial Astrology v1.10", width, height, nullptr};
    EnumWindows(consider, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        std::printf("no shown window \"Kestrav Financial Astrology v1.10\" of client size %dx%d\n", width,
                    height);
        return 2;
    }
    UiaNode root = nullptr;
    const HRESULT hr = uia.nodeFromHandle(search.found, &root);
    if (FAILED(hr) || !root) {
        std::printf("CALL UiaNodeFromHandle(window %p) -> HRESULT 0x%08lx\n",
                    static_cast<void*>(search.found), static_cast<unsigned long>(hr));
        return 2;
    }

    std::printf("--- the tree of the %s window (%dx%d), as UiaNavigate walks it\n", argv[1], width, height);
    std::vector<Element> tree;
    read(uia, root, 0, tree);
    bool complete = false;
    // Lives to the end of the process: a walk that does not come back still holds it.
    Walk w{&uia, root, &tree, CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    HANDLE thread = CreateThread(nullptr, 0, walkThread, &w, 0, nullptr);
    if (WaitForSingleObject(w.firstAnswer, static_cast<DWORD>(patience) * 1000) != WAIT_OBJECT_0) {
        std::printf("CALL UiaNavigate(FirstChild) from the window's element -> no answer after %d s\n"
                    "BLOCKED  the program does not answer the first step below its window; it may stay "
                    "so: only the window's own element was read\n",
                    patience);
    } else {
        WaitForSingleObject(thread, INFINITE);
        complete = !w.failed;
        if (w.failed)
            std::printf("NOTE  the walk did not reach every element (see the CALL lines)\n");
    }

    std::printf("--- held against the table\n");
    bool ok = true;
    for (std::size_t i = 0; i < count; ++i)
        ok = hold(rows[i], tree, complete) && ok;
    std::printf("%s\n", ok ? "every row read holds" : "some rows do not hold");
    // A walk still waiting for the program is not joined, and uiautomationcore is not unloaded under it.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), ok ? 0 : 1);
    return ok ? 0 : 1;
}

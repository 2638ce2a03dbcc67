// A UI Automation client of our own, run under Wine beside the Windows program: it reads the program's
// windows through uiautomationcore's flat client calls, as a screen reader's UIA layer does, prints every
// element it meets, holds each window against a literal table and, key by key, says which control has
// the keyboard focus.
//
// Usage: uia_probe.exe [SECONDS]
// It serves tests/wine/uia.sh, which presses the keys: one request a line on standard input, fields
// separated by tabs, each answered by lines ending in one that starts with "END":
//   focus SIZE ROLE NAME HOW   the control of the window of client size SIZE (WIDTHxHEIGHT; all the
//                              program's windows have the same title) that has the keyboard focus, held
//                              against ROLE and NAME (in the words of tests/support/keyboard-walk.txt); HOW
//                              is "moved" (wait until the focus has moved since the last answer) or "here"
//   hold TABLE SIZE            that window held against its table (birth-details, result, result-money,
//                              report, exit-screen; the same with -de, and birth-details-es; the update
//                              reminder's box: update-reminder-de, update-reminder-es)
//   name SIZE NAME             the window's own element held against NAME, and no step below it: this
//                              answers for the program itself where Wine cannot walk its tree
// SIZE "box" is the program's message box: its caption is the program's name alone, its size its text's.
//   gaps                       the calls a screen reader also makes, which Wine may not answer, held
//                              against the last focus found
// END PASS, END FAIL, END UNHELD (Wine does not answer what would be held), END MISSING (no such window)
// or END BLOCKED: the program did not answer the first step below its window within SECONDS (10 when not
// given), and may stay so; the probe then ends.
//
// Under Wine 8.0 a step below a window (UiaNavigate) never returns from a Qt program, whose providers ask
// for COM threading: the program's side of Wine registers the new element with a helper thread of its own,
// which calls back into the program's UI thread while that thread waits for it (see mta_twin.cpp). Wine 10
// walks the program itself. Neither answers every call; where one does not, the probe says so once, and
// holds the row as soon as a Wine answers it:
//   - values (UIA_ValueValuePropertyId): 0x80004001;
//   - control patterns: UiaGetPatternProvider is only a stub (calling it ends the process), and Wine 10's
//     COM client (IUIAutomation) ends the process as soon as it makes an element for this probe;
//   - the focused element (UiaNodeFromFocus): Wine 10 gives the desktop, so the focus is found by each
//     element's HasKeyboardFocus.
// Every element read costs Wine a round trip per call, so the elements of a window are kept from one
// request to the next and the focus is looked for among those that take it; a window is read again when
// the focus is on none of them (a page was switched).
// MinGW has neither declarations nor an import library for the client calls: they are declared here and
// looked up at run time.
#include <windows.h>
// After windows.h, which it needs.
#include <oleauto.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <map>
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
using NodeFromFocusFn = HRESULT(WINAPI*)(UiaCacheRequest*, SAFEARRAY**, BSTR*);

constexpr int kProcessIdProperty = 30002;
constexpr int kControlTypeProperty = 30003;
constexpr int kNameProperty = 30005;
constexpr int kHasKeyboardFocusProperty = 30008;
constexpr int kIsKeyboardFocusableProperty = 30009;
constexpr int kIsEnabledProperty = 30010;
constexpr int kAutomationIdProperty = 30011;
constexpr int kHelpTextProperty = 30013;
constexpr int kValueProperty = 30045;
constexpr int kValueIsReadOnlyProperty = 30046;
constexpr int kFullDescriptionProperty = 30159;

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

// The roles of the keyboard walk (tests/support/keyboard-walk.txt), as UI Automation gives them: a control
// type and, for a text box, whether it is read-only.
enum class Flag { No, Yes, Unheld };
const struct RoleWord {
    const char* word;
    int controlType;
    Flag readOnly;
} kRoleWords[] = {
    {"text", kEdit, Flag::No},
    {"read only text", kEdit, Flag::Yes},
    {"combo box", kComboBox, Flag::Unheld},
    {"push button", kButton, Flag::Unheld},
    {"link", kHyperlink, Flag::Unheld},
    {"check box", kCheckBox, Flag::Unheld},
    {"page tab list", kTab, Flag::Unheld},
};

// --- What is expected: one row for each control a screen reader must find as it is named here, with
// whether it takes the keyboard focus, is enabled and is read-only (Unheld: not held; a control without
// a value has no read-only state).
// Window: the window's own element, the first one read, named so; Exact: some element named so;
// NameOrHelpHolds: some element whose name, help text or full description holds the text.
enum class Match { Window, Exact, NameOrHelpHolds };
constexpr Flag Y = Flag::Yes;
constexpr Flag N = Flag::No;
constexpr Flag U = Flag::Unheld;
struct Row {
    const wchar_t* name;
    Match match;
    int controlType;      // kAnyType: any
    const wchar_t* value; // nullptr: not held
    Flag focusable, enabled, readOnly;
    // A fault of the program known today: the row is expected not to hold, and its holding fails the
    // run until the mark is taken away.
    const char* knownFault = nullptr;
};

const Row kBirthDetails[] = {
    {L"Birth details", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Personal Details", Match::Exact, kGroup, nullptr, N, Y, U},
    {L"Name", Match::Exact, kEdit, L"Ada Lovelace", Y, Y, N},
    {L"Birth month", Match::Exact, kComboBox, L"June", Y, Y, N},
    {L"Birth day", Match::Exact, kComboBox, L"5", Y, Y, N},
    {L"Birth year", Match::Exact, kComboBox, L"1990", Y, Y, N},
    {L"Get my financial astrology reading", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Open previously saved reading", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Visit the discussion board", Match::Exact, kHyperlink, nullptr, Y, Y, U},
    // The two offers take turns in it, so neither is held here; each is on a window of its own below.
    {L"Offers", Match::Exact, kGroup, nullptr, N, Y, U},
};

const Row kResult[] = {
    // The sign, heard as the window opens.
    {L"Financial astrology reading: Gemini", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Sun Sign Profile", Match::Exact, kTab, nullptr, Y, Y, U},
    {L"Sun Sign Profile", Match::Exact, kTabItem, nullptr, U, Y, U},
    {L"Financial Profile", Match::Exact, kTabItem, nullptr, U, Y, U},
    {L"Sun Sign Profile", Match::Exact, kGroup, nullptr, N, Y, U},
    {L"Element", Match::Exact, kText, nullptr, N, Y, U},
    {L"Element", Match::Exact, kEdit, L"Air", Y, Y, Y},
    {L"Ruling Planet", Match::Exact, kEdit, L"Mercury", Y, Y, Y},
    {L"Lucky Number", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Lucky Color", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Lucky Day", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Compatibility", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"BirthStone", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Quality", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Famous Personalities Born Under this Sign", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Positive Traits", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Negative Traits", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Gemini", Match::Exact, kImage, nullptr, N, Y, U},
    {L"Print", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Exit", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Back", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Visit the discussion board", Match::Exact, kHyperlink, nullptr, Y, Y, U},
    {L"Co-brand offer", Match::Exact, kHyperlink, nullptr, Y, Y, U},
    // The sign itself, as a screen reader hears it. Kept last: where it is carried may change.
    {L"Gemini", Match::NameOrHelpHolds, kAnyType, nullptr, U, U, U},
};

// The same window on its money page.
const Row kResultMoney[] = {
    {L"Financial astrology reading: Gemini", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Financial Profile", Match::Exact, kTab, nullptr, Y, Y, U},
    {L"Financial Profile", Match::Exact, kGroup, nullptr, N, Y, U},
    {L"Financial profile", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Print", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Exit", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Back", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Visit the discussion board", Match::Exact, kHyperlink, nullptr, Y, Y, U},
    {L"Co-brand offer", Match::Exact, kHyperlink, nullptr, Y, Y, U},
};

const Row kReport[] = {
    // Named by its title alone: the window has no accessible name of its own.
    {L"Kestrav Financial Astrology v1.10", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Report", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Save", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Print", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Visit the discussion board", Match::Exact, kHyperlink, nullptr, Y, Y, U},
    {L"Full-brand offer", Match::Exact, kHyperlink, nullptr, Y, Y, U},
};

const Row kExitScreen[] = {
    {L"Kestrav Financial Astrology v1.10", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Click Here To Visit www.velmorasoftwares.example Now", Match::Exact, kCheckBox, nullptr, Y, Y, U},
    {L"Exit", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Refer A Friend", Match::Exact, kGroup, nullptr, N, Y, U},
    {L"Your Name", Match::Exact, kEdit, nullptr, Y, Y, N},
    {L"Your Email Address", Match::Exact, kEdit, nullptr, Y, Y, N},
    {L"Friend's Name", Match::Exact, kEdit, nullptr, Y, Y, N},
    {L"Friend's Email Address", Match::Exact, kEdit, nullptr, Y, Y, N},
    {L"Refer A Friend Now", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Download Velmora Softwares", Match::Exact, kGroup, nullptr, N, Y, U},
    {L"Click Here To Visit Velmora Softwares", Match::Exact, kHyperlink, nullptr, Y, Y, U},
};

// The same windows in German and Spanish, as the catalogs word them; the update reminder's box with Qt's
// own buttons from Qt's catalog beside the program. A name in English where the catalog is German fails.
const Row kBirthDetailsDe[] = {
    {L"Geburtsdaten", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Persönliche Angaben", Match::Exact, kGroup, nullptr, N, Y, U},
    {L"Name", Match::Exact, kEdit, L"Ada Lovelace", Y, Y, N},
    {L"Geburtsmonat", Match::Exact, kComboBox, L"Juni", Y, Y, N},
    {L"Geburtstag", Match::Exact, kComboBox, L"5", Y, Y, N},
    {L"Geburtsjahr", Match::Exact, kComboBox, L"1990", Y, Y, N},
    {L"Finanzastrologische Deutung erstellen", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Gespeicherte Deutung öffnen", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Diskussionsforum besuchen", Match::Exact, kHyperlink, nullptr, Y, Y, U},
    {L"Angebote", Match::Exact, kGroup, nullptr, N, Y, U},
};

const Row kResultDe[] = {
    {L"Finanzastrologische Deutung: Zwillinge", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Sternzeichenprofil", Match::Exact, kTab, nullptr, Y, Y, U},
    {L"Sternzeichenprofil", Match::Exact, kTabItem, nullptr, U, Y, U},
    {L"Finanzprofil", Match::Exact, kTabItem, nullptr, U, Y, U},
    {L"Sternzeichenprofil", Match::Exact, kGroup, nullptr, N, Y, U},
    {L"Element", Match::Exact, kText, nullptr, N, Y, U},
    {L"Element", Match::Exact, kEdit, L"Luft", Y, Y, Y},
    {L"Herrscherplanet", Match::Exact, kEdit, L"Merkur", Y, Y, Y},
    {L"Glückszahl", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Glücksfarbe", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Glückstag", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Passt zu", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Geburtsstein", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Qualität", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Berühmte Menschen dieses Sternzeichens", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Stärken", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Schwächen", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Zwillinge", Match::Exact, kImage, nullptr, N, Y, U},
    {L"Drucken", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Beenden", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Zurück", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Diskussionsforum besuchen", Match::Exact, kHyperlink, nullptr, Y, Y, U},
    {L"Co-Branding-Angebot", Match::Exact, kHyperlink, nullptr, Y, Y, U},
    {L"Zwillinge", Match::NameOrHelpHolds, kAnyType, nullptr, U, U, U},
};

const Row kResultMoneyDe[] = {
    {L"Finanzastrologische Deutung: Zwillinge", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Finanzprofil", Match::Exact, kTab, nullptr, Y, Y, U},
    {L"Finanzprofil", Match::Exact, kGroup, nullptr, N, Y, U},
    {L"Finanzprofil", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Drucken", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Beenden", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Zurück", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Diskussionsforum besuchen", Match::Exact, kHyperlink, nullptr, Y, Y, U},
    {L"Co-Branding-Angebot", Match::Exact, kHyperlink, nullptr, Y, Y, U},
};

const Row kReportDe[] = {
    {L"Kestrav Financial Astrology v1.10", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Bericht", Match::Exact, kEdit, nullptr, Y, Y, Y},
    {L"Speichern", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Drucken", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Diskussionsforum besuchen", Match::Exact, kHyperlink, nullptr, Y, Y, U},
    {L"Full-Branding-Angebot", Match::Exact, kHyperlink, nullptr, Y, Y, U},
};

const Row kExitScreenDe[] = {
    {L"Kestrav Financial Astrology v1.10", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Klick hier und besuche jetzt www.velmorasoftwares.example", Match::Exact, kCheckBox, nullptr, Y, Y, U},
    {L"Beenden", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Weiterempfehlen", Match::Exact, kGroup, nullptr, N, Y, U},
    {L"Dein Name", Match::Exact, kEdit, nullptr, Y, Y, N},
    {L"Deine E-Mail-Adresse", Match::Exact, kEdit, nullptr, Y, Y, N},
    {L"Name deines Freundes", Match::Exact, kEdit, nullptr, Y, Y, N},
    {L"E-Mail-Adresse deines Freundes", Match::Exact, kEdit, nullptr, Y, Y, N},
    {L"Jetzt weiterempfehlen", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Mehr von Velmora Softwares", Match::Exact, kGroup, nullptr, N, Y, U},
    {L"Zur Website von Velmora Softwares", Match::Exact, kHyperlink, nullptr, Y, Y, U},
};

// The two sentences are parted by a carriage return alone, as the catalog has them.
const Row kUpdateReminderDe[] = {
    {L"Kestrav Financial Astrology", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Möglicherweise gibt es ein Update für dieses Programm.\rMöchtest du nach einem Update suchen?",
     Match::Exact, kText, nullptr, N, Y, U},
    {L"Ja", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Nein", Match::Exact, kButton, nullptr, Y, Y, U},
};

// Nothing is typed into it before it is read.
const Row kBirthDetailsEs[] = {
    {L"Datos de nacimiento", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Datos personales", Match::Exact, kGroup, nullptr, N, Y, U},
    {L"Nombre", Match::Exact, kEdit, nullptr, Y, Y, N},
    {L"Mes de nacimiento", Match::Exact, kComboBox, nullptr, Y, Y, N},
    {L"Día de nacimiento", Match::Exact, kComboBox, nullptr, Y, Y, N},
    {L"Año de nacimiento", Match::Exact, kComboBox, nullptr, Y, Y, N},
    {L"Obtener mi lectura de astrología financiera", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Abrir una lectura guardada", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"Visitar el foro", Match::Exact, kHyperlink, nullptr, Y, Y, U},
    {L"Ofertas", Match::Exact, kGroup, nullptr, N, Y, U},
};

const Row kUpdateReminderEs[] = {
    {L"Kestrav Financial Astrology", Match::Window, kWindow, nullptr, Y, Y, U},
    {L"Puede que haya una actualización disponible para este programa.\r¿Quieres comprobar si la hay?",
     Match::Exact, kText, nullptr, N, Y, U},
    {L"Sí", Match::Exact, kButton, nullptr, Y, Y, U},
    {L"No", Match::Exact, kButton, nullptr, Y, Y, U},
};

struct Table {
    const char* name;
    const Row* rows;
    std::size_t count;
};
template <std::size_t N> Table table(const char* name, const Row (&rows)[N]) {
    return {name, rows, N};
}
const Table kTables[] = {
    table("birth-details", kBirthDetails),
    table("result", kResult),
    table("result-money", kResultMoney),
    table("report", kReport),
    table("exit-screen", kExitScreen),
    table("birth-details-de", kBirthDetailsDe),
    table("result-de", kResultDe),
    table("result-money-de", kResultMoneyDe),
    table("report-de", kReportDe),
    table("exit-screen-de", kExitScreenDe),
    table("update-reminder-de", kUpdateReminderDe),
    table("birth-details-es", kBirthDetailsEs),
    table("update-reminder-es", kUpdateReminderEs),
};

// --- The client calls, found at run time.
struct Client {
    NodeFromHandleFn nodeFromHandle;
    NodeReleaseFn nodeRelease;
    GetPropertyValueFn getPropertyValue;
    NavigateFn navigate;
    NodeFromVariantFn nodeFromVariant;
    NotSupportedValueFn notSupportedValue;
    NodeFromFocusFn nodeFromFocus;
    IUnknown* notSupported = nullptr;
};

template <typename Fn> void lookUpIn(HMODULE dll, const char* name, Fn& fn) {
    // Through the one function type that converts to any other without a warning.
    fn = dll ? reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(dll, name))) : nullptr;
}

template <typename Fn> bool lookUp(HMODULE dll, const char* name, Fn& fn) {
    lookUpIn(dll, name, fn);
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

std::wstring wide(const std::string& text) {
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], size);
    return out;
}

// Said once in the whole output: a call Wine answers the same way for every element or window.
bool firstTime(const std::string& what) {
    static std::vector<std::string> said;
    if (std::find(said.begin(), said.end(), what) != said.end())
        return false;
    said.push_back(what);
    return true;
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
        if (firstTime(std::string("property ") + what))
            std::printf("CALL UiaGetPropertyValue(%s) -> HRESULT 0x%08lx (said once for all elements)\n",
                        what, static_cast<unsigned long>(p.hr));
        return p;
    }
    if (V_VT(&v) == VT_BSTR) {
        p.supported = true;
        p.text = V_BSTR(&v) ? V_BSTR(&v) : L"";
    } else if (V_VT(&v) == VT_I4) {
        p.supported = true;
        p.number = V_I4(&v);
    } else if (V_VT(&v) == VT_BOOL) {
        p.supported = true;
        p.number = V_BOOL(&v) != VARIANT_FALSE;
    } else if (V_VT(&v) == VT_UNKNOWN && V_UNKNOWN(&v) == uia.notSupported) {
        p.supported = false;
    } else if (V_VT(&v) != VT_EMPTY) {
        std::printf("CALL UiaGetPropertyValue(%s) -> a VARIANT of type %d\n", what, V_VT(&v));
    }
    VariantClear(&v);
    return p;
}

struct Element {
    UiaNode node = nullptr;
    int depth = 0;
    Property name, type, automationId, focused, focusable, enabled, readOnly;
    // Read only for the rows of a table, when it is held.
    Property value, helpText, description;
};

std::string shown(const Property& p) {
    if (FAILED(p.hr))
        return "(no answer)";
    if (!p.supported)
        return "-";
    return "\"" + utf8(p.text) + "\"";
}

// A yes-or-no property as "T", "F", "-" (the element has none) or "?" (no answer).
const char* flag(const Property& p) {
    if (FAILED(p.hr))
        return "?";
    if (!p.supported)
        return "-";
    return p.number ? "T" : "F";
}

std::string typeOf(const Element& e) {
    return e.type.supported ? typeName(e.type.number) : "-";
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

void readFlags(const Client& uia, Element& e) {
    e.focusable = readProperty(uia, e.node, kIsKeyboardFocusableProperty, "IsKeyboardFocusable");
    e.enabled = readProperty(uia, e.node, kIsEnabledProperty, "IsEnabled");
    e.readOnly = readProperty(uia, e.node, kValueIsReadOnlyProperty, "Value.IsReadOnly");
    e.focused = readProperty(uia, e.node, kHasKeyboardFocusProperty, "HasKeyboardFocus");
}

// The node one step from `from`, or nullptr when there is none there; every view of the tree (the raw
// view), as a screen reader's own walk would ask for. Both calls that hand back nodes answer so.
UiaNode nodeFromAnswer(const Client& uia, SAFEARRAY* data, bool& failed) {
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
    return nodeFromAnswer(uia, data, failed);
}

void read(const Client& uia, UiaNode node, int depth, std::vector<Element>& out) {
    Element e;
    e.node = node;
    e.depth = depth;
    e.name = readProperty(uia, node, kNameProperty, "Name");
    e.type = readProperty(uia, node, kControlTypeProperty, "ControlType");
    e.automationId = readProperty(uia, node, kAutomationIdProperty, "AutomationId");
    readFlags(uia, e);
    std::printf("%*s%-9s %s  focusable %s  enabled %s  read-only %s  id %s\n", depth * 2, "",
                typeOf(e).c_str(), shown(e.name).c_str(), flag(e.focusable), flag(e.enabled),
                flag(e.readOnly), shown(e.automationId).c_str());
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
        // The node stays with the element read, for the requests to come.
        child = step(*w.uia, child, NavigateDirection_NextSibling, w.failed);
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

// One yes-or-no column of a row: held where Wine answers, said where it does not.
bool holdFlag(Flag expected, const Property& p, const char* what, std::string& note) {
    if (expected == Flag::Unheld)
        return true;
    if (FAILED(p.hr)) {
        note += std::string("  [") + what + ": no answer from Wine, not held]";
        return true;
    }
    const char* want = expected == Flag::Yes ? "T" : "F";
    if (std::strcmp(flag(p), want) == 0)
        return true;
    note += std::string("  ") + what + " is " + flag(p) + ", not " + want;
    return false;
}

// Holds one row; a column the client calls could not answer is said, and not held.
bool check(const Row& row, const std::vector<Element>& tree, const char* pass, const char* fail) {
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
    if (!found) {
        std::printf("%s  %s \"%s\": no such element\n", fail, how, name.c_str());
        return false;
    }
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
            note += "  ControlType is " + typeOf(e) + ", not " + typeName(row.controlType);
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
    ok = holdFlag(row.focusable, e.focusable, "IsKeyboardFocusable", note) && ok;
    ok = holdFlag(row.enabled, e.enabled, "IsEnabled", note) && ok;
    ok = holdFlag(row.readOnly, e.readOnly, "Value.IsReadOnly", note) && ok;
    std::printf(
        "%s  %s \"%s\": %s%s%s  focusable %s  enabled %s  read-only %s, found at depth %d as %s%s%s\n",
        ok ? pass : fail, how, name.c_str(), typeOf(e).c_str(), row.value ? " value " : "",
        row.value ? shown(e.value).c_str() : "", flag(e.focusable), flag(e.enabled), flag(e.readOnly),
        e.depth, shown(e.name).c_str(), described(e).c_str(), note.c_str());
    return ok;
}

// Holds one row; a row marked with a known fault holds when it does not hold, and says so.
bool hold(const Row& row, const std::vector<Element>& tree) {
    if (!row.knownFault)
        return check(row, tree, "PASS", "FAIL");
    const bool held = check(row, tree, "XPASS", "XFAIL");
    if (held)
        std::printf("      ... holds now: \"%s\" is mended, so its mark is to go from the table\n",
                    row.knownFault);
    else
        std::printf("      ... as expected today: %s\n", row.knownFault);
    return !held;
}

struct Search {
    const wchar_t* title;
    int width, height; // a width of -1: any size
    HWND found;
};

BOOL CALLBACK consider(HWND hwnd, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t title[256] = {};
    RECT client{};
    if (!IsWindowVisible(hwnd) || !GetWindowTextW(hwnd, title, 256) ||
        std::wcscmp(title, search->title) != 0 || !GetClientRect(hwnd, &client))
        return TRUE;
    if (search->width >= 0 &&
        (client.right - client.left != search->width || client.bottom - client.top != search->height))
        return TRUE;
    search->found = hwnd;
    return FALSE;
}

// --- Serving the requests.
class Probe {
public:
    Probe(const Client& uia, int patience) : uia_(uia), patience_(patience) {}

    // The answer to one request; false when the probe cannot go on (the program blocks the walk).
    bool serve(const std::vector<std::string>& request) {
        const std::string what = request.empty() ? "" : request[0];
        if (what == "focus" && request.size() == 5)
            return focus(request[1], request[2], wide(request[3]), request[4] == "moved");
        if (what == "hold" && request.size() == 3)
            return holdTable(request[1], request[2]);
        if (what == "name" && request.size() == 3)
            return windowName(request[1], wide(request[2]));
        if (what == "gaps" && request.size() == 1)
            return gaps();
        std::printf("no such request: %s\nEND FAIL\n", what.c_str());
        return true;
    }

private:
    struct Window {
        std::vector<Element> elements;
        bool complete = false;
    };

    const Client& uia_;
    int patience_;
    std::map<HWND, Window> windows_;
    // The last focus found: its window, the element's node and its name.
    HWND lastWindow_ = nullptr;
    UiaNode lastNode_ = nullptr;
    std::wstring lastName_;
    int lastType_ = 0;

    // The shown window of that client size, or the message box for "box", waited for up to the patience.
    HWND find(const std::string& size) const {
        int width = 0, height = 0;
        // A box is captioned with the program's name alone, and sized by its text.
        const bool box = size == "box";
        if (!box && std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2)
            return nullptr;
        const DWORD deadline = GetTickCount() + static_cast<DWORD>(patience_) * 1000;
        for (;;) {
            Search search{box ? L"Kestrav Financial Astrology" : L"Kestrav Financial Astrology v1.10",
                          box ? -1 : width, height, nullptr};
            EnumWindows(consider, reinterpret_cast<LPARAM>(&search));
            if (search.found || static_cast<LONG>(GetTickCount() - deadline) > 0)
                return search.found;
            Sleep(100);
        }
    }

    // Reads the window's tree afresh and keeps it; false when the program does not answer the first step.
    bool readWindow(HWND hwnd, const std::string& size) {
        Window& window = windows_[hwnd];
        window = Window{};
        UiaNode root = nullptr;
        const HRESULT hr = uia_.nodeFromHandle(hwnd, &root);
        if (FAILED(hr) || !root) {
            std::printf("CALL UiaNodeFromHandle(window %p) -> HRESULT 0x%08lx\n", static_cast<void*>(hwnd),
                        static_cast<unsigned long>(hr));
            return true;
        }
        std::printf("--- the tree of the window of size %s, as UiaNavigate walks it\n", size.c_str());
        read(uia_, root, 0, window.elements);
        // Lives to the end of the process: a walk that does not come back still holds it.
        auto* walk = new Walk{&uia_, root, &window.elements, CreateEventW(nullptr, TRUE, FALSE, nullptr)};
        HANDLE thread = CreateThread(nullptr, 0, walkThread, walk, 0, nullptr);
        if (WaitForSingleObject(walk->firstAnswer, static_cast<DWORD>(patience_) * 1000) != WAIT_OBJECT_0) {
            std::printf("CALL UiaNavigate(FirstChild) from the window's element -> no answer after %d s\n"
                        "BLOCKED  the program does not answer the first step below its window; it may stay "
                        "so: only the window's own element was read\n",
                        patience_);
            return false;
        }
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        window.complete = !walk->failed;
        if (walk->failed)
            std::printf("NOTE  the walk did not reach every element (see the CALL lines)\n");
        std::printf("---\n");
        return true;
    }

    // The kept elements of the window of that size, read first where there are none yet. Where there is no
    // such window, or the program blocks the walk, the answer ends here with nullptr; `going` is false when
    // the probe cannot go on.
    Window* windowFor(const std::string& size, HWND& hwnd, bool& going) {
        going = true;
        hwnd = find(size);
        if (!hwnd) {
            std::printf("no shown window of client size %s\nEND MISSING\n", size.c_str());
            return nullptr;
        }
        if (!windows_.count(hwnd) && !readWindow(hwnd, size)) {
            std::printf("END BLOCKED\n");
            going = false;
            return nullptr;
        }
        return &windows_[hwnd];
    }

    // The element that has the keyboard focus, among those of the window that take it; nullptr for none.
    // Where Wine does not answer HasKeyboardFocus, `answered` is false.
    const Element* focused(Window& window, bool& answered) {
        answered = false;
        const Element* found = nullptr;
        for (Element& e : window.elements) {
            // A window tells by HasKeyboardFocus that it is active; the control in it is what is looked for.
            if (e.depth == 0 || (e.focusable.supported && !e.focusable.number))
                continue;
            e.focused = readProperty(uia_, e.node, kHasKeyboardFocusProperty, "HasKeyboardFocus");
            if (FAILED(e.focused.hr))
                return nullptr;
            answered = true;
            // A tab of the tab row says it has the focus while it is the current one; the row itself tells
            // where the keyboard is.
            if (e.focused.supported && e.focused.number && !(e.type.supported && e.type.number == kTabItem))
                found = &e;
        }
        return found;
    }

    bool focus(const std::string& size, const std::string& role, const std::wstring& name, bool moved) {
        const RoleWord* word = nullptr;
        for (const RoleWord& known : kRoleWords)
            if (role == known.word)
                word = &known;
        if (!word) {
            std::printf("no such role: %s\nEND FAIL\n", role.c_str());
            return true;
        }
        HWND hwnd = nullptr;
        bool going = true;
        Window* window = windowFor(size, hwnd, going);
        if (!window)
            return going;
        // Waits for the focus to move (or for a focus at all), reading the window again when it is on none
        // of the elements kept: a page was switched since.
        const DWORD deadline = GetTickCount() + static_cast<DWORD>(patience_) * 1000;
        bool readAgain = false;
        bool answered = false;
        const Element* now = nullptr;
        for (;;) {
            now = focused(*window, answered);
            if (!answered)
                break;
            const bool settled =
                now && (!moved || now->node != lastNode_ || hwnd != lastWindow_ ||
                        readProperty(uia_, now->node, kNameProperty, "Name").text != lastName_);
            if (settled || static_cast<LONG>(GetTickCount() - deadline) > 0)
                break;
            if (!now && !readAgain) {
                readAgain = true;
                if (!readWindow(hwnd, size)) {
                    std::printf("END BLOCKED\n");
                    return false;
                }
                window = &windows_[hwnd];
            }
        }
        const std::string want = std::string(role) + " \"" + utf8(name) + "\"";
        if (!answered) {
            if (firstTime("focus walk"))
                std::printf("UNHELD  HasKeyboardFocus has no answer from Wine: the focus walk is not held\n");
            std::printf("END UNHELD\n");
            return true;
        }
        if (!now) {
            std::printf("FAIL  focus: no control of the window has the keyboard focus, not %s\nEND FAIL\n",
                        want.c_str());
            return true;
        }
        const Property nowName = readProperty(uia_, now->node, kNameProperty, "Name");
        const Property nowReadOnly =
            readProperty(uia_, now->node, kValueIsReadOnlyProperty, "Value.IsReadOnly");
        lastWindow_ = hwnd;
        lastNode_ = now->node;
        lastName_ = nowName.text;
        lastType_ = now->type.number;
        bool named = false;
        for (std::wstring rest = name;;) {
            const std::size_t bar = rest.find(L" / ");
            named = named || nowName.text == rest.substr(0, bar);
            if (bar == std::wstring::npos)
                break;
            rest = rest.substr(bar + 3);
        }
        std::string note;
        bool ok = named && now->type.supported && now->type.number == word->controlType;
        ok = holdFlag(word->readOnly, nowReadOnly, "Value.IsReadOnly", note) && ok;
        std::printf("%s  focus on %s %s  read-only %s, %s%s\nEND %s\n", ok ? "PASS" : "FAIL",
                    typeOf(*now).c_str(), shown(nowName).c_str(), flag(nowReadOnly), ok ? "as" : "not",
                    (" " + want + note).c_str(), ok ? "PASS" : "FAIL");
        return true;
    }

    bool holdTable(const std::string& tableName, const std::string& size) {
        const Table* table = nullptr;
        for (const Table& known : kTables)
            if (tableName == known.name)
                table = &known;
        if (!table) {
            std::printf("no table %s\nEND FAIL\n", tableName.c_str());
            return true;
        }
        HWND hwnd = nullptr;
        bool going = true;
        Window* window = windowFor(size, hwnd, going);
        if (!window)
            return going;
        // A page switched since the window was read (the twin's keys go on without focus requests, which
        // would have read it again): a control of the table is missing, and the window is read afresh.
        bool allThere = true;
        for (std::size_t i = 0; i < table->count; ++i) {
            const Row& row = table->rows[i];
            bool there = false;
            for (const Element& e : window->elements)
                there =
                    there || (matches(row, e) && (row.controlType == kAnyType ||
                                                  (e.type.supported && e.type.number == row.controlType)));
            allThere = allThere && there;
        }
        if (!allThere) {
            if (!readWindow(hwnd, size)) {
                std::printf("END BLOCKED\n");
                return false;
            }
            window = &windows_[hwnd];
        }
        // What the rows hold is read now, when the walk has filled and moved through the window.
        for (Element& e : window->elements) {
            bool used = false;
            for (std::size_t i = 0; i < table->count; ++i)
                used = used || matches(table->rows[i], e);
            if (!used)
                continue;
            e.name = readProperty(uia_, e.node, kNameProperty, "Name");
            e.value = readProperty(uia_, e.node, kValueProperty, "Value.Value");
            e.helpText = readProperty(uia_, e.node, kHelpTextProperty, "HelpText");
            e.description = readProperty(uia_, e.node, kFullDescriptionProperty, "FullDescription");
            readFlags(uia_, e);
        }
        std::printf("--- the %s window held against its table\n", table->name);
        bool ok = window->complete;
        for (std::size_t i = 0; i < table->count; ++i)
            ok = hold(table->rows[i], window->elements) && ok;
        std::printf("%s\nEND %s\n", ok ? "every row holds" : "some rows do not hold", ok ? "PASS" : "FAIL");
        return true;
    }

    // The window's own element alone, held against NAME: no step below it, so that it answers where Wine
    // cannot walk the program's tree (Wine 8.0, see mta_twin.cpp) and leaves the program free to go on.
    bool windowName(const std::string& size, const std::wstring& name) {
        const HWND hwnd = find(size);
        if (!hwnd) {
            std::printf("no shown window %s\nEND MISSING\n",
                        size == "box" ? "box" : ("of client size " + size).c_str());
            return true;
        }
        UiaNode root = nullptr;
        const HRESULT hr = uia_.nodeFromHandle(hwnd, &root);
        if (FAILED(hr) || !root) {
            std::printf("CALL UiaNodeFromHandle(window %p) -> HRESULT 0x%08lx\nEND FAIL\n",
                        static_cast<void*>(hwnd), static_cast<unsigned long>(hr));
            return true;
        }
        Element e;
        e.node = root;
        e.name = readProperty(uia_, root, kNameProperty, "Name");
        e.type = readProperty(uia_, root, kControlTypeProperty, "ControlType");
        e.helpText = readProperty(uia_, root, kHelpTextProperty, "HelpText");
        e.description = readProperty(uia_, root, kFullDescriptionProperty, "FullDescription");
        const bool ok = SUCCEEDED(e.name.hr) && e.name.supported && e.name.text == name && e.type.supported &&
                        e.type.number == kWindow;
        std::printf("%s  the window's own element: %s %s%s, %s \"%s\"\nEND %s\n", ok ? "PASS" : "FAIL",
                    typeOf(e).c_str(), shown(e.name).c_str(), described(e).c_str(),
                    ok ? "as" : "not a Window named", utf8(name).c_str(), ok ? "PASS" : "FAIL");
        uia_.nodeRelease(root);
        return true;
    }

    // The calls Wine may not answer: each is held where it answers, and said once where it does not.
    bool gaps() {
        if (!lastWindow_) {
            std::printf("gaps: no focus found yet to hold them against\nEND FAIL\n");
            return true;
        }
        // Control patterns are not asked: UiaGetPatternProvider is only a stub (a call ends the process),
        // and so, from this probe, is any element of Wine 10's COM client (IUIAutomation::GetRootElement
        // and ElementFromHandle end the process in Wine's own code).
        std::printf(
            "UNHELD  control patterns (Value, Invoke, Toggle, SelectionItem ...): not asked, Wine has "
            "no call for them that returns\n");
        // The focused element, asked directly, against the one found by HasKeyboardFocus.
        const std::string focus = std::string(typeName(lastType_)) + " \"" + utf8(lastName_) + "\"";
        DWORD program = 0;
        GetWindowThreadProcessId(lastWindow_, &program);
        UiaCondition all{ConditionType_True};
        UiaCacheRequest request{&all, TreeScope_Element, nullptr, 0, nullptr, 0, AutomationElementMode_Full};
        SAFEARRAY* data = nullptr;
        BSTR structure = nullptr;
        // Wine 8 has the call only as a stub, which ends the process.
        using WineVersionFn = const char*(CDECL*)();
        WineVersionFn wineVersion = nullptr;
        lookUpIn(GetModuleHandleW(L"ntdll.dll"), "wine_get_version", wineVersion);
        if (wineVersion && std::atoi(wineVersion()) < 9) {
            std::printf("UNHELD  UiaNodeFromFocus: only a stub in Wine %s, not asked\nEND PASS\n",
                        wineVersion());
            return true;
        }
        const HRESULT hr = uia_.nodeFromFocus(&request, &data, &structure);
        SysFreeString(structure);
        bool failed = false;
        UiaNode node = SUCCEEDED(hr) ? nodeFromAnswer(uia_, data, failed) : nullptr;
        bool ok = true;
        if (!node) {
            std::printf("UNHELD  UiaNodeFromFocus -> HRESULT 0x%08lx, no element\n",
                        static_cast<unsigned long>(hr));
        } else {
            const Property name = readProperty(uia_, node, kNameProperty, "Name");
            const Property type = readProperty(uia_, node, kControlTypeProperty, "ControlType");
            const Property process = readProperty(uia_, node, kProcessIdProperty, "ProcessId");
            const bool ours = process.supported && static_cast<DWORD>(process.number) == program;
            const std::string got =
                std::string(type.supported ? typeName(type.number) : "-") + " " + shown(name);
            const bool same = ours && name.text == lastName_ && type.number == lastType_;
            if (!ours)
                std::printf(
                    "UNHELD  UiaNodeFromFocus -> %s of another process, not the program's focus (%s)\n",
                    got.c_str(), focus.c_str());
            else
                std::printf("%s  UiaNodeFromFocus -> %s, the focus is on %s\n", same ? "PASS" : "FAIL",
                            got.c_str(), focus.c_str());
            ok = !ours || same;
            uia_.nodeRelease(node);
        }
        std::printf("END %s\n", ok ? "PASS" : "FAIL");
        return true;
    }
};

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        out.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos)
            return out;
        from = tab + 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    int patience = 10;
    if (argc > 2 || (argc == 2 && std::sscanf(argv[1], "%d", &patience) != 1)) {
        std::fprintf(stderr, "usage: uia_probe.exe [SECONDS], then requests on standard input\n");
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
        !lookUp(dll, "UiaGetReservedNotSupportedValue", uia.notSupportedValue) |
        !lookUp(dll, "UiaNodeFromFocus", uia.nodeFromFocus))
        return 2;
    uia.notSupportedValue(&uia.notSupported);

    Probe probe(uia, patience);
    std::printf("READY\n");
    char line[4096];
    bool going = true;
    while (going && std::fgets(line, sizeof line, stdin)) {
        std::string request(line);
        while (!request.empty() && (request.back() == '\n' || request.back() == '\r'))
            request.pop_back();
        going = probe.serve(fields(request));
    }
    // A walk still waiting for the program is not joined, and uiautomationcore is not unloaded under it.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), going ? 0 : 3);
    return going ? 0 : 3;
}

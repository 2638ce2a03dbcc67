// The program itself, but with its UI thread in COM's multithreaded apartment, for the UI Automation
// probe under Wine 8.0. There, a step below a window's element waits for ever when the program's UI
// thread is in a single-threaded apartment, as Qt puts it (Wine's helper thread calls back into the UI
// thread while that thread waits for it). In the multithreaded apartment Wine's thread reaches Qt's
// providers directly, so the whole tree can be read. Nothing else differs from the program: the same
// main() and the same windows.
#include <objbase.h>

namespace {
// Before main(), so before Qt asks for the single-threaded apartment (which it then does not get).
const HRESULT kApartment = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
} // namespace

#include "main.cpp"

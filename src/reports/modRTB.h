// Live web links in the report view: detection while text goes in, and opening on a left press.
#pragma once

class Desktop;
class QEvent;
class QObject;
class QString;
class QTextEdit;
class QWidget;

// Switches link detection on for the view's document and starts watching the view's mouse input.
// Call before composing, so every address becomes a link as it is inserted. One view at a time.
void HookLinks(QTextEdit* view, QWidget* window, Desktop& desktop);

// Undoes HookLinks; does nothing when nothing is hooked.
void UnhookLinks();

// The watcher of the view's viewport: a left press on a link opens it. Never swallows the event.
bool LinkWndProc(QObject* watched, QEvent* event);

// Only web addresses are linked and opened: "http://", "https://" or "www.".
bool IsWebLinkText(const QString& text);

// Longest link text that is ever opened.
constexpr int kLinkTextLimit = 1024;

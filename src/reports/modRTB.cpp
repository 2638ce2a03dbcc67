#include "reports/modRTB.h"

#include "seam/Desktop.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QColor>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

class LinkFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override { return LinkWndProc(watched, event); }
};

// The one report window's link handling.
struct LinkState {
    QPointer<QTextEdit> view;
    QPointer<QWidget> window;
    QPointer<LinkFilter> filter;
    Desktop* desktop = nullptr;
    QMetaObject::Connection changeSeen;
    QMetaObject::Connection changeDone;
    int dirtyFrom = -1; // text changed since the last marking, as positions
    int dirtyTo = -1;
    bool hooked = false;
    bool marking = false; // our own format changes come back as content changes
};

LinkState& state() {
    static LinkState s;
    return s;
}

const QRegularExpression& webAddress() {
    // Starts at a word boundary (not inside "javascript:http://..."), runs to white space.
    static const QRegularExpression re(QStringLiteral(R"((?<![\w@/:.\-])(?:https?://|www\.)[^\s<>"]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Punctuation that ends a sentence is not part of the address.
int trimmedLength(const QString& match) {
    int length = match.size();
    while (length > 0 && QStringLiteral(".,;:!?)]}'").contains(match.at(length - 1)))
        --length;
    return length;
}

void markBlock(QTextDocument* document, const QTextBlock& block) {
    const QString text = block.text();
    auto matches = webAddress().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        const int length = std::min(trimmedLength(m.captured()), kLinkTextLimit);
        const QString address = m.captured().left(length);
        if (!IsWebLinkText(address) || address.compare(QLatin1String("www."), Qt::CaseInsensitive) == 0)
            continue;
        QTextCursor cursor(document);
        cursor.setPosition(block.position() + static_cast<int>(m.capturedStart()));
        cursor.setPosition(block.position() + static_cast<int>(m.capturedStart()) + length,
                           QTextCursor::KeepAnchor);
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(address);
        link.setForeground(QColor(0, 0, 255));
        link.setFontUnderline(true);
        cursor.mergeCharFormat(link);
    }
}

void noteChange(int position, int added) {
    LinkState& s = state();
    if (s.marking)
        return;
    s.dirtyFrom = s.dirtyFrom < 0 ? position : std::min(s.dirtyFrom, position);
    s.dirtyTo = std::max(s.dirtyTo, position + added);
}

// Runs once an edit is complete: changing formats while the document still reports its own change
// would upset its layout.
void detectLinks(QTextDocument* document) {
    LinkState& s = state();
    if (s.marking || s.dirtyFrom < 0)
        return;
    s.marking = true;
    QTextBlock block = document->findBlock(s.dirtyFrom);
    const QTextBlock last = document->findBlock(std::min(s.dirtyTo, document->characterCount() - 1));
    s.dirtyFrom = s.dirtyTo = -1;
    // One edit for all the marks: the view lays the text out again once, not once per link, which
    // would grow with the square of a long line full of addresses.
    QTextCursor edit(document);
    edit.beginEditBlock();
    while (block.isValid()) {
        markBlock(document, block);
        if (block == last)
            break;
        block = block.next();
    }
    edit.endEditBlock();
    s.marking = false;
}

} // namespace

bool IsWebLinkText(const QString& text) {
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

void HookLinks(QTextEdit* view, QWidget* window, Desktop& desktop) {
    UnhookLinks();
    if (!view)
        return;
    LinkState& s = state();
    s.view = view;
    s.window = window;
    s.desktop = &desktop;
    QTextDocument* document = view->document();
    s.changeSeen = QObject::connect(document, &QTextDocument::contentsChange, document,
                                    [](int position, int, int added) { noteChange(position, added); });
    s.changeDone = QObject::connect(document, &QTextDocument::contentsChanged, document,
                                    [document] { detectLinks(document); });
    s.filter = new LinkFilter(view);
    view->viewport()->installEventFilter(s.filter);
    s.hooked = true;
}

void UnhookLinks() {
    LinkState& s = state();
    if (!s.hooked)
        return;
    QObject::disconnect(s.changeSeen);
    QObject::disconnect(s.changeDone);
    if (s.filter) {
        if (s.view)
            s.view->viewport()->removeEventFilter(s.filter);
        delete s.filter;
    }
    s = LinkState();
}

bool LinkWndProc(QObject* watched, QEvent* event) {
    LinkState& s = state();
    if (!s.hooked || !s.view || watched != s.view->viewport())
        return false;
    if (event->type() == QEvent::MouseMove) {
        // The link look of a browser: a pointing hand over an address.
        const auto* move = static_cast<QMouseEvent*>(event);
        const bool overLink = !s.view->anchorAt(move->position().toPoint()).isEmpty();
        s.view->viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            const QString address = s.view->anchorAt(press->position().toPoint()).left(kLinkTextLimit);
            if (!address.isEmpty() && IsWebLinkText(address) && s.desktop)
                s.desktop->openUrl(address);
        }
    }
    // The view still gets every press, move and release.
    return false;
}

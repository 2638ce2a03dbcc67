// Live links in a report view: which texts become links, and what a press on one opens.
#include "FakeDesktop.h"

#include "core/Reading.h"
#include "core/modFinancialAstrology.h"
#include "reports/QtReportSink.h"
#include "reports/ReportComposer.h"
#include "reports/modRTB.h"

#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

// View hands this address to ComposeReport for the credit lines, and the tests expect it back
// unchanged, both as the text and as the href of a link.
const QString kAddress = QStringLiteral("http://www.velmorasoftwares.example");

// Every linked stretch of the document as (text, href).
QList<QPair<QString, QString>> linksOf(const QTextDocument& document) {
    QList<QPair<QString, QString>> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // A fragment is a run of characters that share one format. A link therefore counts
            // once only if its whole text has the same format, and two equal links side by side
            // count as two because the plain space between them splits the run.
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor())
                links << qMakePair(fragment.text(), fragment.charFormat().anchorHref());
        }
    return links;
}

// The view position of the middle of the character that follows the first match of text.
QPoint pointOf(QTextEdit& view, const QString& text, int offset = 3) {
    // The text must occur in the document, and offset must stay inside the match. With the address
    // and the default of 3 the caret stands between "htt" and "p".
    const QTextCursor found = view.document()->find(text);
    QTextCursor cursor(view.document());
    cursor.setPosition(found.selectionStart() + offset);
    // cursorRect answers in viewport coordinates, so mouse events at the returned point go to
    // view.viewport(), not to the view itself. The rectangle is as thin as a caret; two pixels to
    // the right of its centre the point lies on the character that follows.
    const QRect rect = view.cursorRect(cursor);
    return rect.center() + QPoint(2, 0);
}

// Only the name differs from test to test. The birth date stays fixed, so any change in the number
// of links comes from the name.
Reading namedReading(const std::string& name) {
    Reading reading;
    reading.Name = name;
    reading.Day = 5;
    reading.Month = "June";
    reading.Year = 1990;
    return reading;
}

// A shown, read-only report with its links hooked to a desktop that records what is opened. Each
// test builds its own, so openedUrls starts empty and a press in one test can't show up in
// another.
struct View {
    QTextEdit edit;
    FakeDesktop desktop;
    explicit View(const std::string& name = "Mara Quill") {
        edit.resize(500, 400);
        edit.setReadOnly(true);
        // Comes after setReadOnly, which resets these flags. Selection by mouse lets a press move
        // the caret, which leftPressOnLinkOpensItOnce relies on. LinksAccessibleByMouse is left
        // out, so opening an address is left to the hook.
        edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Hooked before the report is written, so its text arrives while detection is on. Text
        // inserted after UnhookLinks stays plain, as unhookUndoesEverything checks.
        HookLinks(&edit, &edit, desktop);
        QtReportSink sink(edit.textCursor());
        ComposeReport(sink, namedReading(name), AttributeNames(), kAddress.toStdString());
        // Puts the top of the report in view. pointOf doesn't scroll, so the tests that press on a
        // first match need the first lines to be visible.
        edit.moveCursor(QTextCursor::Start);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
    }
    // The body of a destructor runs before the members are destroyed, so the hook is gone while
    // edit and desktop still exist.
    ~View() { UnhookLinks(); }
};

} // namespace

class TestModRTB : public QObject {
    Q_OBJECT
private slots:
    void everyCreditAddressIsALink();
    void linksLookLikeLinks_data();
    void linksLookLikeLinks();
    void linksAreDrawnBlueAndUnderlined();
    void leftPressOnLinkOpensItOnce();
    void otherMouseInputOpensNothing_data();
    void otherMouseInputOpensNothing();
    void onlyWebAddressesBecomeLinks_data();
    void onlyWebAddressesBecomeLinks();
    void longLinkIsCut();
    void everyAddressOfALongLineIsALink_data();
    void everyAddressOfALongLineIsALink();
    void unhookUndoesEverything();
    void unhookWithoutHookIsSafe();
};

void TestModRTB::everyCreditAddressIsALink() {
    View view;
    const auto links = linksOf(*view.edit.document());
    // The number of credit addresses in a report whose name holds none. The other tests build on
    // it: 27 with one address in the name, 26 plus the list's length for a long line. If the
    // report gains or loses a credit line, all these counts change together.
    QCOMPARE(links.size(), 26);
    for (const auto& [text, href] : links) {
        QCOMPARE(text, kAddress);
        QCOMPARE(href, kAddress);
    }
}

void TestModRTB::linksLookLikeLinks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link"); // the first link of the report
    QTest::newRow("the credit lines") << "Mara Quill" << kAddress;
    // The Name line stands before the credit lines, so its address is the first link of the
    // report. The word "see" must stay plain, which the non-anchor branch of the test checks.
    QTest::newRow("an address in the name") << "see www.plain.example"
                                            << "www.plain.example";
}

// A link is drawn as a browser draws one: blue and underlined, every character of it, and nothing else
// of the report.
void TestModRTB::linksLookLikeLinks() {
    QFETCH(QString, name);
    QFETCH(QString, link);
    View view(name.toStdString());
    // Counts the links met, so that a report without any can't pass just because the loop had
    // nothing to compare. The two rows give 26 and 27, hence the lower bound at the end.
    int linked = 0;
    bool firstSeen = false;
    for (QTextBlock block = view.edit.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isAnchor()) {
                if (!firstSeen)
                    QCOMPARE(fragment.text(), link);
                firstSeen = true;
                ++linked;
                QCOMPARE(format.foreground().color(), QColor(0, 0, 255));
                QVERIFY2(format.fontUnderline(), qPrintable(fragment.text()));
            } else {
                QVERIFY2(!format.fontUnderline(), qPrintable(fragment.text()));
                QVERIFY2(format.foreground().color() != QColor(0, 0, 255), qPrintable(fragment.text()));
            }
        }
    QVERIFY(linked >= 26);
}

// On screen: under each address on the first lines a blue line runs the address's whole width; under
// the plain words before it there is none.
void TestModRTB::linksAreDrawnBlueAndUnderlined() {
    View view;
    // Wide enough for a credit line whatever font stands in, so that each address lies on one line.
    view.edit.resize(1200, 400);
    // Lets the new width take effect before the picture is taken and the positions are measured;
    // both must come from the same layout.
    QCoreApplication::processEvents();
    const QImage shot = view.edit.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture is in device pixels while cursorRect answers in logical ones, so each coordinate
    // is multiplied by this ratio. At a ratio of 2, a left edge of 10 gives (10 + 2) * 2 = 24.
    const qreal ratio = shot.devicePixelRatio();
    // Rows of [left, right) under the text between the two positions where most pixels are blue.
    auto blueRows = [&](int from, int to) {
        QTextCursor start(view.edit.document());
        start.setPosition(from);
        QTextCursor end(view.edit.document());
        end.setPosition(to);
        const QRect a = view.edit.cursorRect(start);
        const QRect b = view.edit.cursorRect(end);
        // Returning -1 fails both uses of the result, the one that wants at least 1 and the one
        // that wants exactly 0, so a wrapped text can't pass unnoticed.
        if (a.top() != b.top())
            return -1; // not on one line
        const int left = qRound((a.left() + 2) * ratio);
        const int right = qRound((b.left() - 1) * ratio);
        int rows = 0;
        // Looks three logical pixels below the text's rectangle, since an underline may lie there,
        // but stops at the picture's last row.
        for (int y = qRound(a.top() * ratio); y < qRound((a.bottom() + 3) * ratio) && y < shot.height();
             ++y) {
            int blue = 0;
            for (int x = left; x < right; ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The bounds leave room for smoothed edges. Pure blue passes, black fails for want
                // of blue, and white fails on its red and green.
                if (c.blue() > 180 && c.red() < 90 && c.green() < 90)
                    ++blue;
            }
            // Nine tenths of the width must be blue: of 200 pixels, 180. Rows through the letters
            // have gaps, so they fall short where a solid line does not. Without the check on
            // right and left, an empty span would count every row, as 0 >= 0 holds.
            if (right > left && blue * 10 >= (right - left) * 9)
                ++rows;
        }
        return rows;
    };
    QTextCursor found = view.edit.document()->find(kAddress);
    int checked = 0;
    // Stops at the first address that reaches below the visible part, because the picture holds
    // nothing of it.
    while (!found.isNull() && view.edit.cursorRect(found).bottom() < view.edit.viewport()->height()) {
        const int from = found.selectionStart();
        QVERIFY2(blueRows(from, found.selectionEnd()) >= 1,
                 qPrintable(QStringLiteral("no blue line under the address at %1").arg(from)));
        // Searching backward from the start of the address finds the words that stand before it,
        // not those of a later credit line.
        const QTextCursor words = view.edit.document()->find(QStringLiteral("Report Generated By"), from,
                                                             QTextDocument::FindBackward);
        QVERIFY(!words.isNull());
        QCOMPARE(blueRows(words.selectionStart(), words.selectionEnd()), 0);
        ++checked;
        found = view.edit.document()->find(kAddress, found.selectionEnd());
    }
    // Makes sure the loop compared something: with no address in view it would end at once without
    // a failure.
    QVERIFY2(checked >= 2, qPrintable(QString::number(checked)));
}

void TestModRTB::leftPressOnLinkOpensItOnce() {
    View view;
    // The last credit line, far down: scroll it into view as a user would.
    QTextCursor last = view.edit.document()->find(kAddress, view.edit.document()->characterCount(),
                                                  QTextDocument::FindBackward);
    QTextCursor caret(view.edit.document());
    caret.setPosition(last.selectionStart());
    // Scrolling must come before the point is measured, because cursorRect moves with the scroll
    // position. This also sets the caret ten characters before the place pressed below, so the
    // later caret check can tell that the press moved it.
    view.edit.setTextCursor(caret);
    view.edit.ensureCursorVisible();
    QTextCursor at(view.edit.document());
    at.setPosition(last.selectionStart() + 10);
    const QPoint point = view.edit.cursorRect(at).center() + QPoint(2, 0);
    QTest::mousePress(view.edit.viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(view.desktop.openedUrls, QStringList{kAddress});
    // The press still reached the view: its caret moved to the pressed place.
    QVERIFY2(
        qAbs(view.edit.textCursor().position() - at.position()) <= 1,
        qPrintable(QStringLiteral("%1 vs %2").arg(view.edit.textCursor().position()).arg(at.position())));
    // The press has already opened the address; the release that completes the click must not open
    // it again.
    QTest::mouseRelease(view.edit.viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(view.desktop.openedUrls.size(), 1);
}

void TestModRTB::otherMouseInputOpensNothing_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("move over a link") << "move";
    QTest::newRow("release over a link") << "release";
    QTest::newRow("right press on a link") << "right";
    QTest::newRow("left press on plain text") << "plain";
}

void TestModRTB::otherMouseInputOpensNothing() {
    QFETCH(QString, what);
    View view;
    const QPoint onLink = pointOf(view.edit, kAddress);
    // Confirms that the point really lies on a link. Otherwise an empty openedUrls would prove
    // nothing for the first three rows.
    QVERIFY(!view.edit.anchorAt(onLink).isEmpty());
    if (what == "move")
        QTest::mouseMove(view.edit.viewport(), onLink);
    else if (what == "release")
        QTest::mouseRelease(view.edit.viewport(), Qt::LeftButton, {}, onLink);
    else if (what == "right")
        QTest::mousePress(view.edit.viewport(), Qt::RightButton, {}, onLink);
    else
        QTest::mousePress(view.edit.viewport(), Qt::LeftButton, {},
                          pointOf(view.edit, QStringLiteral("Report Generated By")));
    QVERIFY(view.desktop.openedUrls.isEmpty());
}

void TestModRTB::onlyWebAddressesBecomeLinks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link"); // the extra link expected in the Name line, or empty

    QTest::newRow("file url") << "file:///bin/sh"
                              << "";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    // The web address inside must not be picked out either: the count stays at 26.
    QTest::newRow("javascript wrapping a web address") << "javascript:http://evil.example"
                                                       << "";
    QTest::newRow("ftp") << "ftp://files.example/x"
                         << "";
    QTest::newRow("mail") << "mailto:someone@example.org"
                          << "";
    QTest::newRow("plain path") << "/usr/bin/env"
                                << "";
    QTest::newRow("https") << "https://secure.example/page"
                           << "https://secure.example/page";
    QTest::newRow("www") << "www.plain.example"
                         << "www.plain.example";
    // The full stop that ends the sentence belongs neither to the link's text nor to its href.
    QTest::newRow("sentence end") << "see http://a.example."
                                  << "http://a.example";
}

void TestModRTB::onlyWebAddressesBecomeLinks() {
    QFETCH(QString, name);
    QFETCH(QString, link);
    View view(name.toStdString());
    QList<QPair<QString, QString>> links = linksOf(*view.edit.document());
    QCOMPARE(links.size(), link.isEmpty() ? 26 : 27);
    if (!link.isEmpty()) {
        QCOMPARE(links.first().first, link);
        QCOMPARE(links.first().second, link);
        // The first match is the one in the Name line, so this press tests the link made from the
        // name and not a credit address.
        QTest::mousePress(view.edit.viewport(), Qt::LeftButton, {}, pointOf(view.edit, link));
        QCOMPARE(view.desktop.openedUrls, QStringList{link});
    } else {
        // Pressing on the name opens nothing.
        QTest::mousePress(view.edit.viewport(), Qt::LeftButton, {}, pointOf(view.edit, name, 1));
        QVERIFY(view.desktop.openedUrls.isEmpty());
    }
}

void TestModRTB::longLinkIsCut() {
    const QString longAddress = QStringLiteral("http://long.example/") + QString(3000, QLatin1Char('a'));
    View view(longAddress.toStdString());
    const auto links = linksOf(*view.edit.document());
    // The address has 20 + 3000 = 3020 characters. One link more than the usual 26 means that the
    // part beyond kLinkTextLimit doesn't become a second link.
    QCOMPARE(links.size(), 27);
    QCOMPARE(links.first().second.size(), kLinkTextLimit);
    QCOMPARE(links.first().second, longAddress.left(kLinkTextLimit));
}

void TestModRTB::everyAddressOfALongLineIsALink_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("links"); // the links of the Name line, in order

    // One hundred addresses of 13 characters with 99 spaces make a line of 1,399 characters. All
    // are equal, so the test tells them apart by their number alone.
    QStringList hundred;
    for (int i = 0; i < 100; ++i)
        hundred << QStringLiteral("www.a.example");
    QTest::newRow("a hundred side by side") << hundred.join(QLatin1Char(' ')) << hundred;
    QTest::newRow("one space apart, all kinds")
        << "http://a.example https://b.example/x www.c.example"
        << QStringList{"http://a.example", "https://b.example/x", "www.c.example"};
    QTest::newRow("last thing on the line") << "at www.end.example" << QStringList{"www.end.example"};
    QTest::newRow("the whole line") << "https://only.example" << QStringList{"https://only.example"};
    // Marks are left out one after another: both the bracket and the full stop after the third
    // address stay plain.
    QTest::newRow("sentence marks between")
        << "www.a.example, www.b.example; (see http://c.example)."
        << QStringList{"www.a.example", "www.b.example", "http://c.example"};
}

void TestModRTB::everyAddressOfALongLineIsALink() {
    QFETCH(QString, name);
    QFETCH(QStringList, links);
    View view(name.toStdString());
    const auto all = linksOf(*view.edit.document());
    QCOMPARE(all.size(), links.size() + 26);
    for (int i = 0; i < links.size(); ++i) {
        QCOMPARE(all.at(i).first, links.at(i));
        QCOMPARE(all.at(i).second, links.at(i));
    }
    // Each is its own link: a press on the last one opens that one alone.
    QTextCursor last = view.edit.document()->find(links.last(), view.edit.document()->find(kAddress),
                                                  QTextDocument::FindBackward);
    QTextCursor at(view.edit.document());
    // The search goes backward from the first credit address, so it finds the last address of the
    // Name line. One position before its end, the press lands on its last character, the place
    // where a link cut too short would miss it.
    at.setPosition(last.selectionEnd() - 1);
    view.edit.setTextCursor(at);
    view.edit.ensureCursorVisible();
    QTest::mousePress(view.edit.viewport(), Qt::LeftButton, {},
                      view.edit.cursorRect(at).center() + QPoint(2, 0));
    QCOMPARE(view.desktop.openedUrls, QStringList{links.last()});
}

void TestModRTB::unhookUndoesEverything() {
    View view;
    // Measured once and used for both presses. The text inserted later goes to the end of the
    // document, so the first address keeps its place.
    const QPoint onLink = pointOf(view.edit, kAddress);
    UnhookLinks();
    UnhookLinks(); // twice is harmless
    QTest::mousePress(view.edit.viewport(), Qt::LeftButton, {}, onLink);
    QVERIFY(view.desktop.openedUrls.isEmpty());
    // Detection is off: new text stays plain.
    QTextCursor end(view.edit.document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("http://after.example\n"));
    // Still 26: the links made while hooked keep their format after UnhookLinks, and the new
    // address adds none.
    QCOMPARE(linksOf(*view.edit.document()).size(), 26);

    // Hooking again works as the first time.
    HookLinks(&view.edit, &view.edit, view.desktop);
    QTest::mousePress(view.edit.viewport(), Qt::LeftButton, {}, onLink);
    // openedUrls was empty until here, so a single entry shows that the second hook opens links
    // made under the first one, and opens them once. The destructor of View removes this hook.
    QCOMPARE(view.desktop.openedUrls, QStringList{kAddress});
}

void TestModRTB::unhookWithoutHookIsSafe() {
    UnhookLinks();
    UnhookLinks();
    QTextEdit other;
    // The event is built by hand and given straight to LinkWndProc, with a viewport that was never
    // hooked. No check follows; the test passes by coming through without a crash.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // With nothing hooked the watcher has nothing to open and no state to touch.
    LinkWndProc(other.viewport(), &press);
}

// Creates the QApplication that widgets need, before any test runs.
QTEST_MAIN(TestModRTB)
#include "test_modRTB.moc"

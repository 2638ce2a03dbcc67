// The exit screen: appeals, links, the refer-a-friend form and leaving.
#include "FakeDesktop.h"
#include "MakerHost.h"
#include "PageAddresses.h"
#include "windows/frmExitScreen.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

namespace {
const QString kTitle = QStringLiteral("Kestrav Financial Astrology");

// Looks a box up by its object name, which is thus part of what these tests fix; the result is
// null when no such line edit exists.
QLineEdit* box(QWidget& screen, const char* name) {
    return screen.findChild<QLineEdit*>(name);
}

// Sets the texts directly, with no focus change or key press, so neither the placeholder handling
// nor the refusal of a typed space comes into play. That is how rows can put spaces into the
// e-mail boxes.
void fill(QWidget& screen, const QString& name, const QString& email, const QString& friendName,
          const QString& friendEmail) {
    box(screen, "txtName")->setText(name);
    box(screen, "txtEmail")->setText(email);
    box(screen, "txtFriendName")->setText(friendName);
    box(screen, "txtFriendEmail")->setText(friendEmail);
}

// Shows the screen and makes it the active window, so focus moves as it would on a desktop.
bool showActive(QWidget& screen) {
    screen.show();
    screen.activateWindow();
    // activateWindow only asks for activation; this wait returns false if it does not come in
    // time, so callers put the result in QVERIFY before they touch the focus.
    return QTest::qWaitForWindowActive(&screen);
}
} // namespace

// Each test builds the screen with a fake desktop and a function that supplies the draw. A fixed
// draw makes the appeal, and so the label texts, the same on each run. Outcomes are read from the
// desktop's lists: a refused referral adds a message and no address, an accepted one an address
// and no message. Tests that rely on focus call showActive first; those that just set texts and
// click do without it.
class TestFrmExitScreen : public QObject {
    Q_OBJECT
private slots:
    void showsItsTexts();
    void everyTextFitsItsPlace();
    void picksTheAppealFromTheDraw_data();
    void picksTheAppealFromTheDraw();
    void refusesAReferralInOrder_data();
    void refusesAReferralInOrder();
    void sendsAValidReferral();
    void typedTextStaysInsideItsParameter();
    void refusesASpaceInAnEmailBox_data();
    void refusesASpaceInAnEmailBox();
    void placeholdersFollowTheFocus_data();
    void placeholdersFollowTheFocus();
    void boardCheckBoxOpensTheHomePageAndStaysClear();
    void softwareLinkOpensItsPage();
    void leavingIsSignalledOnce_data();
    void leavingIsSignalledOnce();
};

void TestFrmExitScreen::showsItsTexts() {
    FakeDesktop desktop;
    frmExitScreen screen(desktop, [] { return 0.3; });
    QCOMPARE(screen.windowTitle(), QStringLiteral("Kestrav Financial Astrology v1.10"));
    QVERIFY(screen.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!screen.windowIcon().isNull());
    QCOMPARE(screen.size(), QSize(741, 315)); // 11115 x 4725 twips
    QCOMPARE(screen.findChild<QLabel*>("lblExitScreenCaption")->text(),
             QStringLiteral("Kestrav Financial Astrology v1.10"));
    QVERIFY(!screen.findChild<QLabel*>("picExitScreenIcon")->pixmap().isNull());
    QCOMPARE(screen.findChild<QPushButton*>("cmdClose")->text(), QStringLiteral("E&xit"));
    QCOMPARE(screen.findChild<QPushButton*>("cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
    QCOMPARE(screen.findChild<QGroupBox*>("Frame2")->title(), QStringLiteral("Refer A Friend"));
    QCOMPARE(screen.findChild<QGroupBox*>("Frame6")->title(), QStringLiteral("Download Velmora Softwares"));
    QCOMPARE(screen.findChild<QLabel*>("lblGoToHome")->text(),
             QStringLiteral("Click Here To Visit Velmora Softwares"));
    // The prompts are the boxes' real text, not Qt's placeholderText, so text() returns them and
    // an untouched form would submit them if they were not checked for.
    QCOMPARE(box(screen, "txtName")->text(), QStringLiteral("Your Name"));
    QCOMPARE(box(screen, "txtEmail")->text(), QStringLiteral("Your Email Address"));
    QCOMPARE(box(screen, "txtFriendName")->text(), QStringLiteral("Friend's Name"));
    QCOMPARE(box(screen, "txtFriendEmail")->text(), QStringLiteral("Friend's Email Address"));

    // The message box exists but lies below the bottom edge of its frame.
    auto* message = screen.findChild<QPlainTextEdit*>("txtMessage");
    QVERIFY(message);
    // Starting at or below the frame's height, the box is clipped out of view; it still has to
    // exist, since its text goes out as taf3.
    QVERIFY(message->y() >= message->parentWidget()->height());
    QCOMPARE(message->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    for (const QWidget* widget : screen.findChildren<QWidget*>()) {
        // Names beginning with qt_ belong to Qt's own inner widgets, such as a text box's
        // viewport, so they are left out along with unnamed ones.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
}

void TestFrmExitScreen::everyTextFitsItsPlace() {
    FakeDesktop desktop;
    // One draw for each appeal, 4 x 0, 0.25, 0.5 and 0.75 giving 0, 1, 2 and 3, because the four
    // texts differ in length and each must fit the same label.
    for (double draw : {0.0, 0.25, 0.5, 0.75}) {
        frmExitScreen screen(desktop, [draw] { return draw; });
        screen.show();
        for (const QLabel* label : screen.findChildren<QLabel*>()) {
            // A label's geometry is relative to its parent, so it is held against the parent's
            // rectangle and not the window's.
            const QRect inParent = label->parentWidget()->rect();
            QVERIFY2(inParent.contains(label->geometry()), qPrintable(label->objectName()));
            if (label->text().isEmpty())
                continue;
            // Wrapped text must fit in height at the label's width, other text in width;
            // contentsRect leaves out any margin or frame of the label.
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(label->objectName()));
            else
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                             label->contentsRect().width(),
                         qPrintable(label->objectName()));
        }
        // The caption keeps clear of the frame beside it.
        QVERIFY(!screen.findChild<QLabel*>("lblExitScreenCaption")
                     ->geometry()
                     .intersects(screen.findChild<QGroupBox*>("Frame6")->geometry()));
    }
}

// The appeal is the whole part of 4r: the rows just below a step, and 0.375 (4r = 1.5), tell it from
// rounding.
void TestFrmExitScreen::picksTheAppealFromTheDraw_data() {
    const QString appeals[4] = {
        "Programs like this one can only be made and kept up with your support. The best way to help is to "
        "visit our discussion board at www.velmorasoftwares.example often and join in its talks and "
        "activities.",
        "Please visit our discussion board at www.velmorasoftwares.example regularly and support it by "
        "taking "
        "part. Without your regular visits we cannot keep supporting and maintaining our programs.",
        "Our discussion board at www.velmorasoftwares.example is a free online forum for everything about "
        "astrology and the occult. Visiting it regularly helps us develop and maintain this program.",
        "Our discussion board at www.velmorasoftwares.example needs your help. By visiting it regularly and "
        "taking part you help us maintain our programs and create new ones.",
    };
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("appeal");
    QTest::addColumn<QString>("text");
    // Takes the index once and derives the expected text from it, so a row's number and text
    // cannot disagree.
    auto row = [&](const char* name, double draw, int appeal) {
        QTest::newRow(name) << draw << appeal << page::forThisBuild(appeals[appeal]);
    };
    row("0", 0.0, 0);
    row("0.2 (4r = 0.8)", 0.2, 0);
    // 4 x 0.2499 = 0.9996, whose whole part is 0; rounding would give 1.
    row("0.2499", 0.2499, 0);
    row("0.25", 0.25, 1);
    row("0.375 (4r = 1.5)", 0.375, 1);
    row("0.4999", 0.4999, 1);
    row("0.5", 0.5, 2);
    row("0.7 (4r = 2.8)", 0.7, 2);
    row("0.75", 0.75, 3);
    // 4 x 0.99 = 3.96 stays at 3, the last appeal; rounding would give 4, past the end of the
    // array.
    row("0.99", 0.99, 3);
    // Close to the largest single-precision value below 1: 4 x 0.99999994 = 3.99999976, still 3.
    row("just below 1", 0.99999994, 3);
}

void TestFrmExitScreen::picksTheAppealFromTheDraw() {
    QFETCH(double, draw);
    QFETCH(int, appeal);
    QFETCH(QString, text);
    FakeDesktop desktop;
    frmExitScreen screen(desktop, [draw] { return draw; });
    QCOMPARE(screen.appealIndex(), appeal);
    QCOMPARE(screen.findChild<QLabel*>("Label2")->text(), text);
}

// The rows fix the order of the checks. The two addresses, trimmed, must differ; then each must be
// a proper address; the names come after that. A row meant for a later check therefore has to pass
// the earlier ones, or it would meet another message first.
void TestFrmExitScreen::refusesAReferralInOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("problem");
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    // Every field is bad here, yet the distinct-address message comes: two empty texts are equal,
    // and that check runs before the others.
    QTest::newRow("both e-mails empty, first of all") << ""
                                                      << ""
                                                      << ""
                                                      << "" << distinct;
    // Three spaces and one space differ as typed but are both empty once trimmed, so they count as
    // the same address.
    QTest::newRow("both e-mails only spaces") << "Ann"
                                              << "   "
                                              << "Bo"
                                              << " " << distinct;
    QTest::newRow("same address, spaces around one") << "Ann"
                                                     << "a@b.com"
                                                     << "Bo"
                                                     << " a@b.com  " << distinct;
    // The two placeholders differ from each other, so the first check passes and the form fails on
    // the addresses, ahead of the names that are also still at their placeholders.
    QTest::newRow("untouched form") << "Your Name"
                                    << "Your Email Address"
                                    << "Friend's Name"
                                    << "Friend's Email Address" << proper;
    QTest::newRow("e-mail at placeholder") << "Ann"
                                           << "Your Email Address"
                                           << "Bo"
                                           << "b@c.com" << proper;
    QTest::newRow("friend's e-mail at placeholder") << "Ann"
                                                    << "a@b.com"
                                                    << "Bo"
                                                    << "Friend's Email Address" << proper;
    // Has a dot but no at sign; the next row has the at sign but no dot, and puts the bad address
    // in the friend's box so both boxes are covered.
    QTest::newRow("no at sign") << "Ann"
                                << "a.b.com"
                                << "Bo"
                                << "b@c.com" << proper;
    QTest::newRow("no dot") << "Ann"
                            << "a@b.com"
                            << "Bo"
                            << "b@c" << proper;
    QTest::newRow("name at placeholder") << "Your Name"
                                         << "a@b.com"
                                         << "Bo"
                                         << "b@c.com"
                                         << "Please Enter Your Name";
    QTest::newRow("name only spaces") << "   "
                                      << "a@b.com"
                                      << "Bo"
                                      << "b@c.com"
                                      << "Please Enter Your Name";
    // With its spaces trimmed this is the placeholder again, so it counts as no name.
    QTest::newRow("friend's name at placeholder") << "Ann"
                                                  << "a@b.com"
                                                  << "  Friend's Name "
                                                  << "b@c.com"
                                                  << "Please Enter Your Friend's Name";
    QTest::newRow("friend's name empty") << "Ann"
                                         << "a@b.com"
                                         << ""
                                         << "b@c.com"
                                         << "Please Enter Your Friend's Name";
}

void TestFrmExitScreen::refusesAReferralInOrder() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, problem);
    FakeDesktop desktop;
    frmExitScreen screen(desktop, [] { return 0.0; });
    fill(screen, name, email, friendName, friendEmail);
    QTest::mouseClick(screen.findChild<QPushButton*>("cmdSubmit"), Qt::LeftButton);

    // One message, not a list of faults: checking stops at the first problem found.
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, problem);
    QCOMPARE(desktop.messages[0].caption, kTitle);
    QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);
    QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    QVERIFY(desktop.openedUrls.isEmpty());
}

void TestFrmExitScreen::sendsAValidReferral() {
    FakeDesktop desktop;
    frmExitScreen screen(desktop, [] { return 0.0; });
    // Two letter cases of one address count as distinct.
    fill(screen, "  Ann Lee ", "ann@example.com", "Bo", " ANN@EXAMPLE.COM ");
    auto* submit = screen.findChild<QPushButton*>("cmdSubmit");
    QTest::mouseClick(submit, Qt::LeftButton);

    // Names and addresses are trimmed, then percent-encoded: a space becomes %20, the at sign %40,
    // the line break after the untouched message text %0D%0A. taf6 carries a whole address as its
    // value, so its colons and slashes are encoded too.
    const QString expected = page::forThisBuild(
        "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/"
        "ssd.php?page=qvtx-refer-a-friend"
        "&taf1=Ann%20Lee&taf2=ann%40example.com&taf3=Your%20Message%0D%0A&taf4=Bo&taf5=ANN%40EXAMPLE.COM"
        "&taf6=http%3A%2F%2Fwww.velmorasoftwares.example%2Fkestrav-free-financial-astrology%2F");
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(desktop.openedUrls, QStringList{expected});

    // The screen stays, with its fields as they were; a second submission sends again.
    QCOMPARE(box(screen, "txtName")->text(), QStringLiteral("  Ann Lee "));
    // Trimming applies to what is sent, not to the boxes, which keep the spaces around their text.
    QCOMPARE(box(screen, "txtFriendEmail")->text(), QStringLiteral(" ANN@EXAMPLE.COM "));
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(desktop.openedUrls, QStringList({expected, expected}));
}

// Types text full of URL syntax into all five boxes, submits it, then parses the opened address
// and expects each text back in its own parameter. The keyboard is used and not fill, so the focus
// and key handling of the boxes runs as well.
void TestFrmExitScreen::typedTextStaysInsideItsParameter() {
    FakeDesktop desktop;
    frmExitScreen screen(desktop, [] { return 0.0; });
    // Focus must really move: a box empties its placeholder on gaining focus, and without that the
    // keys would be added to the placeholder text.
    QVERIFY(showActive(screen));
    // An ampersand could begin a new parameter, a hash sign could cut the address off, and
    // %26taf5%3D is text that looks already encoded and must come back as typed, not decoded. The
    // two e-mail entries hold an at sign, a dot and no space, so the form accepts them.
    const QStringList typed = {"Ann&taf6=evil", "a@b.com#top&taf1=x", "Line one\nline two?", "B+C=100%",
                               "b@c.org%26taf5%3Dz"};
    // In the order of taf1 to taf5, so entry i here matches typed[i] and query item i + 1.
    const char* boxes[] = {"txtName", "txtEmail", "txtMessage", "txtFriendName", "txtFriendEmail"};
    for (int i = 0; i < 5; ++i) {
        auto* widget = screen.findChild<QWidget*>(boxes[i]);
        widget->setFocus();
        if (auto* message = qobject_cast<QPlainTextEdit*>(widget)) {
            message->clear(); // its first text is not a bare placeholder, so focus leaves it
            const QStringList lines = typed[i].split('\n');
            QTest::keyClicks(widget, lines[0]);
            QTest::keyClick(widget, Qt::Key_Return);
            QTest::keyClicks(widget, lines[1]);
        } else {
            QTest::keyClicks(widget, typed[i]);
        }
    }
    QTest::mouseClick(screen.findChild<QPushButton*>("cmdSubmit"), Qt::LeftButton);
    QVERIFY2(desktop.messages.isEmpty(),
             desktop.messages.isEmpty() ? "" : qPrintable(desktop.messages[0].text));
    QCOMPARE(desktop.openedUrls.size(), 1);

    // Strict mode rejects a badly encoded address, where the tolerant default would repair it.
    const QUrl url(desktop.openedUrls[0], QUrl::StrictMode);
    QVERIFY(url.isValid());
    QVERIFY(!url.hasFragment());
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // The page parameter plus taf1 to taf6 make 7; an ampersand let through unencoded would add an
    // item.
    QCOMPARE(items.size(), 7);
    QStringList expected = typed;
    expected[2] = "Line one\r\nline two?"; // the multi-line box sends Windows line ends
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(items[i + 1].first, QStringLiteral("taf%1").arg(i + 1));
        QCOMPARE(items[i + 1].second, expected[i]);
    }
    QCOMPARE(items[6].second,
             QStringLiteral("http://" KESTRAV_MAKER_HOST "/kestrav-free-financial-astrology/"));
}

void TestFrmExitScreen::refusesASpaceInAnEmailBox_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("own e-mail") << "txtEmail";
    QTest::newRow("friend's e-mail") << "txtFriendEmail";
}

void TestFrmExitScreen::refusesASpaceInAnEmailBox() {
    QFETCH(QString, control);
    FakeDesktop desktop;
    frmExitScreen screen(desktop, [] { return 0.0; });
    QVERIFY(showActive(screen));
    QLineEdit* email = box(screen, qPrintable(control));
    email->setFocus();
    QCOMPARE(email->text(), QString());

    // While the message is up, focus is elsewhere (as behind a real message box).
    desktop.onMessage = [&](const FakeDesktop::Message&) { box(screen, "txtName")->setFocus(); };
    QTest::keyClicks(email, "ab");
    QTest::keyClick(email, Qt::Key_Space);
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, QStringLiteral("Email Address Cannot Contain Space"));
    QCOMPARE(desktop.messages[0].caption, kTitle);
    QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);
    // The handler above moved the focus to txtName, so the screen must have handed it back after
    // the message closed.
    QCOMPARE(QApplication::focusWidget(), email);
    QTest::keyClicks(email, "c@d.org");
    // Typing went on behind "ab" with no space between: the return of the focus must not select
    // the text, since the next key would then replace it.
    QCOMPARE(email->text(), QStringLiteral("abc@d.org"));

    // Pasted text cannot bring a space in either; it loses its spaces without a message.
    QGuiApplication::clipboard()->setText(QStringLiteral(" x y"));
    email->setCursorPosition(2);
    email->paste();
    QCOMPARE(email->text(), QStringLiteral("abxyc@d.org"));
    // Two of the four pasted characters are left, so the cursor moves from 2 to 4 and stands right
    // behind them.
    QCOMPARE(email->cursorPosition(), 4);
    QCOMPARE(desktop.messages.size(), 1);
}

void TestFrmExitScreen::placeholdersFollowTheFocus_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("onFocus");
    QTest::addColumn<QString>("onLeave");
    QTest::newRow("name placeholder") << "txtName"
                                      << "Your Name"
                                      << ""
                                      << "Your Name";
    QTest::newRow("name placeholder in spaces") << "txtName"
                                                << "  Your Name "
                                                << ""
                                                << "Your Name";
    QTest::newRow("name typed") << "txtName"
                                << "Ann"
                                << "Ann"
                                << "Ann";
    // Spaces are not the placeholder, so gaining focus leaves them; on leaving, the trimmed text
    // is empty and the placeholder returns.
    QTest::newRow("name only spaces") << "txtName"
                                      << "   "
                                      << "   "
                                      << "Your Name";
    QTest::newRow("e-mail placeholder") << "txtEmail"
                                        << "Your Email Address"
                                        << ""
                                        << "Your Email Address";
    QTest::newRow("friend's name placeholder") << "txtFriendName"
                                               << "Friend's Name"
                                               << ""
                                               << "Friend's Name";
    QTest::newRow("friend's e-mail placeholder") << "txtFriendEmail"
                                                 << "Friend's Email Address"
                                                 << ""
                                                 << "Friend's Email Address";
    QTest::newRow("message placeholder") << "txtMessage"
                                         << "Your Message"
                                         << ""
                                         << "Your Message";
    // Only spaces are trimmed, so the message's first text (with its line break) stays put.
    QTest::newRow("message first text") << "txtMessage"
                                        << "Your Message\r\n"
                                        << "Your Message\r\n"
                                        << "Your Message\r\n";
    // What comes back is the bare placeholder, without the line break that the first text has.
    QTest::newRow("message empty") << "txtMessage"
                                   << ""
                                   << ""
                                   << "Your Message";
}

void TestFrmExitScreen::placeholdersFollowTheFocus() {
    QFETCH(QString, control);
    QFETCH(QString, start);
    QFETCH(QString, onFocus);
    QFETCH(QString, onLeave);
    FakeDesktop desktop;
    frmExitScreen screen(desktop, [] { return 0.0; });
    QVERIFY(showActive(screen));
    auto* widget = screen.findChild<QWidget*>(control);
    auto* line = qobject_cast<QLineEdit*>(widget);
    auto* multi = qobject_cast<QPlainTextEdit*>(widget);
    // QPlainTextEdit hands out line feeds alone, so they are turned into the CR LF of the rows;
    // the carriage returns are taken out again when the start text is set.
    auto text = [&] { return line ? line->text() : multi->toPlainText().replace("\n", "\r\n"); };
    if (line)
        line->setText(start);
    else
        multi->setPlainText(QString(start).remove('\r'));

    widget->setFocus();
    QVERIFY(widget->hasFocus());
    QCOMPARE(text(), onFocus);
    screen.findChild<QPushButton*>("cmdSubmit")->setFocus();
    QVERIFY(!widget->hasFocus());
    QCOMPARE(text(), onLeave);
}

// The check box serves as a link: a click would normally leave it checked, and it must be clear
// again afterwards. The address counts show that clearing it opens no second page and that the
// next click works again.
void TestFrmExitScreen::boardCheckBoxOpensTheHomePageAndStaysClear() {
    FakeDesktop desktop;
    frmExitScreen screen(desktop, [] { return 0.0; });
    screen.show();
    auto* check = screen.findChild<QCheckBox*>("Check1");
    QCOMPARE(check->cursor().shape(), Qt::PointingHandCursor);
    const QString home = page::address("home-page");
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    QCOMPARE(desktop.openedUrls, QStringList{home});
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    QCOMPARE(desktop.openedUrls, QStringList({home, home}));
}

void TestFrmExitScreen::softwareLinkOpensItsPage() {
    FakeDesktop desktop;
    frmExitScreen screen(desktop, [] { return 0.0; });
    screen.show();
    auto* link = screen.findChild<QLabel*>("lblGoToHome");
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(desktop.openedUrls, QStringList{page::address("velmorasoftwares")});
    QVERIFY(screen.isVisible());
}

void TestFrmExitScreen::leavingIsSignalledOnce_data() {
    QTest::addColumn<bool>("exitButton");
    QTest::newRow("Exit button") << true;
    QTest::newRow("close box") << false;
}

void TestFrmExitScreen::leavingIsSignalledOnce() {
    QFETCH(bool, exitButton);
    FakeDesktop desktop;
    frmExitScreen screen(desktop, [] { return 0.0; });
    screen.show();
    // The spy has to be in place before the screen closes, as it counts just the signals sent
    // after its creation.
    QSignalSpy leaving(&screen, &frmExitScreen::leaving);
    if (exitButton)
        QTest::mouseClick(screen.findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
    else
        QVERIFY(screen.close());
    QCOMPARE(leaving.count(), 1);
    // The application closes the screen on its way out; that is no second leaving.
    screen.close();
    QCOMPARE(leaving.count(), 1);
    QVERIFY(desktop.openedUrls.isEmpty());
}

QTEST_MAIN(TestFrmExitScreen)
#include "test_frmExitScreen.moc"

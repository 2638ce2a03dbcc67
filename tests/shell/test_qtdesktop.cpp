// The real Desktop seam: only web addresses leave the program, the message boxes show what they were
// asked to and answer with the button pressed, emptying the clipboard leaves nothing to paste, and
// today is the system's date.
#include "ModalDriver.h"

#include "shell/QtDesktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

namespace {

// Stands in for every program the desktop could hand an address to.
class Catcher : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they arrived, duplicates included. It grows until init() clears it.
    QStringList seen;
public slots:
    // QDesktopServices finds this slot by the name "open" passed to setUrlHandler in init(), so
    // renaming it or changing its single QUrl parameter breaks the catching without a compile
    // error. FullyEncoded keeps escapes such as %20 as they are, so a row's expected text can be
    // compared letter for letter.
    void open(const QUrl& url) { seen << url.toString(QUrl::FullyEncoded); }
};

// Every scheme an address could reach, so that one slipping through is caught rather than opened.
const char* const kSchemes[] = {"http", "https", "file", "mailto", "javascript", "ftp", "data", "smb", ""};

// What a message box showed, read while it was open.
struct Shown {
    QString text;
    QString caption;
    // -1 is no QMessageBox icon, while NoIcon is 0, so a box that was never read cannot pass for
    // the "no icon" row.
    int icon = -1;
    int buttons = 0;
    // Stays 0, QMessageBox::NoButton, when no push button in the box is the default.
    int defaultButton = 0;
    bool modal = false;
    // Compared as an address only, after the box has closed.
    QWidget* parent = nullptr;
};

} // namespace

// Makes the three enums known as meta types, the form in which addColumn and QFETCH carry a
// column's values. The macro belongs at global scope, outside the unnamed namespace and ahead of
// the class that uses the types.
Q_DECLARE_METATYPE(Desktop::Icon)
Q_DECLARE_METATYPE(Desktop::Buttons)
Q_DECLARE_METATYPE(Desktop::Answer)

class TestQtDesktop : public QObject {
    Q_OBJECT

    Catcher catcher_;

private slots:
    // Qt Test runs this before each test function and each data row, so a row sees only the
    // addresses it caused itself.
    void init() {
        catcher_.seen.clear();
        // Handlers hold for the whole process and are looked up by scheme. Without one, openUrl
        // would pass the address on to the real desktop.
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher_, "open");
    }

    // Runs after each row, also after a failed one, and takes back the handlers that point at
    // catcher_.
    void cleanup() {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void opensOnlyWebAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened"); // empty: refused, nothing opened

        QTest::newRow("page command")
            << "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/"
               "ssd.php?page=home-page"
            << "http://www.velmorasoftwares.example/kestrav-free-financial-astrology/"
               "ssd.php?page=home-page";
        QTest::newRow("https") << "https://secure.example.org/a?b=c"
                               << "https://secure.example.org/a?b=c";
        QTest::newRow("scheme in capitals") << "HTTP://Example.org/Page"
                                            << "http://example.org/Page";
        QTest::newRow("www. gets http") << "www.example.org/path"
                                        << "http://www.example.org/path";
        QTest::newRow("WWW. gets http") << "WWW.Example.org"
                                        << "http://www.example.org";
        // The escapes must come through untouched: with %40 decoded, the last value would read a@b
        // and the comparison would fail.
        QTest::newRow("referral values")
            << "http://www.velmorasoftwares.example/taf.php?taf1=Ann%20Lee&taf2=a%40b"
            << "http://www.velmorasoftwares.example/taf.php?taf1=Ann%20Lee&taf2=a%40b";

        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("local path") << "/usr/bin/xterm"
                                    << "";
        QTest::newRow("mailto") << "mailto:someone@example.org"
                                << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("javascript carrying http") << "javascript:http://example.org"
                                                  << "";
        QTest::newRow("ftp") << "ftp://files.example.org/x"
                             << "";
        QTest::newRow("data") << "data:text/html,<b>x</b>"
                              << "";
        QTest::newRow("smb") << "smb://server/share"
                             << "";
        QTest::newRow("empty") << ""
                               << "";
        // The address is judged as it stands; a leading space is not trimmed to make it
        // acceptable.
        QTest::newRow("space before") << " http://example.org"
                                      << "";
        // With a single slash there is no host: "/example.org" is the path. This row and the two
        // after it hold that an accepted scheme alone is not enough.
        QTest::newRow("one slash") << "http:/example.org"
                                   << "";
        QTest::newRow("no host") << "http://"
                                 << "";
        QTest::newRow("no host, a path") << "http:///etc/passwd"
                                         << "";
        QTest::newRow("www without dot") << "wwwexample.org"
                                         << "";
        QTest::newRow("bare host") << "example.org"
                                   << "";
    }

    void opensOnlyWebAddresses() {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        QtDesktop desktop;
        desktop.openUrl(address);
        // The whole list is compared, so an address opened twice fails just like one not opened.
        // No waiting is needed, as Qt calls the handler directly inside openUrl.
        QCOMPARE(catcher_.seen, opened.isEmpty() ? QStringList() : QStringList{opened});
    }

    // Two equal addresses in a row must both get through; a repeat is not dropped.
    void eachCallOpensOnce() {
        QtDesktop desktop;
        desktop.openUrl(QStringLiteral("http://example.org/a"));
        desktop.openUrl(QStringLiteral("http://example.org/a"));
        QCOMPARE(catcher_.seen, QStringList({"http://example.org/a", "http://example.org/a"}));
    }
    // Every icon and button set the program asks for, answered by mouse and by keyboard.
    void message_data() {
        QTest::addColumn<Desktop::Icon>("icon");
        QTest::addColumn<Desktop::Buttons>("buttons");
        // "Return", "Escape" and "close" are commands to message(). Other values must match a
        // button's text exactly, including the mnemonic mark: "&Yes", but "OK".
        QTest::addColumn<QString>("press"); // a button's text, or a key
        QTest::addColumn<int>("shownIcon");
        QTest::addColumn<int>("shownButtons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<Desktop::Answer>("answer");

        const int ok = QMessageBox::Ok;
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("information, OK clicked")
            << Desktop::Icon::Information << Desktop::Buttons::Ok << "OK" << int(QMessageBox::Information)
            << ok << ok << Desktop::Answer::Ok;
        QTest::newRow("critical, OK clicked")
            << Desktop::Icon::Critical << Desktop::Buttons::Ok << "OK" << int(QMessageBox::Critical) << ok
            << ok << Desktop::Answer::Ok;
        QTest::newRow("critical, Return") << Desktop::Icon::Critical << Desktop::Buttons::Ok << "Return"
                                          << int(QMessageBox::Critical) << ok << ok << Desktop::Answer::Ok;
        // A box with a single button treats Escape as that button, so the answer is still Ok.
        QTest::newRow("critical, Escape") << Desktop::Icon::Critical << Desktop::Buttons::Ok << "Escape"
                                          << int(QMessageBox::Critical) << ok << ok << Desktop::Answer::Ok;
        QTest::newRow("warning, OK clicked") << Desktop::Icon::Warning << Desktop::Buttons::Ok << "OK"
                                             << int(QMessageBox::Warning) << ok << ok << Desktop::Answer::Ok;
        QTest::newRow("no icon, OK clicked") << Desktop::Icon::None << Desktop::Buttons::Ok << "OK"
                                             << int(QMessageBox::NoIcon) << ok << ok << Desktop::Answer::Ok;
        QTest::newRow("information, Yes clicked")
            << Desktop::Icon::Information << Desktop::Buttons::YesNo << "&Yes"
            << int(QMessageBox::Information) << yesNo << int(QMessageBox::Yes) << Desktop::Answer::Yes;
        QTest::newRow("information, No clicked")
            << Desktop::Icon::Information << Desktop::Buttons::YesNo << "&No" << int(QMessageBox::Information)
            << yesNo << int(QMessageBox::Yes) << Desktop::Answer::No;
        QTest::newRow("information, Return takes Yes")
            << Desktop::Icon::Information << Desktop::Buttons::YesNo << "Return"
            << int(QMessageBox::Information) << yesNo << int(QMessageBox::Yes) << Desktop::Answer::Yes;
        // Qt takes the box's only button with the No role as its escape button. Closing the
        // window, in the next row, goes the same way.
        QTest::newRow("information, Escape is No")
            << Desktop::Icon::Information << Desktop::Buttons::YesNo << "Escape"
            << int(QMessageBox::Information) << yesNo << int(QMessageBox::Yes) << Desktop::Answer::No;
        QTest::newRow("information, closed is No")
            << Desktop::Icon::Information << Desktop::Buttons::YesNo << "close"
            << int(QMessageBox::Information) << yesNo << int(QMessageBox::Yes) << Desktop::Answer::No;
    }

    void message() {
        QFETCH(Desktop::Icon, icon);
        QFETCH(Desktop::Buttons, buttons);
        QFETCH(QString, press);
        QFETCH(int, shownIcon);
        QFETCH(int, shownButtons);
        QFETCH(int, defaultButton);
        QFETCH(Desktop::Answer, answer);

        QWidget window;
        window.show();
        // The parent has to be on screen before the box is opened over it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Shown shown;
        QString pressed;
        ModalDriver driver;
        // The handler runs while desktop.message() below is still waiting for an answer. It copies
        // what it reads into shown and pressed, since the checks come after the box is gone.
        driver.on<QMessageBox>(QStringLiteral("the message box"), [&](QMessageBox* box) {
            shown.text = box->text();
            shown.caption = box->windowTitle();
            shown.icon = box->icon();
            shown.buttons = int(box->standardButtons());
            // The one Return presses, as drawn.
            for (QAbstractButton* button : box->buttons())
                if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
                    shown.defaultButton = int(box->standardButton(push));
            shown.modal = box->isModal();
            shown.parent = box->parentWidget();
            if (press == QLatin1String("Return"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (press == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (press == QLatin1String("close"))
                box->close();
            else {
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == press && pressed.isEmpty()) {
                        // Noted before the click, which closes the box. The isEmpty() test in the
                        // loop then keeps a second button from being clicked.
                        pressed = button->text();
                        QTest::mouseClick(button, Qt::LeftButton);
                    }
                // No such button: the box goes all the same, and the test says so.
                if (pressed.isEmpty())
                    QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        // Has to come before message(), which returns only once the box has been answered.
        driver.start();
        QtDesktop desktop;
        const Desktop::Answer got =
            desktop.message(&window, QStringLiteral("Please Check The File."),
                            QStringLiteral("Kestrav Financial Astrology"), icon, buttons);
        // Checked first: if the box never came, shown still holds its starting values, and the
        // comparisons below would fail with a less telling message.
        QVERIFY2(driver.missed().isEmpty(), qPrintable(QStringLiteral("no ") + driver.missed()));
        QCOMPARE(shown.text, QStringLiteral("Please Check The File."));
        QCOMPARE(shown.caption, QStringLiteral("Kestrav Financial Astrology"));
        QCOMPARE(shown.icon, shownIcon);
        QCOMPARE(shown.buttons, shownButtons);
        QCOMPARE(shown.defaultButton, defaultButton);
        QVERIFY(shown.modal);
        QCOMPARE(shown.parent, &window);
        // For the rows that click a button, the answer alone does not prove the click. If "OK"
        // were not found, the Escape fallback would still answer Ok on a one-button box; only the
        // empty pressed gives it away.
        if (press.size() > 1 && press != QLatin1String("Return") && press != QLatin1String("Escape") &&
            press != QLatin1String("close"))
            QCOMPARE(pressed, press);
        QCOMPARE(got, answer);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A box with no window behind it (the start-up's "already running", the update reminder).
    void messageWithoutParent() {
        QString caption;
        ModalDriver driver;
        driver.on<QMessageBox>(QStringLiteral("the message box"), [&](QMessageBox* box) {
            caption = box->windowTitle();
            // A box without a No button is closed through done(), so that message() returns and
            // the test can go on to its checks.
            if (QAbstractButton* no = box->button(QMessageBox::No))
                QTest::mouseClick(no, Qt::LeftButton);
            else
                box->done(QMessageBox::Cancel);
        });
        driver.start();
        QtDesktop desktop;
        QCOMPARE(desktop.message(nullptr, QStringLiteral("Do you want to check for an update?"),
                                 QStringLiteral("Kestrav Financial Astrology"), Desktop::Icon::Information,
                                 Desktop::Buttons::YesNo),
                 Desktop::Answer::No);
        QVERIFY2(driver.missed().isEmpty(), qPrintable(QStringLiteral("no ") + driver.missed()));
        QCOMPARE(caption, QStringLiteral("Kestrav Financial Astrology"));
    }

    // Reading text copied in the program, or anything another program put there: once emptied there is
    // nothing left to paste. (The primary selection of X11 is held end to end, on a real X server.)
    void clearClipboard_data() {
        QTest::addColumn<QString>("copied");
        QTest::newRow("reading text") << "The Capricorn is an extremely efficient fund manager";
        QTest::newRow("one character") << "x";
    }

    void clearClipboard() {
        QFETCH(QString, copied);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(copied);
        // Confirms that the text really arrived; otherwise the empty clipboard checked later would
        // prove nothing.
        QCOMPARE(clipboard->text(), copied);
        // Created after setText, so a change signalled during that call is not counted.
        QSignalSpy changed(clipboard, &QClipboard::changed);
        QtDesktop desktop;
        desktop.clearClipboard();
        QCOMPARE(clipboard->text(), QString());
        // An empty text() alone is not enough, as it is also empty when the clipboard holds only
        // an image. Either no data object or one without formats is accepted.
        const QMimeData* left = clipboard->mimeData();
        QVERIFY(!left || left->formats().isEmpty());
        QVERIFY(!changed.isEmpty());
        // The signal's argument names the clipboard that changed: it must be the ordinary one, not
        // the selection.
        QCOMPARE(changed.first().first().value<QClipboard::Mode>(), QClipboard::Clipboard);

        // Emptying an empty clipboard again is harmless and leaves it empty.
        desktop.clearClipboard();
        QCOMPARE(clipboard->text(), QString());
    }

    // The update reminder's "today": the system's date, read afresh on every call.
    void today() {
        // The date is read on both sides of the call because midnight may fall between. With
        // before on 31 May and today and after on 1 June, the second comparison holds.
        const QDate before = QDate::currentDate();
        QtDesktop desktop;
        const QDate today = desktop.today();
        const QDate after = QDate::currentDate();
        QVERIFY(today.isValid());
        QVERIFY2(today == before || today == after, qPrintable(today.toString(Qt::ISODate)));
    }
};

QTEST_MAIN(TestQtDesktop)
#include "test_qtdesktop.moc"

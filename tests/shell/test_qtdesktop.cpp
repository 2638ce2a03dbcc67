// The real Desktop seam's gate to the browser: only web addresses leave the program.
#include "shell/QtDesktop.h"

#include <QDesktopServices>
#include <QUrl>
#include <QtTest>

namespace {

// Stands in for every program the desktop could hand an address to.
class Catcher : public QObject {
    Q_OBJECT
public:
    QStringList seen;
public slots:
    // The fully encoded form keeps escapes such as %20 and %40 visible, so the rows can check that
    // they arrive intact. It must remain a slot taking a QUrl, because setUrlHandler finds it by
    // the name "open".
    void open(const QUrl& url) { seen << url.toString(QUrl::FullyEncoded); }
};

// Every scheme an address could reach, so that one slipping through is caught rather than opened.
const char* const kSchemes[] = {"http", "https", "file", "mailto", "javascript", "ftp", "data", "smb", ""};

} // namespace

// Replaces the desktop's URL handlers with a Catcher, so that whatever QtDesktop::openUrl lets
// through lands in a list instead of starting a program. An accepted address must appear there in
// its normalised form, and a refused one must leave the list empty.
class TestQtDesktop : public QObject {
    Q_OBJECT

    Catcher catcher_;

private slots:
    // QtTest runs this before every test function and data row. The catcher is shared between
    // them, so its list has to be emptied or earlier addresses would be counted again.
    void init() {
        catcher_.seen.clear();
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher_, "open");
    }

    // URL handlers belong to the whole process and point at catcher_, so they are taken down after
    // each run and don't outlive it.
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
        // QUrl lowercases the scheme and the host but leaves the path alone, so "Page" keeps its
        // capital.
        QTest::newRow("scheme in capitals") << "HTTP://Example.org/Page"
                                            << "http://example.org/Page";
        QTest::newRow("www. gets http") << "www.example.org/path"
                                        << "http://www.example.org/path";
        // The prefix is matched without regard to case; the host then comes out in lower case.
        QTest::newRow("WWW. gets http") << "WWW.Example.org"
                                        << "http://www.example.org";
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
        // A leading space is not trimmed away; the address is refused.
        QTest::newRow("space before") << " http://example.org"
                                      << "";
        QTest::newRow("one slash") << "http:/example.org"
                                   << "";
        QTest::newRow("no host") << "http://"
                                 << "";
        // Three slashes leave the host empty and turn the rest into a path, so an http scheme
        // alone does not let an address through.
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
        // A refusal must compare with a list of no entries; a list holding one empty string would
        // mean that something had been opened.
        QCOMPARE(catcher_.seen, opened.isEmpty() ? QStringList() : QStringList{opened});
    }

    // Repeated addresses are not merged: two calls with the same one reach the handler twice.
    void eachCallOpensOnce() {
        QtDesktop desktop;
        desktop.openUrl(QStringLiteral("http://example.org/a"));
        desktop.openUrl(QStringLiteral("http://example.org/a"));
        QCOMPARE(catcher_.seen, QStringList({"http://example.org/a", "http://example.org/a"}));
    }
};

QTEST_MAIN(TestQtDesktop)
#include "test_qtdesktop.moc"

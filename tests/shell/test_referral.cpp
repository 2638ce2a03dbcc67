// The refer-a-friend rules: trimming, the order of the checks, and the address the form sends.
#include "shell/Referral.h"

#include "MakerHost.h"

#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

// Covers the form from typed text to finished address: TrimSpaces cleans a field, ReferralProblem
// returns the text of the first problem or an empty string, and BuildReferralAddress packs five
// values into a query. The three are tested apart, so the check rows hand their values over just
// as written, untrimmed.
class TestReferral : public QObject {
    Q_OBJECT
private slots:
    void trimsOnlySpaces_data();
    void trimsOnlySpaces();
    void checksInOrder_data();
    void checksInOrder();
    void buildsTheExactAddress();
    void valuesStayInsideTheirParameter_data();
    void valuesStayInsideTheirParameter();
};

void TestReferral::trimsOnlySpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("both ends") << "  Ann Lee  "
                               << "Ann Lee";
    QTest::newRow("only spaces") << "   "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    // Only the space in front goes. The line break has to survive because the message check tells
    // "Your Message" and "Your Message\r\n" apart.
    QTest::newRow("line break kept") << " Your Message\r\n"
                                     << "Your Message\r\n";
    QTest::newRow("tab kept") << "\tx "
                              << "\tx";
}

void TestReferral::trimsOnlySpaces() {
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(TrimSpaces(text), trimmed);
}

// Rows that aim at one rule keep the other fields valid, so the expected text can come only from
// that rule. Rows with several faults fix which rule is reported first.
void TestReferral::checksInOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("problem");

    const QString msg = QStringLiteral("Your Message\r\n");
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    // Two empty e-mails are equal, so the distinctness rule answers before the missing names and
    // message are noticed.
    QTest::newRow("both e-mails empty, before anything else") << ""
                                                              << ""
                                                              << ""
                                                              << ""
                                                              << "" << distinct;
    QTest::newRow("same address") << "Ann"
                                  << "a@b.com" << msg << "Bo"
                                  << "a@b.com" << distinct;
    // The placeholder differs from the friend's address, so it passes the first rule and fails as
    // an e-mail, having neither an at sign nor a dot.
    QTest::newRow("e-mail placeholder") << "Ann"
                                        << "Your Email Address" << msg << "Bo"
                                        << "b@c.com" << proper;
    QTest::newRow("friend's e-mail placeholder") << "Ann"
                                                 << "a@b.com" << msg << "Bo"
                                                 << "Friend's Email Address" << proper;
    QTest::newRow("no at sign") << "Ann"
                                << "ab.com" << msg << "Bo"
                                << "b@c.com" << proper;
    // The fault is in the friend's address this time, so both e-mails have to be checked for form.
    QTest::newRow("no dot") << "Ann"
                            << "a@b.com" << msg << "Bo"
                            << "b@com" << proper;
    // Only one e-mail is empty, so the two differ and the fault becomes one of form.
    QTest::newRow("empty e-mail") << "Ann"
                                  << "" << msg << "Bo"
                                  << "b@c.com" << proper;
    QTest::newRow("name at placeholder") << "Your Name"
                                         << "a@b.com" << msg << "Bo"
                                         << "b@c.com"
                                         << "Please Enter Your Name";
    QTest::newRow("name empty") << ""
                                << "a@b.com" << msg << "Bo"
                                << "b@c.com"
                                << "Please Enter Your Name";
    // This is the placeholder without its line break, which is refused; with "\r\n" at the end the
    // same words are accepted, as the last row shows.
    QTest::newRow("message at placeholder") << "Ann"
                                            << "a@b.com"
                                            << "Your Message"
                                            << "Bo"
                                            << "b@c.com"
                                            << "Please Enter Your Message";
    QTest::newRow("message empty") << "Ann"
                                   << "a@b.com"
                                   << ""
                                   << "Bo"
                                   << "b@c.com"
                                   << "Please Enter Your Message";
    QTest::newRow("friend's name at placeholder") << "Ann"
                                                  << "a@b.com" << msg << "Friend's Name"
                                                  << "b@c.com"
                                                  << "Please Enter Your Friend's Name";
    QTest::newRow("friend's name empty") << "Ann"
                                         << "a@b.com" << msg << ""
                                         << "b@c.com"
                                         << "Please Enter Your Friend's Name";
    // Name, message and friend's name are all empty, and only the name is reported.
    QTest::newRow("name checked before friend's name") << ""
                                                       << "a@b.com"
                                                       << ""
                                                       << ""
                                                       << "b@c.com"
                                                       << "Please Enter Your Name";
    // The e-mails are compared with case, so these two count as different, and the empty result
    // means that no problem was found.
    QTest::newRow("two letter cases are distinct") << "Ann"
                                                   << "ann@b.com" << msg << "Bo"
                                                   << "ANN@B.COM"
                                                   << "";
    QTest::newRow("untouched message passes") << "Ann"
                                              << "a@b.com" << msg << "Bo"
                                              << "b@c.com"
                                              << "";
}

void TestReferral::checksInOrder() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, problem);
    QCOMPARE(ReferralProblem(name, email, message, friendName, friendEmail), problem);
}

void TestReferral::buildsTheExactAddress() {
    const QString host = QStringLiteral(KESTRAV_MAKER_HOST);
    // Written out in full to fix parameter order and escaping: a space becomes %20, the at sign
    // %40 and the line break %0D%0A. The host comes from the build's KESTRAV_MAKER_HOST, so the
    // expectation follows it, and it is escaped once more inside taf6, where a whole address is
    // the value.
    const QString expected =
        "http://" + host + "/kestrav-free-financial-astrology/ssd.php?page=qvtx-refer-a-friend" +
        "&taf1=Ann%20Lee&taf2=ann%40example.com&taf3=Your%20Message%0D%0A&taf4=Bo&taf5=bo%40example.org" +
        "&taf6=http%3A%2F%2F" + QString::fromLatin1(QUrl::toPercentEncoding(host)) +
        "%2Fkestrav-free-financial-astrology%2F";
    QCOMPARE(BuildReferralAddress("Ann Lee", "ann@example.com", "Your Message\r\n", "Bo", "bo@example.org"),
             expected);
}

void TestReferral::valuesStayInsideTheirParameter_data() {
    QTest::addColumn<QString>("typed");
    // Left unescaped, the ampersand would end the value at "Ann" and start a second taf6.
    QTest::newRow("extra parameter") << "Ann&taf6=evil";
    QTest::newRow("fragment") << "Ann#top";
    // The plus sign must come back as a plus and not as a space, and the percent sign must not be
    // taken for the start of an escape.
    QTest::newRow("plus, percent, question, equals") << "1+1=2? 100%";
    QTest::newRow("line breaks") << "one\r\ntwo\nthree";
    // Text that looks escaped must be escaped again, with % becoming %25; otherwise decoding would
    // turn it into "&taf6=evil" instead of what was typed.
    QTest::newRow("already encoded") << "%26taf6%3Devil";
    QTest::newRow("non-ASCII") << QStringLiteral("Zoë Ørsted 日本");
}

void TestReferral::valuesStayInsideTheirParameter() {
    QFETCH(QString, typed);
    // A different digit on each value makes all five distinct, so two swapped parameters would be
    // noticed.
    const QStringList values = {typed + "1", typed + "2", typed + "3", typed + "4", typed + "5"};
    // Strict mode rejects a malformed address instead of repairing it, so a stray percent sign or
    // a raw space shows up as an invalid URL.
    const QUrl url(BuildReferralAddress(values[0], values[1], values[2], values[3], values[4]),
                   QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    // An unescaped '#' would cut the query short and move the rest into the fragment.
    QVERIFY(!url.hasFragment());
    QCOMPARE(url.host(), QStringLiteral(KESTRAV_MAKER_HOST));

    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    // The page, five typed values and taf6 make seven; an eighth item would mean that typed text
    // had broken out of its parameter.
    QCOMPARE(items.size(), 7);
    QCOMPARE(items[0].first, QStringLiteral("page"));
    QCOMPARE(items[0].second, QStringLiteral("qvtx-refer-a-friend"));
    for (int i = 0; i < 5; ++i) {
        // Item 0 is the page, so value i sits at item i + 1 and is named taf1 for i = 0 up to taf5
        // for i = 4.
        QCOMPARE(items[i + 1].first, QStringLiteral("taf%1").arg(i + 1));
        QCOMPARE(items[i + 1].second, values[i]);
    }
    QCOMPARE(items[6].first, QStringLiteral("taf6"));
    // After decoding, taf6 must still be the maker's own address, whatever was typed into the
    // other fields.
    QCOMPARE(items[6].second,
             QStringLiteral("http://" KESTRAV_MAKER_HOST "/kestrav-free-financial-astrology/"));
}

QTEST_GUILESS_MAIN(TestReferral)
#include "test_referral.moc"

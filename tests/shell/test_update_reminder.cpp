// The update reminder: when it asks, what it stores, and in which order.
#include "FakeDesktop.h"
#include "PageAddresses.h"

#include "reports/TextScrambler.h"
#include "shell/UpdateReminder.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Compared letter for letter with the text shown, including the single carriage return between the
// two sentences.
const QString kMessage =
    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");

QString scrambled(const QString& text) {
    return QString::fromStdString(ScrambleText(text.toStdString()));
}

QSettings* store() {
    // The caller owns the result. It comes with the group already open, so keys are relative to
    // "Settings" and removing the empty key clears that group alone.
    const QString program = QCoreApplication::applicationName();
    auto* settings = new QSettings(QSettings::NativeFormat, QSettings::UserScope, program, program);
    settings->beginGroup(QStringLiteral("Settings"));
    return settings;
}

// Set before main() runs, so it may depend on nothing that needs the application object. The key
// goes through the same scrambling as the value.
const QString kKey = scrambled(QStringLiteral("Duration"));

// The stored date text, unscrambled; empty when nothing is stored.
QString storedText() {
    std::unique_ptr<QSettings> settings(store());
    return QString::fromStdString(UnscrambleText(settings->value(kKey).toString().toStdString()));
}

void storeText(const QString& text) {
    // Destroying the QSettings at the end of the function writes pending changes, so the program's
    // own QSettings finds the text.
    std::unique_ptr<QSettings> settings(store());
    settings->setValue(kKey, scrambled(text));
}

// Dates as the program writes them in en_US: the short format with the full year.
QString usDate(const QDate& date) {
    // No leading zeros: 7 March 2026 gives "3/7/2026".
    return date.toString(QStringLiteral("M/d/yyyy"));
}

// Notes what was stored at the moment a page opens.
class OrderDesktop : public FakeDesktop {
public:
    QStringList storedWhenOpened;
    void openUrl(const QString& address) override {
        // Reads the store at the moment of the call. If the date were written only after the page
        // opened, the old date would be noted here.
        storedWhenOpened << storedText();
        FakeDesktop::openUrl(address);
    }
};

} // namespace

class TestUpdateReminder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void firstStart();
    void interval_data();
    void interval();
    void unreadableDateStartsAgain_data();
    void unreadableDateStartsAgain();
    void twoDigitYearLocale();
    void underEachDateFormat_data();
    void underEachDateFormat();
};

void TestUpdateReminder::initTestCase() {
    // Sends the writable locations of QStandardPaths to test folders instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Month first and a two-digit year in its short format: the case that needs the full year.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The expected texts rest on this format. Should Qt's locale data differ, the run stops here
    // with a clear cause instead of failing in each test.
    QCOMPARE(QLocale().dateFormat(QLocale::ShortFormat), QStringLiteral("M/d/yy"));
}

void TestUpdateReminder::init() {
    std::unique_ptr<QSettings> settings(store());
    // An empty key stands for the whole open group, so whatever an earlier row stored is gone.
    settings->remove(QString());
}

void TestUpdateReminder::cleanupTestCase() {
    std::unique_ptr<QSettings> settings(store());
    settings->endGroup();
    settings->clear();
    // Writes the emptied store out before its file is deleted, so the destructor has no change
    // left that would bring the file back. With the Windows registry fileName() is no file path,
    // and clear() does the cleaning.
    settings->sync();
    QFile::remove(settings->fileName());
}

void TestUpdateReminder::firstStart() {
    FakeDesktop desktop;
    CheckForUpdateReminder(desktop);
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.openedUrls.isEmpty());
    QCOMPARE(storedText(), usDate(desktop.todayDate));
    // The key itself is scrambled: the plain word is nowhere in the store.
    std::unique_ptr<QSettings> settings(store());
    QVERIFY(!settings->contains(QStringLiteral("Duration")));
    QVERIFY(settings->contains(kKey));
}

void TestUpdateReminder::interval_data() {
    QTest::addColumn<int>("daysBefore"); // stored date relative to today, into the past
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("same day") << 0 << false << false;
    QTest::newRow("14 days ago") << 14 << false << false;
    // The distance counts in both directions. -14 turns into addDays(14), a stored date in the
    // future, and stays silent just as 14 days in the past does; 15 is the first distance that
    // asks, either way.
    QTest::newRow("14 days ahead") << -14 << false << false;
    QTest::newRow("15 days ago, yes") << 15 << true << true;
    QTest::newRow("15 days ago, no") << 15 << true << false;
    QTest::newRow("15 days ahead, yes") << -15 << true << true;
    QTest::newRow("15 days ahead, no") << -15 << true << false;
    // However long the gap, one question is expected, not one for each interval missed.
    QTest::newRow("two years ago, yes") << 730 << true << true;
}

void TestUpdateReminder::interval() {
    QFETCH(int, daysBefore);
    QFETCH(bool, asks);
    QFETCH(bool, answerYes);
    OrderDesktop desktop;
    // Taken from the same desktop that the reminder gets, so the test and the code count from the
    // same day.
    const QDate today = desktop.todayDate;
    const QString before = usDate(today.addDays(-daysBefore));
    storeText(before);
    // Queued in every row; where nothing is asked it simply stays unused.
    desktop.answers << (answerYes ? Desktop::Answer::Yes : Desktop::Answer::No);
    QStringList storedWhileAsking;
    // Runs inside message(), before the answer is given, and so catches the store while the
    // question is still open. The list is captured by reference and must outlive the call below.
    desktop.onMessage = [&](const FakeDesktop::Message&) { storedWhileAsking << storedText(); };

    CheckForUpdateReminder(desktop);

    if (!asks) {
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(desktop.openedUrls.isEmpty());
        // A silent start must leave the old date alone. If it wrote today, someone starting the
        // program every few days would push the interval ahead each time and never be asked.
        QCOMPARE(storedText(), before);
        return;
    }
    QCOMPARE(desktop.messages.size(), 1);
    const FakeDesktop::Message& m = desktop.messages[0];
    QCOMPARE(m.text, kMessage);
    QCOMPARE(m.text.count(QLatin1Char('\r')), 1);
    QVERIFY(!m.text.contains(QLatin1Char('\n')));
    QCOMPARE(m.caption, QStringLiteral("Kestrav Financial Astrology"));
    QCOMPARE(m.icon, Desktop::Icon::Information);
    QCOMPARE(m.buttons, Desktop::Buttons::YesNo);
    QVERIFY(m.parent == nullptr);
    // Exactly one snapshot, still with the old date: nothing is written until the question has
    // been answered.
    QCOMPARE(storedWhileAsking, QStringList{before});
    // Holds for No as well as for Yes, so a refusal also buys a full interval of silence.
    QCOMPARE(storedText(), usDate(today));
    if (answerYes) {
        QCOMPARE(desktop.openedUrls, QStringList{page::address(QStringLiteral("download-web-page"))});
        QCOMPARE(desktop.storedWhenOpened, QStringList{usDate(today)}); // written before the page opened
    } else {
        QVERIFY(desktop.openedUrls.isEmpty());
    }
}

// A date that none of the formats reads starts the count again from today, without a word: left alone,
// it would keep the reminder away for good. Today is 13 December 2026 (the fake's).
void TestUpdateReminder::unreadableDateStartsAgain_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("not a date") << "next tuesday";
    QTest::newRow("impossible day") << "2/30/2025";
    QTest::newRow("impossible month") << "13.13.2025";
}

void TestUpdateReminder::unreadableDateStartsAgain() {
    QFETCH(QString, stored);
    storeText(stored);
    FakeDesktop desktop;
    CheckForUpdateReminder(desktop);
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.openedUrls.isEmpty());
    QCOMPARE(storedText(), QStringLiteral("12/13/2026"));

    // And from then on it counts as usual.
    FakeDesktop later;
    later.todayDate = QDate(2026, 12, 28);
    later.answers << Desktop::Answer::No;
    CheckForUpdateReminder(later);
    QCOMPARE(later.messages.size(), 1);
}

void TestUpdateReminder::twoDigitYearLocale() {
    // Written at one start, read at the next ten days later: no reminder in between.
    FakeDesktop first;
    // Written with a two-digit year, this date would be "3/1/26", which Qt by default reads as
    // 1926, and the next start would ask at once.
    first.todayDate = QDate(2026, 3, 1);
    CheckForUpdateReminder(first);
    QCOMPARE(storedText(), QStringLiteral("3/1/2026"));

    FakeDesktop later;
    later.todayDate = QDate(2026, 3, 11);
    CheckForUpdateReminder(later);
    QVERIFY(later.messages.isEmpty());

    FakeDesktop muchLater;
    // 15 days after 1 March, the date still stored because the start on 11 March left it alone.
    // Had that start written its own date, only 5 days would have passed and nothing would be
    // asked.
    muchLater.todayDate = QDate(2026, 3, 16);
    muchLater.answers << Desktop::Answer::No;
    CheckForUpdateReminder(muchLater);
    QCOMPARE(muchLater.messages.size(), 1);
    QCOMPARE(storedText(), QStringLiteral("3/16/2026"));
}

// The date is written in the user's short format with the full year, and read back in it. Today is
// 7 March 2026 in every row: day and month differ, so a day-first date read month-first is caught.
void TestUpdateReminder::underEachDateFormat_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format"); // the locale's own short format, as Qt gives it
    QTest::addColumn<QString>("stored"); // before this start; empty: first start
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("after"); // stored after this start

    const QString us = QStringLiteral("M/d/yy"), au = QStringLiteral("d/M/yy"),
                  gb = QStringLiteral("dd/MM/yyyy"), de = QStringLiteral("dd.MM.yy"),
                  se = QStringLiteral("yyyy-MM-dd");
    // clang-format off
    QTest::newRow("en_US first start")         << "en_US" << us << ""          << false << "3/7/2026";
    QTest::newRow("en_US 14 days ago")         << "en_US" << us << "2/21/2026" << false << "2/21/2026";
    QTest::newRow("en_US 15 days ago")         << "en_US" << us << "2/20/2026" << true  << "3/7/2026";
    QTest::newRow("en_US 3/2 is 2 March")      << "en_US" << us << "3/2/2026"  << false << "3/2/2026";
    QTest::newRow("en_AU first start")         << "en_AU" << au << ""          << false << "7/3/2026";
    QTest::newRow("en_AU 14 days ago")         << "en_AU" << au << "21/2/2026" << false << "21/2/2026";
    QTest::newRow("en_AU 15 days ago")         << "en_AU" << au << "20/2/2026" << true  << "7/3/2026";
    QTest::newRow("en_AU 3/2 is 3 February")   << "en_AU" << au << "3/2/2026"  << true  << "7/3/2026";
    QTest::newRow("en_GB first start")         << "en_GB" << gb << ""           << false << "07/03/2026";
    QTest::newRow("en_GB 14 days ago")         << "en_GB" << gb << "21/02/2026" << false << "21/02/2026";
    QTest::newRow("en_GB 15 days ago")         << "en_GB" << gb << "20/02/2026" << true  << "07/03/2026";
    QTest::newRow("de_DE first start")         << "de_DE" << de << ""           << false << "07.03.2026";
    QTest::newRow("de_DE 14 days ago")         << "de_DE" << de << "21.02.2026" << false << "21.02.2026";
    QTest::newRow("de_DE 15 days ago")         << "de_DE" << de << "20.02.2026" << true  << "07.03.2026";
    QTest::newRow("de_DE 15 days ahead")       << "de_DE" << de << "22.03.2026" << true  << "07.03.2026";
    // Written under another language or regional format before the user changed it: still read.
    QTest::newRow("de_DE reads en_US 3/2/2026") << "de_DE" << de << "3/2/2026"  << false << "3/2/2026";
    QTest::newRow("de_DE reads en_US 2/20/2026") << "de_DE" << de << "2/20/2026" << true << "07.03.2026";
    QTest::newRow("en_US reads de_DE 21.02.2026") << "en_US" << us << "21.02.2026" << false << "21.02.2026";
    QTest::newRow("en_US reads es_ES 20/02/2026") << "en_US" << us << "20/02/2026" << true << "3/7/2026";
    QTest::newRow("en_US reads 2026-02-21") << "en_US" << us << "2026-02-21" << false << "2026-02-21";
    QTest::newRow("sv_SE first start")         << "sv_SE" << se << ""           << false << "2026-03-07";
    QTest::newRow("sv_SE 15 days ago")         << "sv_SE" << se << "2026-02-20" << true  << "2026-03-07";
    // clang-format on
}

void TestUpdateReminder::underEachDateFormat() {
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(QString, stored);
    QFETCH(bool, asks);
    QFETCH(QString, after);
    QLocale::setDefault(QLocale(locale));
    // A failed QCOMPARE returns from the function at once. The guard puts en_US back even then, so
    // later tests don't run in this row's locale.
    auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    QCOMPARE(QLocale().dateFormat(QLocale::ShortFormat), format);
    // An empty column stores nothing, so the key is missing as at a true first start, which
    // differs from a key with empty text.
    if (!stored.isEmpty())
        storeText(stored);

    FakeDesktop desktop;
    desktop.todayDate = QDate(2026, 3, 7);
    // FakeDesktop answers Yes when nothing is queued, and that would open a page; the No keeps
    // openedUrls empty in every row.
    desktop.answers << Desktop::Answer::No;
    CheckForUpdateReminder(desktop);

    QCOMPARE(desktop.messages.size(), asks ? 1 : 0);
    QCOMPARE(storedText(), after);
    QVERIFY(desktop.openedUrls.isEmpty());
}

QTEST_GUILESS_MAIN(TestUpdateReminder)
#include "test_update_reminder.moc"

// The update reminder: when it asks, what it stores, and in which order.
#include "FakeDesktop.h"

#include "reports/TextScrambler.h"
#include "shell/UpdateReminder.h"
#include "shell/modHelp.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString kMessage =
    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");

QString scrambled(const QString& text) {
    return QString::fromStdString(ScrambleText(text.toStdString()));
}

QSettings* store() {
    const QString program = QCoreApplication::applicationName();
    auto* settings = new QSettings(QSettings::NativeFormat, QSettings::UserScope, program, program);
    settings->beginGroup(QStringLiteral("Settings"));
    return settings;
}

const QString kKey = scrambled(QStringLiteral("Duration"));

// The stored date text, unscrambled; empty when nothing is stored.
QString storedText() {
    std::unique_ptr<QSettings> settings(store());
    return QString::fromStdString(UnscrambleText(settings->value(kKey).toString().toStdString()));
}

void storeText(const QString& text) {
    std::unique_ptr<QSettings> settings(store());
    settings->setValue(kKey, scrambled(text));
}

// Dates as the program writes them in en_US: the short format with the full year.
QString usDate(const QDate& date) {
    return date.toString(QStringLiteral("M/d/yyyy"));
}

// Notes what was stored at the moment a page opens.
class OrderDesktop : public FakeDesktop {
public:
    QStringList storedWhenOpened;
    void openUrl(const QString& address) override {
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
    void unreadableDateIsLeftAlone_data();
    void unreadableDateIsLeftAlone();
    void twoDigitYearLocale();
    void fullYearInEveryShortFormat_data();
    void fullYearInEveryShortFormat();
};

void TestUpdateReminder::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // Month first and a two-digit year in its short format: the case that needs the full year.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(QLocale().dateFormat(QLocale::ShortFormat), QStringLiteral("M/d/yy"));
}

void TestUpdateReminder::init() {
    std::unique_ptr<QSettings> settings(store());
    settings->remove(QString());
}

void TestUpdateReminder::cleanupTestCase() {
    std::unique_ptr<QSettings> settings(store());
    settings->endGroup();
    settings->clear();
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
    QTest::newRow("14 days ahead") << -14 << false << false;
    QTest::newRow("15 days ago, yes") << 15 << true << true;
    QTest::newRow("15 days ago, no") << 15 << true << false;
    QTest::newRow("15 days ahead, yes") << -15 << true << true;
    QTest::newRow("15 days ahead, no") << -15 << true << false;
    QTest::newRow("two years ago, yes") << 730 << true << true;
}

void TestUpdateReminder::interval() {
    QFETCH(int, daysBefore);
    QFETCH(bool, asks);
    QFETCH(bool, answerYes);
    OrderDesktop desktop;
    const QDate today = desktop.todayDate;
    const QString before = usDate(today.addDays(-daysBefore));
    storeText(before);
    desktop.answers << (answerYes ? Desktop::Answer::Yes : Desktop::Answer::No);
    QStringList storedWhileAsking;
    desktop.onMessage = [&](const FakeDesktop::Message&) { storedWhileAsking << storedText(); };

    CheckForUpdateReminder(desktop);

    if (!asks) {
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(desktop.openedUrls.isEmpty());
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
    QCOMPARE(storedWhileAsking, QStringList{before});
    QCOMPARE(storedText(), usDate(today));
    if (answerYes) {
        QCOMPARE(desktop.openedUrls, QStringList{WebPageAddress(QStringLiteral("download-web-page"))});
        QCOMPARE(desktop.storedWhenOpened, QStringList{usDate(today)}); // written before the page opened
    } else {
        QVERIFY(desktop.openedUrls.isEmpty());
    }
}

void TestUpdateReminder::unreadableDateIsLeftAlone_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("not a date") << "next tuesday";
    QTest::newRow("day first") << "25/12/2025";
    QTest::newRow("impossible day") << "2/30/2025";
}

void TestUpdateReminder::unreadableDateIsLeftAlone() {
    QFETCH(QString, stored);
    storeText(stored);
    FakeDesktop desktop;
    CheckForUpdateReminder(desktop);
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.openedUrls.isEmpty());
    QCOMPARE(storedText(), stored);
}

void TestUpdateReminder::twoDigitYearLocale() {
    // Written at one start, read at the next ten days later: no reminder in between.
    FakeDesktop first;
    first.todayDate = QDate(2026, 3, 1);
    CheckForUpdateReminder(first);
    QCOMPARE(storedText(), QStringLiteral("3/1/2026"));

    FakeDesktop later;
    later.todayDate = QDate(2026, 3, 11);
    CheckForUpdateReminder(later);
    QVERIFY(later.messages.isEmpty());

    FakeDesktop muchLater;
    muchLater.todayDate = QDate(2026, 3, 16);
    muchLater.answers << Desktop::Answer::No;
    CheckForUpdateReminder(muchLater);
    QCOMPARE(muchLater.messages.size(), 1);
    QCOMPARE(storedText(), QStringLiteral("3/16/2026"));
}

void TestUpdateReminder::fullYearInEveryShortFormat_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shortFormat"); // the locale's own, as a check that the row tests something
    QTest::addColumn<QString>("stored");      // 1 March 2026 as written

    QTest::newRow("two-digit year at the end") << QLocale(QLocale::German, QLocale::Germany) << "dd.MM.yy"
                                               << "01.03.2026";
    QTest::newRow("four-digit year first") << QLocale(QLocale::Swedish, QLocale::Sweden) << "yyyy-MM-dd"
                                           << "2026-03-01";
}

void TestUpdateReminder::fullYearInEveryShortFormat() {
    QFETCH(QLocale, locale);
    QFETCH(QString, shortFormat);
    QFETCH(QString, stored);
    QLocale::setDefault(locale);
    const auto restore =
        qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    QCOMPARE(QLocale().dateFormat(QLocale::ShortFormat), shortFormat);
    FakeDesktop desktop;
    desktop.todayDate = QDate(2026, 3, 1);
    CheckForUpdateReminder(desktop);
    QCOMPARE(storedText(), stored);
}

QTEST_GUILESS_MAIN(TestUpdateReminder)
#include "test_update_reminder.moc"

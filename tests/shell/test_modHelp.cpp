// The web page commands: each hands exactly its one address to the shell, once per call.
#include "FakeDesktop.h"
#include "PageAddresses.h"

#include "shell/modHelp.h"

#include <QtTest>

namespace {

using Command = void (*)(Desktop&);

// Turns the command name from a page row into the function to call, or nullptr when the name is
// not listed. A command added to page::kPages needs an entry here too, or its row fails.
Command commandNamed(const QString& name) {
    const std::pair<const char*, Command> commands[] = {
        {"OpenHomePage", OpenHomePage},           {"OpenHelpPage", OpenHelpPage},
        {"OpenDownloadPage", OpenDownloadPage},   {"OpenDonatePage", OpenDonatePage},
        {"OpenFullBrandPage", OpenFullBrandPage}, {"OpenCoBrandPage", OpenCoBrandPage},
        {"OpenSoftwarePage", OpenSoftwarePage},
    };
    for (const auto& [commandName, command] : commands) {
        if (name == QLatin1String(commandName))
            return command;
    }
    return nullptr;
}

} // namespace

// Runs the rows of page::kPages against a FakeDesktop, which records addresses and messages so
// that no browser is needed.
class TestModHelp : public QObject {
    Q_OBJECT
private slots:
    void pageCommands_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("address");
        for (const page::Row& row : page::kPages)
            QTest::newRow(row.command)
                << QString::fromLatin1(row.command) << page::forThisBuild(QString::fromLatin1(row.address));
    }

    void pageCommands() {
        QFETCH(QString, command);
        QFETCH(QString, address);
        const Command open = commandNamed(command);
        // Stops the row on an unknown name before the null pointer is called.
        QVERIFY(open);
        FakeDesktop desktop;
        open(desktop);
        QCOMPARE(desktop.openedUrls, QStringList{address});
        // Nothing is remembered between calls: a second call asks again.
        open(desktop);
        // The same desktop is used for both calls, so its list must now hold the address twice;
        // comparing the whole list also catches a stray extra address.
        QCOMPARE(desktop.openedUrls, QStringList({address, address}));
        QVERIFY(desktop.messages.isEmpty());
    }

    void siteAddressHasNoPath() { QCOMPARE(MakerSiteAddress(), page::site()); }
};

// These tests need no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TestModHelp)
#include "test_modHelp.moc"

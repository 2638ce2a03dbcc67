// The about window: its look, its two links and its OK button.
#include "FakeDesktop.h"
#include "PageAddresses.h"
#include "windows/frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Drives the about window through a fake desktop that records the addresses it is asked to open
// and the messages it is asked to show. Each test builds its own desktop and window, the desktop
// first, because the window reports later clicks to it and must be destroyed before it. The link
// test runs once per row of its _data partner, which Qt Test pairs with it by name. OK and Enter
// are tested on a window opened without blocking, so the test can act on it and then read its
// result.
class TestFrmAbout : public QObject {
    Q_OBJECT
private slots:
    void modalWithIconAndNamedLabels();
    void everyTextFitsItsPlace();
    void linksOpenTheirPages_data();
    void linksOpenTheirPages();
    void okCloses();
    void enterClosesAtOnce();
};

// Its texts are held in test_window_texts.
void TestFrmAbout::modalWithIconAndNamedLabels() {
    FakeDesktop desktop;
    frmAbout about(desktop);
    QVERIFY(about.isModal());
    QVERIFY(!about.windowIcon().isNull());
    QVERIFY(!about.findChild<QLabel*>("picIcon")->pixmap().isNull());
    for (const QLabel* label : about.findChildren<QLabel*>())
        QVERIFY2(!label->accessibleName().isEmpty(), qPrintable(label->objectName()));
}

void TestFrmAbout::everyTextFitsItsPlace() {
    FakeDesktop desktop;
    frmAbout about(desktop);
    about.show();
    // There are 15 twips to a pixel at 96 dpi: 6900 / 15 = 460.
    QCOMPARE(about.width(), 460); // 6900 twips
    const QRect client = about.rect();
    const auto labels = about.findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        QVERIFY2(client.contains(label->geometry()), qPrintable(label->objectName()));
        if (label->text().isEmpty())
            continue;
        // A wrapped label is judged by the height its text needs at the label's width, a
        // single-line one by the width of its text.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName()));
        else
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->objectName()));
    }
    // Nothing runs into the OK button.
    const QRect ok = about.findChild<QPushButton*>("cmdOK")->geometry();
    QVERIFY(client.contains(ok));
    for (const QLabel* label : labels)
        QVERIFY2(!label->geometry().intersects(ok), qPrintable(label->objectName()));
}

void TestFrmAbout::linksOpenTheirPages_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pageKey");
    // The offer link opens the full-brand page, the offer written just above it.
    QTest::newRow("offer link") << "lblCobrand"
                                << "fully-branded";
    QTest::newRow("home page link") << "lblHomePage"
                                    << "home-page";
}

void TestFrmAbout::linksOpenTheirPages() {
    QFETCH(QString, control);
    QFETCH(QString, pageKey);
    FakeDesktop desktop;
    frmAbout about(desktop);
    about.show();
    auto* label = about.findChild<QLabel*>(control);
    QVERIFY(label);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(desktop.openedUrls, QStringList{page::address(pageKey)});
    QTest::mouseClick(label, Qt::LeftButton);
    // A second click must open the page again, so the list now holds the address twice.
    QCOMPARE(desktop.openedUrls, QStringList({page::address(pageKey), page::address(pageKey)}));
    QVERIFY(about.isVisible());
    QVERIFY(desktop.messages.isEmpty());
}

void TestFrmAbout::okCloses() {
    FakeDesktop desktop;
    frmAbout about(desktop);
    about.open();
    QVERIFY(about.isVisible());
    QTest::mouseClick(about.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(desktop.openedUrls.isEmpty());
}

void TestFrmAbout::enterClosesAtOnce() {
    FakeDesktop desktop;
    frmAbout about(desktop);
    about.open();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // The key goes to whatever has the focus at opening, so the OK button is not named here;
    // reading the focus needs the active window waited for above.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(desktop.openedUrls.isEmpty());
}

QTEST_MAIN(TestFrmAbout)
#include "test_frmAbout.moc"

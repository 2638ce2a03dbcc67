// The program icon: which pictures it serves for which sizes, and what it offers a window manager.
#include "windows/Look.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QtTest>

class TestProgramIcon : public QObject {
    Q_OBJECT
private slots:
    void servesEachSizeFromItsPicture_data();
    void servesEachSizeFromItsPicture();
    void offersWindowManagersUpTo128();
    void sharpOnADoubleDensityScreen();
    void disabledLooksDifferent();
};

void TestProgramIcon::servesEachSizeFromItsPicture_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("given");
    QTest::addColumn<QString>("picture"); // the compiled-in picture it must come from, or empty if scaled

    QTest::newRow("16") << 16 << 16 << ":/icons/kestrav-16.png";
    QTest::newRow("32") << 32 << 32 << ":/icons/kestrav-32.png";
    QTest::newRow("48") << 48 << 48 << ":/icons/kestrav-48.png";
    QTest::newRow("64") << 64 << 64 << ":/icons/kestrav-64.png";
    QTest::newRow("128") << 128 << 128 << ":/icons/kestrav-128.png";
    QTest::newRow("256, not offered but served") << 256 << 256 << ":/icons/kestrav-256.png";
    QTest::newRow("bigger than any: the largest, not blown up") << 512 << 256 << ":/icons/kestrav-256.png";
    QTest::newRow("between two: scaled down from the next larger") << 20 << 20 << "";
}

void TestProgramIcon::servesEachSizeFromItsPicture() {
    QFETCH(int, asked);
    QFETCH(int, given);
    QFETCH(QString, picture);
    const QIcon icon = look::programIcon();
    QVERIFY(!icon.isNull());
    const QPixmap pixmap = icon.pixmap(QSize(asked, asked), 1.0);
    QCOMPARE(pixmap.size(), QSize(given, given));
    QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(given, given));
    if (!picture.isEmpty()) {
        const QImage expected(picture);
        QVERIFY(!expected.isNull());
        // Compared premultiplied, as the pixmap holds them: taking the alpha back out rounds by one
        // step here and there depending on the processor's vector unit and how Qt splits the work.
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void TestProgramIcon::offersWindowManagersUpTo128() {
    // On X11 every offered size goes into the window's _NET_WM_ICON when it is created.
    const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    QCOMPARE(look::programIcon().availableSizes(), expected);
}

void TestProgramIcon::sharpOnADoubleDensityScreen() {
    const QPixmap pixmap = look::programIcon().pixmap(QSize(32, 32), 2.0);
    QCOMPARE(pixmap.size(), QSize(64, 64));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1.0);
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(":/icons/kestrav-64.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestProgramIcon::disabledLooksDifferent() {
    const QIcon icon = look::programIcon();
    const QImage normal = icon.pixmap(QSize(32, 32), 1.0).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), QSize(32, 32));
    QVERIFY(disabled.convertToFormat(QImage::Format_ARGB32) != normal.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestProgramIcon)
#include "test_ProgramIcon.moc"

// Reading files on a Windows set to the Cyrillic code page 1251 (run with a Russian locale): a file written
// there in 1251 opens to its name, and names are written as on such a system they always were.
#include "FakeDesktop.h"

#include "core/Reading.h"
#include "reports/ReadingFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

Reading reading(const std::string& name) {
    Reading r;
    r.Name = name;
    r.Day = 5;
    r.Month = "June";
    r.Year = 1990;
    return r;
}

// "June", "5" and "1990", each byte moved up by 14.
const QByteArray kJune1990 = QByteArray::fromHex("58 83 7C 73 0D0A 43 0D0A 3F 47 47 3E 0D0A");

} // namespace

class TestReadingFilesCp1251 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Without it every other check here would hold Windows-1252 instead.
        QCOMPARE(::GetACP(), UINT(1251));
    }

    void opensA1251File() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("boris.zod"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "Борис" in 1251 is C1 EE F0 E8 F1, each moved up by 14.
        file.write(QByteArray::fromHex("CF FC FE F6 FF 0D0A") + kJune1990);
        file.close();
        FakeDesktop desktop;
        const std::optional<StoredInput> input = OpenReadingPath(path, desktop, nullptr);
        QVERIFY(input.has_value());
        QCOMPARE((*input)[0], QString::fromUtf8("Борис"));
        QCOMPARE((*input)[1], QStringLiteral("June"));
        QCOMPARE((*input)[2], QStringLiteral("5"));
        QCOMPARE((*input)[3], QStringLiteral("1990"));
    }

    void writes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("nameLine");
        // In the system's code page, as earlier versions wrote it there.
        QTest::newRow("Cyrillic in 1251")
            << QString::fromUtf8("Борис") << QByteArray::fromHex("CF FC FE F6 FF");
        // 1251 has no L stroke: UTF-8, the same bytes as anywhere.
        QTest::newRow("Polish as UTF-8")
            << QString::fromUtf8("Łukasz Żółć")
            << QByteArray::fromHex("D3 8F 83 79 6F 81 88 2E D3 C9 D1 C1 D3 90 D2 95");
        // "я" is FF in 1251, past 241: the whole name goes as UTF-8.
        QTest::newRow("past 241 in 1251")
            << QString::fromUtf8("Соня") << QByteArray::fromHex("DE AF DE CC DE CB DF 9D");
    }
    void writes() {
        QFETCH(QString, name);
        QFETCH(QByteArray, nameLine);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("name.zod"));
        FakeDesktop saver;
        saver.fileNames << path;
        SaveReading(reading(name.toStdString()), saver, nullptr);
        QVERIFY(saver.messages.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), nameLine + "\r\n" + kJune1990);
        file.close();
        FakeDesktop opener;
        const std::optional<StoredInput> input = OpenReadingPath(path, opener, nullptr);
        QVERIFY(input.has_value());
        QCOMPARE((*input)[0], name);
    }
};

QTEST_MAIN(TestReadingFilesCp1251)
#include "test_reading_files_cp1251.moc"

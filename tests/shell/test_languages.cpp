// Which language the program speaks, and what putting it in place brings: our catalog, Qt's own texts in the
// same language, the matching locale, and windows that stay left to right in any language.
#include "shell/Languages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void shipped() { QCOMPARE(ShippedLanguages(), QStringList({"de", "en", "es"})); }

    void choose_data() {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        const QStringList shipped = {"de", "en", "es"};
        // clang-format off
        QTest::newRow("German")                     << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German")            << QStringList{"de-AT"} << "de";
        QTest::newRow("Mexican Spanish")            << QStringList{"es-MX", "es"} << "es";
        QTest::newRow("Latin-American Spanish")     << QStringList{"es-419"} << "es";
        QTest::newRow("underscore, upper case")     << QStringList{"DE_CH"} << "de";
        QTest::newRow("English before German")      << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("German before English")      << QStringList{"de", "en"} << "de";
        QTest::newRow("French, then Spanish")       << QStringList{"fr-FR", "es-ES"} << "es";
        QTest::newRow("only languages not shipped") << QStringList{"ar-EG", "he", "fa"} << "en";
        QTest::newRow("nothing wanted")             << QStringList{} << "en";
        QTest::newRow("the C locale")               << QStringList{"C"} << "en";
        // clang-format on
    }

    void choose() {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseLanguage(wanted, {"de", "en", "es"}), chosen);
    }

    // The run's own language, from its environment (see CMakeLists.txt): what the program would pick.
    void fromTheSystem() {
        const QString expected = qEnvironmentVariable("KESTRAV_EXPECTED_LANGUAGE");
        QVERIFY(!expected.isEmpty());
        QCOMPARE(InstallSystemLanguage(), expected);
        // Left to right in every language, whatever Qt's catalog says.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QLocale().name().left(2), expected);

        // Ours and Qt's own texts, in that language.
        const char* proceed = "&Get My Financial Astrology Reading";
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        const QString yes = box.button(QMessageBox::Yes)->text();
        const QString no = box.button(QMessageBox::No)->text();
        if (expected == QLatin1String("de")) {
            QCOMPARE(yes, QStringLiteral("&Ja"));
            QCOMPARE(no, QStringLiteral("&Nein"));
            QCOMPARE(QCoreApplication::translate("frmMain", proceed),
                     QStringLiteral("&Finanzastrologische Deutung erstellen"));
        } else if (expected == QLatin1String("es")) {
            QCOMPARE(yes, QStringLiteral("&Sí"));
            QCOMPARE(no, QStringLiteral("&No"));
            QCOMPARE(QCoreApplication::translate("frmMain", proceed),
                     QStringLiteral("&Obtener mi lectura de astrología financiera"));
        } else {
            QCOMPARE(QCoreApplication::translate("frmMain", proceed), QString::fromLatin1(proceed));
            QCOMPARE(yes, QStringLiteral("&Yes"));
            QCOMPARE(no, QStringLiteral("&No"));
        }
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"

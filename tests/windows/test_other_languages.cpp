// The program in another language than English (KESTRAV_LANGUAGE, one run each): the month list in that
// language while the reading and its file keep the English month the rules compare, a file saved in any
// language opening in this one, the sign named in this language, and the exit screen comparing its boxes
// with the prompts it showed in this language.
#include "FakeDesktop.h"

#include "core/Reading.h"
#include "core/modFinancialAstrology.h"
#include "shell/Languages.h"
#include "windows/frmExitScreen.h"
#include "windows/frmFinancialResult.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Language {
    const char* code;
    QStringList months;
    QString sagittarius;
    QString readingName; // the result window's name for a screen reader, for Sagittarius
    QString yourName;    // the exit screen's first prompt
    QString properAddress;
};

const Language& language() {
    static const Language german{"de",
                                 {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                                  "September", "Oktober", "November", "Dezember"},
                                 "Schütze",
                                 "Finanzastrologische Deutung: Schütze",
                                 "Dein Name",
                                 "Bitte gib eine gültige E-Mail-Adresse ein."};
    static const Language spanish{"es",
                                  {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto",
                                   "septiembre", "octubre", "noviembre", "diciembre"},
                                  "Sagitario",
                                  "Lectura de astrología financiera: Sagitario",
                                  "Tu nombre",
                                  "Por favor, escribe una dirección de correo válida."};
    return qEnvironmentVariable("KESTRAV_LANGUAGE") == QLatin1String("es") ? spanish : german;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestOtherLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(InstallLanguage(QString::fromLatin1(language().code)), QString::fromLatin1(language().code));
        BuildFinancialTables();
    }

    void monthListInTheLanguageReadingInEnglish() {
        Reading reading;
        FakeDesktop desktop;
        frmMain window(reading, desktop);
        auto* months = window.findChild<QComboBox*>(QStringLiteral("cboMonth"));
        QStringList shown;
        for (int i = 0; i < months->count(); ++i)
            shown << months->itemText(i);
        QCOMPARE(shown, language().months);

        window.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Ada Lovelace"));
        months->setCurrentIndex(2);                                                   // the third month
        window.findChild<QComboBox*>(QStringLiteral("cboDate"))->setCurrentIndex(20); // 21
        window.findChild<QComboBox*>(QStringLiteral("cboYear"))->setCurrentIndex(90); // 1990
        window.cmdProceed_Click();
        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(reading.Month, std::string("March"));
        QCOMPARE(reading.StarSign, std::string("Aries"));

        // The file keeps the English name, as in every language: "March", each byte moved up by 14.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ada.zod"));
        desktop.fileNames << path;
        frmSave report(reading, desktop);
        report.cmdSave_Click();
        QCOMPARE(fileBytes(path), QByteArray("Oro.Z}\x84szoqs\r\n[o\x80qv\r\n@?\r\n?GG>\r\n"));
    }

    // The 30th of February is refused in this language's words, by the English month behind the entry.
    void theRulesCompareTheEnglishMonth() {
        Reading reading;
        FakeDesktop desktop;
        frmMain window(reading, desktop);
        window.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Ada Lovelace"));
        window.findChild<QComboBox*>(QStringLiteral("cboMonth"))->setCurrentIndex(1);
        window.findChild<QComboBox*>(QStringLiteral("cboDate"))->setCurrentIndex(29);
        window.cmdProceed_Click();
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY(reading.Name.empty());
    }

    // A file written in any language (its month in English) opens here to the month in this language.
    void aFileFromAnyLanguageOpens() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("grace.zod"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "Grace Hopper", "December", "10", "1915".
        file.write("U\x80oqs.V}~~s\x80\r\nRsqs{ps\x80\r\n?>\r\n?G?C\r\n");
        file.close();

        Reading reading;
        FakeDesktop desktop;
        frmMain window(reading, desktop);
        window.OpenReadingFile(path);
        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(window.findChild<QComboBox*>(QStringLiteral("cboMonth"))->currentText(),
                 language().months[11]);
        QCOMPARE(reading.Month, std::string("December"));
        QCOMPARE(reading.StarSign, std::string("Sagittarius"));

        frmFinancialResult result(reading, desktop);
        QCOMPARE(result.findChild<QLabel*>(QStringLiteral("lblStarSign"))->text(), language().sagittarius);
        QCOMPARE(result.findChild<QLabel*>(QStringLiteral("picSign"))->accessibleName(),
                 language().sagittarius);
        QCOMPARE(result.accessibleName(), language().readingName);
    }

    // The boxes show their prompts in this language, give them up on arrival, take them back when left
    // empty, and an untouched form is refused by the same comparison.
    void exitScreenComparesInTheLanguageShown() {
        FakeDesktop desktop;
        frmExitScreen screen(desktop, [] { return 0.0; });
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto* name = screen.findChild<QLineEdit*>(QStringLiteral("txtName"));
        QCOMPARE(name->text(), language().yourName);
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QCOMPARE(name->text(), QString());
        screen.findChild<QPushButton*>(QStringLiteral("cmdSubmit"))->setFocus();
        QTRY_COMPARE(name->text(), language().yourName);

        screen.cmdSubmit_Click();
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].text, language().properAddress);
    }
};

QTEST_MAIN(TestOtherLanguages)
#include "test_other_languages.moc"

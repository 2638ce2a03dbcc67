// The real save and open dialogs, driven as a user drives them through the program's own Save and Open
// commands: what they show, the replace question, the name that gets ".zod", a folder, a file of
// another kind, a file that is not there. Each language row shows Qt's own texts in that language.
#include "ModalDriver.h"

#include "core/Reading.h"
#include "reports/ReadingFiles.h"
#include "shell/QtDesktop.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The reading saved in every row: Ada, 5 June 1990, as its four scrambled lines.
const QByteArray kSaved("Oro\r\nX\x83|s\r\nC\r\n?GG>\r\n");
const QByteArray kOld("an older reading\r\n");

// What a dialog showed, read while it was open.
struct DialogSeen {
    QString title;
    QStringList filters;
    QString suffix;
    int acceptMode = -1;
    int fileMode = -1;
    bool confirmsOverwrite = false;
    QString acceptText;
};

struct QuestionSeen {
    QString caption;
    QString text;
    int icon = -1;
    int buttons = 0;
    QStringList buttonTexts;
    int defaultButton = 0;
};

DialogSeen seeDialog(QFileDialog* dialog) {
    DialogSeen seen;
    seen.title = dialog->windowTitle();
    seen.filters = dialog->nameFilters();
    seen.suffix = dialog->defaultSuffix();
    seen.acceptMode = dialog->acceptMode();
    seen.fileMode = dialog->fileMode();
    seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    if (auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                seen.acceptText = button->text();
    return seen;
}

QuestionSeen seeQuestion(QMessageBox* box) {
    QuestionSeen seen;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = int(box->standardButtons());
    if (QAbstractButton* yes = box->button(QMessageBox::Yes))
        seen.buttonTexts << yes->text();
    if (QAbstractButton* no = box->button(QMessageBox::No))
        seen.buttonTexts << no->text();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        seen.buttonTexts << ok->text();
    for (QAbstractButton* button : box->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
            seen.defaultButton = int(box->standardButton(push));
    return seen;
}

// Types `name` into the dialog's file name box and presses its Save or Open button, as a user does.
// False when that button could not be pressed.
bool typeAndAccept(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!edit || !box) {
        dialog->reject();
        return false;
    }
    edit->setFocus();
    edit->selectAll();
    // Typed as keys, so the dialog hears the edit as a user's; a completer popup that may open on
    // the way is closed before the button is pressed.
    QTest::keyClicks(edit, name);
    for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
        popup->hide();
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            const bool enabled = button->isEnabled();
            QTest::mouseClick(button, Qt::LeftButton);
            return enabled;
        }
    dialog->reject();
    return false;
}

void pressCancel(QFileDialog* dialog) {
    QTest::keyClick(dialog, Qt::Key_Escape);
}

// Clicks the box's standard button `which`; a box without it is closed, so the test goes on and fails.
void pressButton(QMessageBox* box, QMessageBox::StandardButton which) {
    if (QAbstractButton* button = box->button(which))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        box->done(QMessageBox::Cancel);
}

Reading ada() {
    Reading reading;
    reading.Name = "Ada";
    reading.Month = "June";
    reading.Day = 5;
    reading.Year = 1990;
    return reading;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestQtDesktopFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<QTranslator> qt_;
    std::unique_ptr<QTranslator> ours_;

    // The program's texts and Qt's own in `language` ("en" is the source, no catalog), as the program
    // installs them.
    bool speak(const QString& language) {
        if (language == QLatin1String("en"))
            return true;
        ours_ = std::make_unique<QTranslator>();
        if (!ours_->load(QStringLiteral("kestrav_") + language, QStringLiteral(":/i18n")))
            return false;
        QCoreApplication::installTranslator(ours_.get());
        qt_ = std::make_unique<QTranslator>();
        if (!qt_->load(QStringLiteral("qtbase_") + language, QStringLiteral("/usr/share/qt6/translations")))
            return false;
        QCoreApplication::installTranslator(qt_.get());
        return true;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void cleanup() {
        for (auto* translator : {qt_.get(), ours_.get()}) {
            if (translator)
                QCoreApplication::removeTranslator(translator);
        }
        qt_.reset();
        ours_.reset();
        for (const QString& name :
             QDir(dir_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFileInfo info(dir_.filePath(name));
            if (info.isDir())
                QDir(info.filePath()).removeRecursively();
            else
                QFile::remove(info.filePath());
        }
        QVERIFY(!QApplication::activeModalWidget());
    }

    void save_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");    // the name typed, in the test's folder
        QTest::addColumn<QString>("existing"); // a file already there, or empty
        QTest::addColumn<QString>("answer");   // to the replace question: "Yes", "No", or empty (none asked)
        QTest::addColumn<QString>("written");  // the file that ends up holding the reading, or empty
        QTest::addColumn<QString>("question"); // the replace question's text
        QTest::addColumn<QStringList>("yesNo");
        QTest::addColumn<QString>("acceptText");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");

        const QString en = QStringLiteral("ada.zod already exists.\nDo you want to replace it?");
        const QStringList enYesNo{"&Yes", "&No"};
        const QString enTitle = QStringLiteral("Save Your Zodiac Signs Result ....");
        const QString enFilter = QStringLiteral("Rich Text Format (*.zod)");
        QTest::newRow("a new file") << "en"
                                    << "ada.zod"
                                    << ""
                                    << ""
                                    << "ada.zod" << en << enYesNo << "&Save" << enTitle << enFilter;
        QTest::newRow("a name without .zod gets .zod")
            << "en"
            << "ada"
            << ""
            << ""
            << "ada.zod" << en << enYesNo << "&Save" << enTitle << enFilter;
        QTest::newRow("an existing file, No keeps it")
            << "en"
            << "ada.zod"
            << "ada.zod"
            << "No"
            << "" << en << enYesNo << "&Save" << enTitle << enFilter;
        QTest::newRow("an existing file, Yes replaces it")
            << "en"
            << "ada.zod"
            << "ada.zod"
            << "Yes"
            << "ada.zod" << en << enYesNo << "&Save" << enTitle << enFilter;
        QTest::newRow("an existing file typed without .zod, No keeps it")
            << "en"
            << "ada"
            << "ada.zod"
            << "No"
            << "" << en << enYesNo << "&Save" << enTitle << enFilter;
        QTest::newRow("an existing file typed without .zod, Yes replaces it")
            << "en"
            << "ada"
            << "ada.zod"
            << "Yes"
            << "ada.zod" << en << enYesNo << "&Save" << enTitle << enFilter;
        // A file that only looks like a reading's name without .zod is not the one replaced.
        QTest::newRow("a file named without .zod is left alone")
            << "en"
            << "ada"
            << "ada"
            << ""
            << "ada.zod" << en << enYesNo << "&Save" << enTitle << enFilter;

        const QString de =
            QStringLiteral("Die Datei ada.zod existiert bereits.\nSoll sie überschrieben werden?");
        const QStringList deYesNo{"&Ja", "&Nein"};
        const QString deTitle = QStringLiteral("Dein Sternzeichen-Ergebnis speichern …");
        const QString deFilter = QStringLiteral("Rich-Text-Format (*.zod)");
        QTest::newRow("German: an existing file, No keeps it")
            << "de"
            << "ada.zod"
            << "ada.zod"
            << "No"
            << "" << de << deYesNo << "S&peichern" << deTitle << deFilter;
        QTest::newRow("German: an existing file, Yes replaces it")
            << "de"
            << "ada"
            << "ada.zod"
            << "Yes"
            << "ada.zod" << de << deYesNo << "S&peichern" << deTitle << deFilter;
    }

    // Save in the report window: the dialog as given, and the question before an existing file is replaced.
    void save() {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QString, question);
        QFETCH(QStringList, yesNo);
        QFETCH(QString, acceptText);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        if (!speak(language))
            QSKIP("Qt's own catalog for this language is not installed (qt6-translations-l10n)");
        if (!existing.isEmpty())
            write(dir_.filePath(existing), kOld);

        DialogSeen dialogSeen;
        QuestionSeen questionSeen;
        bool questionAsked = false;
        bool stayedAfterNo = false;
        QByteArray keptWhileOpen;
        ModalDriver driver;
        driver.on<QFileDialog>(QStringLiteral("the save dialog"), [&](QFileDialog* dialog) {
            dialogSeen = seeDialog(dialog);
            typeAndAccept(dialog, dir_.filePath(typed));
        });
        if (!answer.isEmpty()) {
            driver.on<QMessageBox>(QStringLiteral("the replace question"), [&](QMessageBox* box) {
                questionAsked = true;
                questionSeen = seeQuestion(box);
                pressButton(box, answer == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No);
            });
            if (answer == QLatin1String("No"))
                // No: back in the dialog, which still waits for a name; the user gives up.
                driver.on<QFileDialog>(QStringLiteral("the save dialog after No"), [&](QFileDialog* dialog) {
                    stayedAfterNo = true;
                    keptWhileOpen = contents(dir_.filePath(existing));
                    pressCancel(dialog);
                });
        }
        driver.start();
        QtDesktop desktop;
        QWidget window;
        window.show();
        SaveReading(ada(), desktop, &window);
        QVERIFY2(driver.missed().isEmpty(), qPrintable(QStringLiteral("no ") + driver.missed()));
        QVERIFY2(driver.finished(), qPrintable(QStringLiteral("no ") + driver.waitingFor()));

        QCOMPARE(dialogSeen.title, title);
        QCOMPARE(dialogSeen.filters, QStringList{filter});
        QCOMPARE(dialogSeen.suffix, QStringLiteral("zod"));
        QCOMPARE(dialogSeen.acceptMode, int(QFileDialog::AcceptSave));
        QVERIFY(dialogSeen.confirmsOverwrite);
        QCOMPARE(dialogSeen.acceptText, acceptText);

        QCOMPARE(questionAsked, !answer.isEmpty());
        if (questionAsked) {
            QCOMPARE(questionSeen.caption, title);
            QCOMPARE(questionSeen.text, question);
            QCOMPARE(questionSeen.icon, int(QMessageBox::Warning));
            QCOMPARE(questionSeen.buttons, int(QMessageBox::Yes | QMessageBox::No));
            QCOMPARE(questionSeen.buttonTexts, yesNo);
            // Return alone does not replace a file.
            QCOMPARE(questionSeen.defaultButton, int(QMessageBox::No));
        }
        if (answer == QLatin1String("No")) {
            QVERIFY(stayedAfterNo);
            QCOMPARE(keptWhileOpen, kOld);
        }

        // What is on the disk: the reading where it went, the older file byte for byte where it was kept.
        if (!written.isEmpty())
            QCOMPARE(contents(dir_.filePath(written)), kSaved);
        if (!existing.isEmpty() && existing != written)
            QCOMPARE(contents(dir_.filePath(existing)), kOld);
        QStringList expected{existing, written};
        expected.removeAll(QString());
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files, QDir::Name), expected);
    }

    void saveCancelled() {
        ModalDriver driver;
        driver.on<QFileDialog>(QStringLiteral("the save dialog"),
                               [](QFileDialog* dialog) { pressCancel(dialog); });
        driver.start();
        QtDesktop desktop;
        QCOMPARE(desktop.saveFileName(nullptr, QStringLiteral("Save Your Zodiac Signs Result ...."),
                                      QStringLiteral("Rich Text Format (*.zod)"), QStringLiteral("zod")),
                 QString());
        QVERIFY2(driver.missed().isEmpty(), qPrintable(QStringLiteral("no ") + driver.missed()));
    }

    void open_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("typed");   // names typed, one after another, until the dialog closes
        QTest::addColumn<bool>("openable");       // the Open button can be pressed for the first name
        QTest::addColumn<QString>("message");     // what the program says then, or empty
        QTest::addColumn<QStringList>("reading"); // what is read, or empty when nothing is
        QTest::addColumn<QString>("acceptText");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");

        const QStringList adaRead{"Ada", "June", "5", "1990"};
        const QString enTitle = QStringLiteral("Select the source file");
        const QString enFilter = QStringLiteral("Kestrav Free Zodiac Signs (*.zod)");
        const QString deTitle = QStringLiteral("Quelldatei auswählen");
        const QString deFilter = QStringLiteral("Kestrav-Sternzeichendateien (*.zod)");
        QTest::newRow("a reading file")
            << "en" << QStringList{"saved.zod"} << true << "" << adaRead << "&Open" << enTitle << enFilter;
        QTest::newRow("a name without .zod gets .zod")
            << "en" << QStringList{"saved"} << true << "" << adaRead << "&Open" << enTitle << enFilter;
        // The folder is opened, as a double click would; the reading inside it is then chosen.
        QTest::newRow("a folder is opened, not read")
            << "en" << QStringList{"inner", "kept.zod"} << true << ""
            << QStringList{"Ana", "March", "7", "1980"} << "&Open" << enTitle << enFilter;
        QTest::newRow("a file of another kind")
            << "en" << QStringList{"notes.txt"} << true << "Please Check The File." << QStringList()
            << "&Open" << enTitle << enFilter;
        // Only an existing file is taken: the dialog stays, and the user gives up.
        QTest::newRow("a file that is not there") << "en" << QStringList{"missing.zod"} << false << ""
                                                  << QStringList() << "&Open" << enTitle << enFilter;
        QTest::newRow("German: a reading file")
            << "de" << QStringList{"saved.zod"} << true << "" << adaRead << "&Öffnen" << deTitle << deFilter;
        QTest::newRow("German: a file that is not there")
            << "de" << QStringList{"missing.zod"} << false << "" << QStringList() << "&Öffnen" << deTitle
            << deFilter;
    }

    // Open in the birth-details window: the dialog as given; what it does with each kind of name.
    void open() {
        QFETCH(QString, language);
        QFETCH(QStringList, typed);
        QFETCH(bool, openable);
        QFETCH(QString, message);
        QFETCH(QStringList, reading);
        QFETCH(QString, acceptText);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        if (!speak(language))
            QSKIP("Qt's own catalog for this language is not installed (qt6-translations-l10n)");
        write(dir_.filePath(QStringLiteral("saved.zod")), kSaved);
        write(dir_.filePath(QStringLiteral("notes.txt")), kSaved);
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("inner")));
        write(dir_.filePath(QStringLiteral("inner/kept.zod")),
              QByteArray("O|o\r\n[o\x80qv\r\nE\r\n?GF>\r\n"));

        DialogSeen dialogSeen;
        QuestionSeen messageSeen;
        QString folderShown;
        bool pressed = false;
        bool stayed = false;
        ModalDriver driver;
        driver.on<QFileDialog>(QStringLiteral("the open dialog"), [&](QFileDialog* dialog) {
            dialogSeen = seeDialog(dialog);
            pressed = typeAndAccept(dialog, dir_.filePath(typed.first()));
        });
        if (typed.size() > 1)
            // Still open, now showing the folder; the next name is typed there, as it stands.
            driver.then(
                QStringLiteral("the open dialog in the folder"),
                [this, &typed](QWidget* w) {
                    auto* dialog = qobject_cast<QFileDialog*>(w);
                    return dialog && dialog->directory().absolutePath() == dir_.filePath(typed.first());
                },
                [&](QWidget* w) {
                    auto* dialog = qobject_cast<QFileDialog*>(w);
                    folderShown = dialog->directory().absolutePath();
                    typeAndAccept(dialog, typed.at(1));
                });
        if (!openable)
            driver.on<QFileDialog>(QStringLiteral("the open dialog, still open"), [&](QFileDialog* dialog) {
                stayed = true;
                pressCancel(dialog);
            });
        if (!message.isEmpty())
            driver.on<QMessageBox>(QStringLiteral("the program's message"), [&](QMessageBox* box) {
                messageSeen = seeQuestion(box);
                pressButton(box, QMessageBox::Ok);
            });
        driver.start();
        QtDesktop desktop;
        QWidget window;
        window.show();
        const std::optional<StoredInput> read = OpenReading(desktop, &window);
        QVERIFY2(driver.missed().isEmpty(), qPrintable(QStringLiteral("no ") + driver.missed()));
        QVERIFY2(driver.finished(), qPrintable(QStringLiteral("no ") + driver.waitingFor()));

        QCOMPARE(dialogSeen.title, title);
        QCOMPARE(dialogSeen.filters, QStringList{filter});
        QCOMPARE(dialogSeen.suffix, QStringLiteral("zod"));
        QCOMPARE(dialogSeen.acceptMode, int(QFileDialog::AcceptOpen));
        QCOMPARE(dialogSeen.fileMode, int(QFileDialog::ExistingFile));
        QCOMPARE(dialogSeen.acceptText, acceptText);
        QCOMPARE(pressed, openable);
        QCOMPARE(stayed, !openable);
        if (typed.size() > 1)
            QCOMPARE(folderShown, dir_.filePath(typed.first()));
        if (!message.isEmpty()) {
            QCOMPARE(messageSeen.caption, QStringLiteral("Kestrav Financial Astrology"));
            QCOMPARE(messageSeen.text, message);
            QCOMPARE(messageSeen.icon, int(QMessageBox::Critical));
            QCOMPARE(messageSeen.buttons, int(QMessageBox::Ok));
        }
        QStringList got;
        if (read)
            got = QStringList(read->begin(), read->end());
        QCOMPARE(got, reading);
    }

    void openCancelled() {
        ModalDriver driver;
        driver.on<QFileDialog>(QStringLiteral("the open dialog"),
                               [](QFileDialog* dialog) { pressCancel(dialog); });
        driver.start();
        QtDesktop desktop;
        QVERIFY(!OpenReading(desktop, nullptr));
        QVERIFY2(driver.missed().isEmpty(), qPrintable(QStringLiteral("no ") + driver.missed()));
    }
};

QTEST_MAIN(TestQtDesktopFiles)
#include "test_qtdesktop_files.moc"

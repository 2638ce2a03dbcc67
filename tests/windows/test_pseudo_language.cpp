// The program in a pseudo-language (tools/make-pseudo-catalog.py): every text that went through
// translation stands between "⟦" and "⟧", accented. Any other text a user sees, hears or prints in a
// window, the report or a message is a hard-coded one, unless it is data (the name typed, digits, the
// famous people, the maker's address, the program's own name); and two translated pieces put side by side
// inside one sentence are a sentence glued from pieces that a translator could not reorder.
#include "FakeDesktop.h"
#include "ShownWindow.h"

#include "MakerHost.h"
#include "app/Application.h"
#include "content/ContentTexts.h"
#include "core/modFinancialAstrology.h"
#include "reports/TextScrambler.h"
#include "seam/ProgramTitle.h"
#include "shell/UpdateReminder.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

namespace {

const QChar kOpen(0x27E6);
const QChar kClose(0x27E7);

// Data the program shows as it is, in every language.
QStringList dataTexts() {
    QStringList data = {QStringLiteral("Ada Lovelace"), QStringLiteral("http://" KESTRAV_MAKER_HOST),
                        QStringLiteral(KESTRAV_MAKER_HOST), WindowCaption(), ProgramTitle(),
                        // The fake desktop's reason for a failed write stands for the system's own words.
                        QStringLiteral("No space left on device"),
                        // A file filter's pattern.
                        QStringLiteral("(*.zod)")};
    for (const SignTexts& texts : kSignTexts)
        data << QString::fromUtf8(texts.FamousPersons);
    // Longest first, so that a longer one is not cut by a shorter one it holds.
    std::sort(data.begin(), data.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return data;
}

bool isFiller(QChar c) {
    return c.isSpace() || c.isPunct() || c.isDigit() || c.isSymbol();
}

// What is wrong with a text: empty when every word of it came through translation or is data, and its
// translated pieces stand side by side only where a sentence, a caption or a line ends.
QString judge(QString text, const QStringList& data) {
    for (const QString& d : data)
        text.replace(d, QStringLiteral("\u2022"));
    // The top-level pieces: translated ones between the brackets (which may hold others, put in for their
    // placeholders), and what lies between them.
    struct Piece {
        QString text;
        bool lineBefore; // a line ends between it and the piece before
    };
    QList<Piece> pieces;
    QString outside;
    bool lineBreak = false;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == kOpen) {
            if (depth++ == 0)
                start = i;
        } else if (c == kClose && depth > 0) {
            if (--depth == 0) {
                pieces << Piece{text.mid(start + 1, i - start - 1), lineBreak};
                lineBreak = false;
            }
        } else if (depth == 0) {
            outside += c;
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2029) || c == QChar(0x2028))
                lineBreak = true;
        }
    }
    if (depth != 0)
        return QStringLiteral("an unclosed translated piece");
    for (const QChar c : outside) {
        if (!isFiller(c) && c != QChar(0x2022))
            return QStringLiteral("not translated: \"%1\"").arg(outside.trimmed());
    }
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (pieces.at(i).lineBefore)
            continue;
        QString before = pieces.at(i - 1).text;
        while (!before.isEmpty() && (before.back() == QLatin1Char('~') || before.back().isSpace()))
            before.chop(1);
        if (before.isEmpty() || !QStringLiteral(".!?:").contains(before.back()))
            return QStringLiteral("glued from pieces: \"%1\" and \"%2\"")
                .arg(pieces.at(i - 1).text, pieces.at(i).text);
    }
    return QString();
}

struct Seen {
    QString where;
    QString text;
};

QString nameOf(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

void addAction(const QString& where, const QAction* action, QList<Seen>& out) {
    out << Seen{where + QStringLiteral(" text"), action->text()}
        << Seen{where + QStringLiteral(" tool tip"), action->toolTip().remove(QLatin1Char('&'))}
        << Seen{where + QStringLiteral(" status tip"), action->statusTip()};
}

// Every text a window shows or hands to a screen reader, shown or not (a hidden page is shown by a tab).
QList<Seen> textsOf(QWidget* window) {
    QList<Seen> out;
    out << Seen{window->objectName() + QStringLiteral(" title"), window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString where = window->objectName() + QLatin1Char('/') + nameOf(w);
        out << Seen{where + QStringLiteral(" accessible name"), w->accessibleName()}
            << Seen{where + QStringLiteral(" accessible description"), w->accessibleDescription()}
            << Seen{where + QStringLiteral(" tool tip"), w->toolTip()}
            << Seen{where + QStringLiteral(" status tip"), w->statusTip()}
            << Seen{where + QStringLiteral(" what's this"), w->whatsThis()};
        if (auto* label = qobject_cast<QLabel*>(w))
            out << Seen{where, label->text()};
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            out << Seen{where, button->text()};
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            out << Seen{where, box->title()};
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            out << Seen{where, line->text()}
                << Seen{where + QStringLiteral(" placeholder"), line->placeholderText()};
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            out << Seen{where, plain->toPlainText()}
                << Seen{where + QStringLiteral(" placeholder"), plain->placeholderText()};
        else if (auto* rich = qobject_cast<QTextEdit*>(w))
            out << Seen{where, rich->toPlainText()};
        else if (auto* list = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                out << Seen{where + QStringLiteral(" entry %1").arg(i), list->itemText(i)};
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                out << Seen{where + QStringLiteral(" tab %1").arg(i), bar->tabText(i)}
                    << Seen{where + QStringLiteral(" tab %1 tool tip").arg(i), bar->tabToolTip(i)};
        } else if (auto* menus = qobject_cast<QMenuBar*>(w)) {
            for (QAction* action : menus->actions()) {
                addAction(where + QLatin1Char('/') + nameOf(action), action, out);
                if (QMenu* menu = action->menu()) {
                    out << Seen{where + QLatin1Char('/') + nameOf(menu) + QStringLiteral(" title"),
                                menu->title()};
                    for (QAction* item : menu->actions())
                        addAction(where + QLatin1Char('/') + nameOf(item), item, out);
                }
            }
        }
    }
    // What a screen reader is told, through the accessible interfaces (ours too).
    QList<QAccessibleInterface*> queue = {QAccessible::queryAccessibleInterface(window)};
    while (!queue.isEmpty()) {
        QAccessibleInterface* node = queue.takeFirst();
        if (!node || !node->isValid())
            continue;
        const QString where = window->objectName() + QStringLiteral(" accessible ") +
                              (node->object() ? nameOf(node->object()) : QStringLiteral("?"));
        out << Seen{where + QStringLiteral(" name"), node->text(QAccessible::Name)}
            << Seen{where + QStringLiteral(" description"), node->text(QAccessible::Description)};
        for (int i = 0; i < node->childCount(); ++i)
            queue << node->child(i);
    }
    return out;
}

QStringList faultsOf(const QList<Seen>& seen) {
    const QStringList data = dataTexts();
    QStringList faults;
    for (const Seen& s : seen) {
        const QString verdict = judge(s.text, data);
        if (!verdict.isEmpty())
            faults << s.where + QStringLiteral(": ") + verdict;
    }
    return faults;
}

// One date in each sign, in sign order.
const std::pair<std::int16_t, const char*> kSignDays[] = {
    {1, "April"},   {1, "May"},      {1, "June"},     {1, "July"},    {1, "August"},   {1, "September"},
    {1, "October"}, {1, "November"}, {1, "December"}, {1, "January"}, {1, "February"}, {1, "March"},
};

Reading readingOfSign(int index) {
    Reading reading;
    FillReading(reading, "Ada Lovelace", kSignDays[index].first, kSignDays[index].second, 1915);
    return reading;
}

QList<Seen> messagesOf(const FakeDesktop& desktop) {
    QList<Seen> out;
    for (const FakeDesktop::Message& m : desktop.messages)
        out << Seen{QStringLiteral("message"), m.text} << Seen{QStringLiteral("message caption"), m.caption};
    for (const FakeDesktop::Dialog& d : desktop.dialogs)
        out << Seen{QStringLiteral("file dialog title"), d.title}
            << Seen{QStringLiteral("file dialog filter"), d.filter};
    return out;
}

} // namespace

class TestPseudoLanguage : public QObject {
    Q_OBJECT

    std::vector<std::unique_ptr<QTranslator>> pseudo_;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Ours and Qt's own.
        const QStringList catalogs = qEnvironmentVariable("KESTRAV_PSEUDO_CATALOGS").split(QLatin1Char(','));
        QCOMPARE(catalogs.size(), 2);
        for (const QString& catalog : catalogs) {
            pseudo_.push_back(std::make_unique<QTranslator>());
            QVERIFY2(pseudo_.back()->load(catalog), qPrintable(catalog));
            QVERIFY(QCoreApplication::installTranslator(pseudo_.back().get()));
        }
        BuildFinancialTables();
    }

    // The judge itself.
    void judgeFindsWhatDidNotComeThrough_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("verdict"); // its start; empty: nothing wrong
        // clang-format off
        QTest::newRow("translated")          << QStringLiteral("⟦Šàvé ~~⟧") << "";
        QTest::newRow("with its access key") << QStringLiteral("⟦&Šàvé ~~⟧") << "";
        QTest::newRow("hard-coded")          << QStringLiteral("Save") << "not translated";
        QTest::newRow("half hard-coded")     << QStringLiteral("⟦Ñàmé: ~⟧ and more") << "not translated";
        QTest::newRow("caption and data")    << QStringLiteral("⟦Ñàmé: ~⟧ Ada Lovelace") << "";
        QTest::newRow("digits are data")     << QStringLiteral("1915") << "";
        QTest::newRow("address inside")      << QStringLiteral("⟦Ŕéƥôŕţ ßý http://" KESTRAV_MAKER_HOST " ~~⟧") << "";
        QTest::newRow("caption, value")      << QStringLiteral("⟦Éléméñţ: ~⟧ ⟦Fîŕé ~⟧") << "";
        QTest::newRow("two sentences")       << QStringLiteral("⟦Ôñé. ~⟧⟦Ţŵô. ~⟧") << "";
        QTest::newRow("glued mid-sentence")  << QStringLiteral("⟦Ɓôŕñ îñ ~⟧ ⟦Jàñûàŕý ~⟧") << "glued from pieces";
        QTest::newRow("nested placeholder")  << QStringLiteral("⟦Ŕéàðîñĝ: ⟦Ĝémîñî ~⟧ ~~⟧") << "";
        QTest::newRow("lines apart")         << QStringLiteral("⟦Fîŕé ~⟧\n\n⟦Ŕéƥôŕţ ~⟧") << "";
        QTest::newRow("unclosed")            << QStringLiteral("⟦Fîŕé") << "an unclosed";
        // clang-format on
    }

    void judgeFindsWhatDidNotComeThrough() {
        QFETCH(QString, text);
        QFETCH(QString, verdict);
        const QString found = judge(text, dataTexts());
        if (verdict.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QVERIFY2(found.startsWith(verdict), qPrintable(found));
    }

    void windowsShowOnlyTranslatedTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("variant"); // the sign, or the exit screen's appeal
        QTest::newRow("birth details") << "frmMain" << 0;
        for (int sign = 0; sign < 12; ++sign) {
            QTest::addRow("result, %s", kSignNames[std::size_t(sign)].c_str())
                << "frmFinancialResult" << sign;
            QTest::addRow("report, %s", kSignNames[std::size_t(sign)].c_str()) << "frmSave" << sign;
        }
        QTest::newRow("about") << "frmAbout" << 0;
        for (int appeal = 0; appeal < 4; ++appeal)
            QTest::addRow("exit screen, appeal %d", appeal) << "frmExitScreen" << appeal;
    }

    void windowsShowOnlyTranslatedTexts() {
        QFETCH(QString, window);
        QFETCH(int, variant);
        ShownWindow w(window, readingOfSign(variant), variant / 4.0 + 0.01);
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        QList<Seen> seen = textsOf(w.window.get());
        if (auto* main = qobject_cast<frmMain*>(w.window.get())) {
            // The other banner offer, in front.
            main->bringFullBrandToFront();
            seen << textsOf(main);
        }
        const QStringList faults = faultsOf(seen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every message a user can meet, and the file dialogs' titles and filters.
    void messagesAreTranslated() {
        FakeDesktop desktop;
        Reading reading = readingOfSign(0);
        {
            frmMain main(reading, desktop);
            main.cmdProceed_Click(); // no name
            main.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Ada Lovelace"));
            auto* month = main.findChild<QComboBox*>(QStringLiteral("cboMonth"));
            auto* day = main.findChild<QComboBox*>(QStringLiteral("cboDate"));
            month->setCurrentIndex(1); // February
            day->setCurrentIndex(29);  // 30
            main.cmdProceed_Click();
            month->setCurrentIndex(3); // April
            day->setCurrentIndex(30);  // 31
            main.cmdProceed_Click();
            desktop.fileNames << QStringLiteral("reading.txt");
            main.cmdOpen_Click(); // not a reading file
        }
        {
            QTemporaryDir folder;
            frmSave report(reading, desktop);
            desktop.failWrites = true;
            desktop.fileNames << folder.filePath(QStringLiteral("ada.zod"));
            report.cmdSave_Click();
            // Names a reading file cannot keep whole: one with a character it cannot hold, one too long.
            for (const QString& name : {QStringLiteral("Ada \U000E0067"), QString(16384, QChar(0xFC))}) {
                Reading unkept = reading;
                unkept.Name = name.toStdString();
                frmSave refused(unkept, desktop);
                refused.cmdSave_Click();
            }
        }
        {
            frmExitScreen screen(desktop, [] { return 0.0; });
            auto box = [&screen](const char* name) {
                return screen.findChild<QLineEdit*>(QLatin1String(name));
            };
            auto submit = [&] { screen.cmdSubmit_Click(); };
            // Each check's message in turn: same addresses, no at sign, then each box left as it was.
            box("txtEmail")->setText(QStringLiteral("a@b.com"));
            box("txtFriendEmail")->setText(QStringLiteral("a@b.com"));
            submit();
            box("txtFriendEmail")->setText(QStringLiteral("bc.com"));
            submit();
            box("txtFriendEmail")->setText(QStringLiteral("b@c.com"));
            submit(); // the name box still shows its placeholder
            box("txtName")->setText(QStringLiteral("Ada Lovelace"));
            auto* message = screen.findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"));
            message->clear();
            submit();
            message->setPlainText(QStringLiteral("Ada Lovelace"));
            submit(); // the friend's name
            QTest::keyClick(box("txtEmail"), Qt::Key_Space);
        }
        {
            // An update reminder comes.
            const QString program = QCoreApplication::applicationName();
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, program, program);
            settings.setValue(QStringLiteral("Settings/") + QString::fromStdString(ScrambleText("Duration")),
                              QString::fromStdString(ScrambleText("2000-01-01")));
            settings.sync();
            desktop.answers << Desktop::Answer::No;
            CheckForUpdateReminder(desktop);
        }
        {
            // A second copy only says that the first is running.
            QTemporaryDir run;
            const QString lock = run.filePath(QStringLiteral("app.lock"));
            FakeDesktop firstDesktop;
            KestravApplication first(firstDesktop);
            first.setLockPath(lock);
            first.setEndProcess([](int) {});
            first.StartApplication();
            KestravApplication second(desktop);
            second.setLockPath(lock);
            second.setEndProcess([](int) {});
            second.StartApplication();
        }
        QStringList texts;
        for (const FakeDesktop::Message& m : desktop.messages)
            texts << m.text;
        // Every message met, each once: a missing one would leave its path untried.
        QCOMPARE(desktop.messages.size(), 15);
        QCOMPARE(desktop.dialogs.size(), 2);
        const QStringList faults = faultsOf(messagesOf(desktop));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(faults.join(QLatin1Char('\n')) + QStringLiteral("\nmessages:\n") +
                            texts.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestPseudoLanguage)
#include "test_pseudo_language.moc"

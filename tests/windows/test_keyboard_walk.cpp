// The keyboard walk of tests/support/keyboard-walk.txt on the real program, offscreen: each key goes to
// the widget that has the focus, and the focus it leaves is held against the line by its accessible role
// and name. The same file is walked on the Windows program through UI Automation (tests/wine/uia.sh).
// The program takes its language from the environment, as it does at start; a run in another language
// (KESTRAV_LANGUAGE, see CMakeLists.txt) walks that language's file, keyboard-walk.LANGUAGE.txt.
#include "A11yRecorder.h"
#include "FakeDesktop.h"
#include "app/Application.h"
#include "shell/Languages.h"
#include "windows/frmSave.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

using spoken::nameOf;
using spoken::roleWord;

struct Line {
    int number;
    QString window, key, role, name;
};

// The language the run expects the program to choose from its environment, and the walk in it.
QString expectedLanguage() {
    return qEnvironmentVariable("KESTRAV_LANGUAGE", QStringLiteral("en"));
}
QString walkFile() {
    const QString language = expectedLanguage();
    return QStringLiteral(KESTRAV_KEYBOARD_WALKS "/keyboard-walk") +
           (language == QLatin1String("en") ? QString() : QLatin1Char('.') + language) +
           QStringLiteral(".txt");
}

QList<Line> walkLines() {
    QFile file(walkFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<Line> lines;
    int number = 0;
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        ++number;
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = text.split(QLatin1Char('|'));
        if (fields.size() != 4)
            return {};
        lines.append(
            {number, fields[0].trimmed(), fields[1].trimmed(), fields[2].trimmed(), fields[3].trimmed()});
    }
    return lines;
}

// The class of each window of the walk.
const char* windowClass(const QString& window) {
    if (window == QLatin1String("birth-details"))
        return "frmMain";
    if (window == QLatin1String("result"))
        return "frmFinancialResult";
    if (window == QLatin1String("report"))
        return "frmSave";
    if (window == QLatin1String("exit-screen"))
        return "frmExitScreen";
    return "";
}

// "ctrl+shift+Tab", as xdotool names it, as a Qt key and modifiers.
bool parseKey(const QString& text, Qt::Key& key, Qt::KeyboardModifiers& modifiers) {
    static const QMap<QString, Qt::Key> kKeys{
        {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("space"), Qt::Key_Space},
        {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Next"), Qt::Key_PageDown}, {QStringLiteral("Prior"), Qt::Key_PageUp},
    };
    QStringList parts = text.split(QLatin1Char('+'));
    const QString last = parts.takeLast();
    modifiers = {};
    for (const QString& part : parts) {
        if (part == QLatin1String("ctrl"))
            modifiers |= Qt::ControlModifier;
        else if (part == QLatin1String("shift"))
            modifiers |= Qt::ShiftModifier;
        else if (part == QLatin1String("alt"))
            modifiers |= Qt::AltModifier;
        else
            return false;
    }
    if (kKeys.contains(last))
        key = kKeys.value(last);
    else if (last.size() == 1 && last.at(0).isLetter())
        key = Qt::Key(Qt::Key_A + (last.at(0).toLower().unicode() - 'a'));
    else
        return false;
    // Shift+Tab reaches a widget as Backtab, as from a real keyboard.
    if (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier))
        key = Qt::Key_Backtab;
    return true;
}

} // namespace

class TestKeyboardWalk : public QObject {
    Q_OBJECT

    QTemporaryDir lockDir_;
    FakeDesktop desktop_;
    std::unique_ptr<KestravApplication> app_;
    QList<int> endCodes_;
    QList<Line> lines_;
    QStringList mismatches_;
    bool done_ = false;

    // What the line after the key says, as the program shows it now.
    QString seen(const Line& line) const {
        if (line.window == QLatin1String("-"))
            return endCodes_.isEmpty() ? QStringLiteral("the program still runs")
                                       : QStringLiteral("- | - | -");
        QWidget* active = QApplication::activeWindow();
        QWidget* focus = QApplication::focusWidget();
        const QString window = active ? QString::fromLatin1(active->metaObject()->className()) : "(none)";
        if (!focus)
            return window + QStringLiteral(" | (no focus)");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focus);
        return window + QStringLiteral(" | ") + roleWord(iface) + QStringLiteral(" | ") + nameOf(iface);
    }

    QString expected(const Line& line) const {
        if (line.window == QLatin1String("-"))
            return QStringLiteral("- | - | -");
        return QString::fromLatin1(windowClass(line.window)) + QStringLiteral(" | ") + line.role +
               QStringLiteral(" | ") + line.name;
    }

    // The line holds when what is seen is what it says, one of its names where it gives two.
    bool holds(const Line& line, const QString& now) const {
        for (const QString& name : line.name.split(QStringLiteral(" / "))) {
            Line one = line;
            one.name = name;
            if (now == expected(one))
                return true;
        }
        return false;
    }

    void press(int index) {
        if (index == lines_.size()) {
            done_ = true;
            return;
        }
        const Line& line = lines_[index];
        if (line.key == QLatin1String("read")) {
            press(index + 1);
            return;
        }
        // Checked from the event loop: a key that opens a modal window returns only when it closes.
        const QDeadlineTimer deadline(5000);
        QTimer::singleShot(0, this, [this, index, deadline] { check(index, deadline); });
        if (line.key == QLatin1String("start")) {
            app_->StartApplication();
            return;
        }
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (!target) {
            mismatches_ << QStringLiteral("line %1: no window to take %2").arg(line.number).arg(line.key);
            return;
        }
        if (line.key.startsWith(QLatin1Char('"'))) {
            QTest::keyClicks(target, line.key.mid(1, line.key.size() - 2));
            return;
        }
        Qt::Key key{};
        Qt::KeyboardModifiers modifiers;
        if (!parseKey(line.key, key, modifiers)) {
            mismatches_ << QStringLiteral("line %1: no such key %2").arg(line.number).arg(line.key);
            return;
        }
        QTest::keyClick(target, key, modifiers);
    }

    // Waits for the line's window to be active with a focus in it (or for the program's end), then holds
    // the line and goes on with the next key.
    void check(int index, QDeadlineTimer deadline) {
        const Line& line = lines_[index];
        const QString now = seen(line);
        const bool settled = line.window == QLatin1String("-")
                                 ? !endCodes_.isEmpty()
                                 : QApplication::activeWindow() && QApplication::focusWidget() &&
                                       QApplication::activeWindow()->inherits(windowClass(line.window));
        // When a dialog closes, the window manager hands the focus back to the window below; offscreen,
        // this test does that.
        if (!settled && !QApplication::activeWindow() && line.window != QLatin1String("-")) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->inherits(windowClass(line.window)))
                    window->activateWindow();
            }
        }
        if (!settled && !deadline.hasExpired()) {
            QTimer::singleShot(10, this, [this, index, deadline] { check(index, deadline); });
            return;
        }
        if (!holds(line, now))
            mismatches_ << QStringLiteral("line %1, %2 in %3: expected %4, got %5")
                               .arg(line.number)
                               .arg(line.key, line.window, expected(line), now);
        // A window that never came leaves every line after it in the wrong place: the walk ends there.
        if (!settled) {
            done_ = true;
            return;
        }
        QTimer::singleShot(0, this, [this, index] { press(index + 1); });
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // As the program does before any window exists.
        QCOMPARE(InstallSystemLanguage(), expectedLanguage());
    }

    void walk() {
        lines_ = walkLines();
        QVERIFY2(
            lines_.size() > 1,
            qPrintable(walkFile() + QStringLiteral(" is missing or has a line of other than four fields")));
        desktop_.answers << Desktop::Answer::No; // an update reminder, should one be due
        app_ = std::make_unique<KestravApplication>(desktop_);
        app_->setLockPath(lockDir_.filePath(QStringLiteral("lock")));
        app_->setEndProcess([this](int code) { endCodes_ << code; });
        app_->setRandomDraw([] { return 0.0; });
        QTimer::singleShot(0, this, [this] { press(0); });
        QTRY_VERIFY_WITH_TIMEOUT(done_, 120000);
        QVERIFY2(mismatches_.isEmpty(), qPrintable(QLatin1Char('\n') + mismatches_.join(QLatin1Char('\n'))));
        QCOMPARE(endCodes_, QList<int>{0});
    }
};

QTEST_MAIN(TestKeyboardWalk)
#include "test_keyboard_walk.moc"

// What a screen reader is told about each window's controls: names, roles, values, relations and
// actions, read from the accessible interfaces of the real widgets; and the keys that switch the
// result window's pages.
#include "A11yRecorder.h"
#include "ShownWindow.h"

#include "core/modFinancialAstrology.h"
#include "windows/Accessibility.h"
#include "windows/Look.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QtTest>

namespace {

using spoken::labelsOf;
using spoken::roleWord;

// Qt makes the interface on the first query for an object, then keeps it and hands it out again.
// Callers here therefore hold plain pointers and must not delete them. A null object gives a null
// interface.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// What a reader says of an object it lands on: "role: name = value". The name is the object's own or,
// with none, its caption's; a caption that says something else than the name would be heard besides
// it, and is shown so ("(and caption ...)"). A long value is cut to its start here, to keep the
// tables short.
QString heard(QAccessibleInterface* iface) {
    // The captions are weighed against the name as it stands so far. With no own name the first
    // caption becomes the name, and a later one is added only if it differs from that. A list
    // captioned "Birth month" thus gives one and the same line whether its own name is empty or
    // equal to the caption.
    QString name = iface->text(QAccessible::Name);
    const QStringList labels = labelsOf(iface);
    QString extra;
    for (const QString& label : labels) {
        if (name.isEmpty())
            name = label;
        else if (label != name)
            extra += QStringLiteral(" (and caption %1)").arg(label);
    }
    QString value = iface->text(QAccessible::Value);
    // A check box is told by its state, so whatever the interface gave as value is replaced. It
    // has a value in the line even when unticked, as the exit screen's expected walk shows.
    if (iface->role() == QAccessible::CheckBox)
        value = iface->state().checked ? QStringLiteral("checked") : QStringLiteral("not checked");
    // Line breaks must go before the value is measured and joined: heardWalk puts one thing said
    // on each line, and a break inside a value would look like another stop. Each break becomes
    // one space and counts as one of the 40 characters.
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A value of exactly 40 characters stays whole; from 41 on, the first 40 are kept and dots
    // added. The Negative Traits field is cut inside a word this way, to "You are very rigid in
    // nature and not eas...".
    if (value.size() > 40)
        value = value.left(40) + QStringLiteral("...");
    QString line = roleWord(iface) + QStringLiteral(": ") + name;
    // An empty value leaves out the equals sign too, so an empty name box is just "text: Name".
    if (!value.isEmpty())
        line += QStringLiteral(" = ") + value;
    return line + extra;
}

// The panels (group boxes) an object lies in, outermost first.
QList<QObject*> panelsAround(QAccessibleInterface* iface) {
    QList<QObject*> panels;
    // The climb starts at the parent, so an object that is itself a panel is not listed among its
    // own panels. It ends at the topmost interface, whose parent is null. Going inside out while
    // putting each find at the front is what yields the outermost first.
    for (QAccessibleInterface* up = iface->parent(); up; up = up->parent()) {
        if (up->role() == QAccessible::Grouping)
            panels.prepend(up->object());
    }
    return panels;
}

// Holds the keys from the keyboard as Qt's Linux accessibility bridge does while a screen reader answers
// for them: taken from the window they came to and posted back to it, in order, once answered.
class ReaderHold : public QObject {
public:
    bool holding = false;

    ReaderHold() { qApp->installEventFilter(this); }
    ~ReaderHold() override {
        qApp->removeEventFilter(this);
        for (auto& key : held_)
            delete key.second;
    }
    void answer() {
        for (auto& key : held_) {
            if (key.first)
                QCoreApplication::postEvent(key.first, key.second);
            else
                delete key.second;
        }
        held_.clear();
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!holding || !event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        held_.append({target, new QKeyEvent(k->type(), k->key(), k->modifiers(), k->nativeScanCode(),
                                            k->nativeVirtualKey(), k->nativeModifiers(), k->text(),
                                            k->isAutoRepeat(), k->count())});
        return true;
    }

private:
    QList<QPair<QPointer<QObject>, QKeyEvent*>> held_;
};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once, before the first test. The order matters to the tests: Qt keeps the
    // interface it first made for an object, so the application's accessibility has to be
    // installed before any widget is asked for one.
    void initTestCase() {
        BuildFinancialTables();
        look::installAccessibility();
    }

    // A row needs both window and object, because the same object name turns up in several
    // windows: Label61 is in three of them, and lblCobrand has another spoken name in frmAbout
    // than in frmMain.
    void links_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::newRow("birth details, board") << "frmMain"
                                              << "Label61"
                                              << "Visit the discussion board";
        QTest::newRow("birth details, offer") << "frmMain"
                                              << "lblCobrand"
                                              << "Co-brand offer";
        QTest::newRow("result, board") << "frmFinancialResult"
                                       << "Label61"
                                       << "Visit the discussion board";
        QTest::newRow("result, offer") << "frmFinancialResult"
                                       << "lblCobrand"
                                       << "Co-brand offer";
        QTest::newRow("report, board") << "frmSave"
                                       << "Label61"
                                       << "Visit the discussion board";
        QTest::newRow("report, offer") << "frmSave"
                                       << "lblFullBrand"
                                       << "Full-brand offer";
        QTest::newRow("about, details") << "frmAbout"
                                        << "lblCobrand"
                                        << "Click here for more details";
        QTest::newRow("exit screen, maker") << "frmExitScreen"
                                            << "lblGoToHome"
                                            << "Click Here To Visit Velmora Softwares";
    }
    // A link label is a link with a press action that follows it, named as set (or by its text).
    void links() {
        QFETCH(QString, window);
        QFETCH(QString, object);
        QFETCH(QString, name);
        ShownWindow shown(window);
        QAccessibleInterface* link = accessible(shown.find<QWidget>(object));
        QVERIFY(link);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), name);
        QVERIFY(link->state().focusable);
        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions);
        // value(0) gives an empty string for an empty list, so a link with no actions fails this
        // comparison instead of reading past the end.
        QCOMPARE(actions->actionNames().value(0), QStringLiteral("Press"));
        // Counting before and after the action shows that the one address opened comes from the
        // press, not from showing the window or from reading the interface.
        QCOMPARE(shown.desktop.openedUrls.size(), 0);
        actions->doAction(QStringLiteral("Press"));
        QCOMPARE(shown.desktop.openedUrls.size(), 1);
    }

    // With no name of its own set, a link is named by the text it shows.
    void linkNamedByItsText() {
        // The parent is declared first so that it is destroyed last. The link then goes first and
        // takes itself out of its parent; the other way round, the parent would try to delete a
        // child that lives on the stack.
        QWidget parent;
        look::LinkLabel link(QStringLiteral("lblTest"), &parent, false);
        link.setText(QStringLiteral("Read the manual"));
        QCOMPARE(accessible(&link)->text(QAccessible::Name), QStringLiteral("Read the manual"));
    }

    // Each walk begins with the window, followed by the control that has the focus at the start. A
    // panel line comes only where a panel is entered; leaving one is not told, which is why the
    // buttons after the birth lists have no line before them. The page column matters only for a
    // window with a tab row, and is 0 elsewhere.
    void heardWalk_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("walk");
        // Ada Lovelace, born 12 January 1975: Capricorn.
        QTest::newRow("birth details") << "frmMain" << 0
                                       << QStringList{"frame: Birth details",
                                                      "panel: Personal Details",
                                                      "text: Name",
                                                      "combo box: Birth month = January",
                                                      "combo box: Birth day = 1",
                                                      "combo box: Birth year = 1900",
                                                      "push button: Get my financial astrology reading",
                                                      "push button: Open previously saved reading",
                                                      "link: Visit the discussion board",
                                                      "panel: Offers",
                                                      "link: Co-brand offer"};
        QTest::newRow("result, sign page")
            << "frmFinancialResult" << 0
            << QStringList{"frame: Financial astrology reading: Capricorn",
                           "page tab list: Sun Sign Profile",
                           "panel: Sun Sign Profile",
                           "read only text: Element = Earth",
                           "read only text: Ruling Planet = Saturn",
                           "read only text: Lucky Number = 8, 2",
                           "read only text: Lucky Color = Brown",
                           "read only text: Lucky Day = Saturday",
                           "read only text: Compatibility = Taurus & Virgo",
                           "read only text: BirthStone = Garnet",
                           "read only text: Quality = Cardinal",
                           "read only text: Famous Personalities Born Under this Sign = Elvis Presley, Martin "
                           "Luther King Jr., M...",
                           "read only text: Positive Traits = You are people with a traditional frame ...",
                           "read only text: Negative Traits = You are very rigid in nature and not eas...",
                           "push button: Print",
                           "push button: Exit",
                           "push button: Back",
                           "link: Visit the discussion board",
                           "panel: Offer",
                           "link: Co-brand offer"};
        // Between the two result pages only the tab row's name, the panel and the fields differ.
        // The buttons, the link and the Offer panel follow in the same order on both.
        QTest::newRow("result, money page")
            << "frmFinancialResult" << 1
            << QStringList{"frame: Financial astrology reading: Capricorn",
                           "page tab list: Financial Profile",
                           "panel: Financial Profile",
                           "read only text: Financial profile = The Capricorn is an extremely efficient ...",
                           "push button: Print",
                           "push button: Exit",
                           "push button: Back",
                           "link: Visit the discussion board",
                           "panel: Offer",
                           "link: Co-brand offer"};
        QTest::newRow("report") << "frmSave" << 0
                                << QStringList{"dialog: Kestrav Financial Astrology v1.10",
                                               "read only text: Report = Name: Ada Lovelace   Report Generated By...",
                                               "push button: Save",
                                               "push button: Print",
                                               "link: Visit the discussion board",
                                               "link: Full-brand offer"};
        QTest::newRow("about") << "frmAbout" << 0
                               << QStringList{"dialog: Kestrav Financial Astrology v1.10",
                                              "push button: OK",
                                              "link: Click here to visit www.velmorasoftwares.example",
                                              "link: Click here for more details"};
        // The referral boxes are listed without a value although they show a placeholder text at
        // first. That text is cleared when the focus arrives, and the walk reads a box only after
        // it has arrived there.
        QTest::newRow("exit screen")
            << "frmExitScreen" << 0
            << QStringList{"frame: Kestrav Financial Astrology v1.10",
                           "check box: Click Here To Visit www.velmorasoftwares.example Now = not checked",
                           "push button: Exit",
                           "panel: Refer A Friend",
                           "text: Your Name",
                           "text: Your Email Address",
                           "text: Friend's Name",
                           "text: Friend's Email Address",
                           "push button: Refer A Friend Now",
                           "panel: Download Velmora Softwares",
                           "link: Click Here To Visit Velmora Softwares"};
    }
    // The walk a screen reader user takes by Tab through each window, as the reader is told it: the
    // window, then at each stop the panels entered and the control by its role, name and value, in
    // order, round to the first stop.
    void heardWalk() {
        QFETCH(QString, window);
        QFETCH(int, page);
        QFETCH(QStringList, walk);
        ShownWindow shown(window);
        // The page is chosen before the starting focus is read, as the tab order runs through the
        // controls of the page in front. Windows without a tab row have no object TS and skip
        // this.
        if (auto* tabs = shown.find<QTabBar>(QStringLiteral("TS")))
            tabs->setCurrentIndex(page);
        shown.window->activateWindow();
        // Qt reports a focus widget only for the active window, so without this wait the walk
        // could start with none.
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        QStringList said{heard(accessible(shown.window.get()))};
        // Holds the panels around the previous stop. A panel is told only if it is not among them:
        // the first of the four boxes under "Refer A Friend" brings the panel line, the next three
        // do not.
        QList<QObject*> panels;
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first);
        // Each round tells the control that has the focus, then presses Tab and goes on from where
        // the focus landed. The first control is told once, because the return to it ends the loop
        // before it is read again.
        for (QWidget* at = first;;) {
            QAccessibleInterface* iface = accessible(at);
            const QList<QObject*> around = panelsAround(iface);
            for (QObject* panel : around) {
                if (!panels.contains(panel))
                    said << heard(accessible(panel));
            }
            // Replacing the list, instead of adding to it, forgets the panels just left, so coming
            // back into one later would be told anew.
            panels = around;
            said << heard(iface);
            QTest::keyClick(at, Qt::Key_Tab);
            at = QApplication::focusWidget();
            // The limit stops a walk that never gets back to its start, for instance when a box
            // keeps the Tab key for itself. The longest expected walk has 20 lines, so a right one
            // does not reach it, and a stuck one ends in a failed comparison instead of hanging.
            if (at == first || said.size() > 40)
                break;
        }
        // Both walks are compared as one text, so a failure prints what was said and not merely
        // the first element that differs.
        QCOMPARE(said.join(QLatin1Char('\n')), walk.join(QLatin1Char('\n')));
    }

    // The key is stored as an int, the type its column declares, and is turned back into a Qt::Key
    // when pressed.
    void menuKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstItem");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "mnuFile"
                               << "File"
                               << "Print";
        QTest::newRow("Alt+H") << int(Qt::Key_H) << "mnuHelp"
                               << "Help"
                               << "Online Help";
    }
    // A menu opened by its key is told by its own name, its first item current.
    void menuKeys() {
        QFETCH(int, key);
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, firstItem);
        ShownWindow shown(QStringLiteral("frmFinancialResult"));
        shown.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        auto* dropDown = shown.find<QMenu>(menu);
        QVERIFY(!dropDown->isVisible());
        // The key goes to whatever holds the focus, not to the menu bar, as it would for a user
        // who is somewhere in the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        // The menu may open only after further events are handled, so its visibility is polled
        // until it comes or the time runs out.
        QTRY_VERIFY(dropDown->isVisible());
        QAccessibleInterface* iface = accessible(dropDown);
        QCOMPARE(iface->role(), QAccessible::PopupMenu);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // A popup can be open with no current item, which would leave a reader silent about where
        // it is. This check also guards the next line, which uses the action.
        QVERIFY(dropDown->activeAction());
        // The action's text may carry an ampersand marking its access key, as in "&Print". It is
        // removed from a copy, so the action itself is unchanged, and the result can be compared
        // with the plain accessible name below.
        QCOMPARE(dropDown->activeAction()->text().remove(QLatin1Char('&')), firstItem);
        QCOMPARE(iface->child(0)->text(QAccessible::Name), firstItem);
        // Escape both checks that the menu closes by key and keeps an open popup from outliving
        // the test.
        QTest::keyClick(dropDown, Qt::Key_Escape);
        QTRY_VERIFY(!dropDown->isVisible());
    }

    void menuKeysAnsweredLate_data() {
        QTest::addColumn<bool>("heldAltH");
        QTest::addColumn<bool>("thenAlt");
        QTest::addColumn<bool>("open");
        QTest::newRow("Alt+H, answered at once") << false << false << true;
        QTest::newRow("Alt+H, its Alt answered after the menu opened") << true << false << true;
        QTest::newRow("then Alt alone, answered late") << false << true << false;
    }
    // With a screen reader, each key reaches the window only once the reader has answered for it, but
    // a shortcut is matched at once: on a busy machine the Alt of Alt+H comes after the menu it opened.
    // The menu stays open for it; an Alt pressed with the menu open still closes it.
    void menuKeysAnsweredLate() {
        QFETCH(bool, heldAltH);
        QFETCH(bool, thenAlt);
        QFETCH(bool, open);
        ShownWindow shown(QStringLiteral("frmFinancialResult"));
        shown.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        auto* help = shown.find<QMenu>(QStringLiteral("mnuHelp"));
        QWindow* keyboard = shown.window->windowHandle();
        ReaderHold hold;
        hold.holding = heldAltH;
        QTest::keyClick(keyboard, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(help->isVisible());
        hold.holding = thenAlt;
        if (thenAlt)
            QTest::keyClick(help->windowHandle(), Qt::Key_Alt);
        hold.answer();
        QCoreApplication::processEvents();
        QCOMPARE(help->isVisible(), open);
        if (help->isVisible())
            QTest::keyClick(help, Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());
    }

    // The last column is the number of addresses expected to be open after press and release,
    // counted from a fresh window.
    void linkMouse_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("releasedInside");
        QTest::addColumn<int>("opened");
        QTest::newRow("left click") << int(Qt::LeftButton) << true << 1;
        QTest::newRow("right click") << int(Qt::RightButton) << true << 0;
        QTest::newRow("middle click") << int(Qt::MiddleButton) << true << 0;
        QTest::newRow("pressed, then let go outside") << int(Qt::LeftButton) << false << 0;
    }
    // A link follows a left click on it, as a link does; another button, or a press taken off the link
    // before it is let go, follows nothing.
    void linkMouse() {
        QFETCH(int, button);
        QFETCH(bool, releasedInside);
        QFETCH(int, opened);
        ShownWindow shown(QStringLiteral("frmFinancialResult"));
        auto* link = shown.find<QWidget>(QStringLiteral("Label61"));
        const QPoint inside = link->rect().center();
        // This point lies 20 pixels beyond the right edge at half height. The release is still
        // sent to the link itself, because Qt gives the release to the widget that took the press,
        // wherever the pointer is by then.
        const QPoint outside(link->width() + 20, link->height() / 2);
        QTest::mousePress(link, Qt::MouseButton(button), {}, inside);
        QTest::mouseRelease(link, Qt::MouseButton(button), {}, releasedInside ? inside : outside);
        QCOMPARE(shown.desktop.openedUrls.size(), opened);
    }

    // The last two columns are neighbours in the list: the item shown at the start, and the one
    // that a single press of the Down key picks.
    void birthLists_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("next");
        QTest::newRow("month") << "cboMonth"
                               << "Birth month"
                               << "January"
                               << "February";
        QTest::newRow("day") << "cboDate"
                             << "Birth day"
                             << "1"
                             << "2";
        QTest::newRow("year") << "cboYear"
                              << "Birth year"
                              << "1900"
                              << "1901";
    }
    // Each list is labelled by one caption that says its field, drawn nowhere; it tells its current
    // item as its value and text, also once the arrow keys have picked another. (That the new item
    // is told as the list moves is held in test_a11y_events.)
    void birthLists() {
        QFETCH(QString, object);
        QFETCH(QString, caption);
        QFETCH(QString, first);
        QFETCH(QString, next);
        ShownWindow shown(QStringLiteral("frmMain"));
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        auto* list = shown.find<QComboBox>(object);
        QAccessibleInterface* iface = accessible(list);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(labelsOf(iface), QStringList{caption});
        // The relation leads from the list to the object that labels it. Its first part is the
        // label's interface, the second the kind of relation. The cast below gives null if the
        // captioning object is not a QLabel.
        const auto relations = iface->relations(QAccessible::Label);
        QVERIFY(!relations.isEmpty());
        auto* label = qobject_cast<QLabel*>(relations.first().first->object());
        QVERIFY(label);
        QVERIFY(!label->isVisible());
#if defined(Q_OS_LINUX)
        // Said there by its caption alone: a name besides is said between caption and value.
        const QString ownName;
#else
        // Elsewhere the list has the caption as its own name as well as its label. heard() drops a
        // caption equal to the name, so the walks in heardWalk_data need no variants by platform.
        const QString ownName = caption;
#endif
        QCOMPARE(iface->text(QAccessible::Name), ownName);
        QCOMPARE(iface->text(QAccessible::Value), first);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), first);
        QCOMPARE(iface->childCount(), 1);
        // The list can be opened but is closed now. It stays closed below, where the arrow key
        // changes the item.
        QVERIFY(iface->state().expandable);
        QVERIFY(iface->state().collapsed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        // Its item is also told as the one chosen in its list, where a reader looks when it moves.
        QAccessibleSelectionInterface* chosen = iface->selectionInterface();
        // This pointer is used again after the key press, in a second block under the same version
        // condition; the two conditions have to be changed together.
        QVERIFY(chosen);
        QCOMPARE(chosen->selectedItemCount(), 1);
        // The index counts among the selected items, not among the items of the list. It therefore
        // stays 0 after the move to the next item.
        QVERIFY(chosen->selectedItem(0));
        QCOMPARE(chosen->selectedItem(0)->text(QAccessible::Name), first);
#endif

        // The focus comes first so that the Down key reaches the list as it would from a user. On
        // a closed list the key picks the next item without opening it.
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentText(), next);
        // The interfaces fetched before the key press are deliberately read again: they must
        // follow the widget, not hold the text from when they were made.
        QCOMPARE(iface->text(QAccessible::Value), next);
        QCOMPARE(text->text(0, text->characterCount()), next);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        QVERIFY(chosen->selectedItem(0));
        QCOMPARE(chosen->selectedItem(0)->text(QAccessible::Name), next);
#endif
    }

    // The length is the number of characters in the value, with spaces and signs counted: "8, 2"
    // is 4 and "Taurus & Virgo" is 14, its ampersand an ordinary character.
    void resultFields_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("length");
        // Ada Lovelace, born 12 January: Capricorn.
        QTest::newRow("element") << "txtElement"
                                 << "Element"
                                 << "Earth" << 5;
        QTest::newRow("ruling planet") << "txtRulingPlanet"
                                       << "Ruling Planet"
                                       << "Saturn" << 6;
        QTest::newRow("lucky number") << "txtLuckyNumber"
                                      << "Lucky Number"
                                      << "8, 2" << 4;
        QTest::newRow("lucky color") << "txtLuckyColor"
                                     << "Lucky Color"
                                     << "Brown" << 5;
        QTest::newRow("lucky day") << "txtLuckyDay"
                                   << "Lucky Day"
                                   << "Saturday" << 8;
        QTest::newRow("compatibility") << "txtCompatibility"
                                       << "Compatibility"
                                       << "Taurus & Virgo" << 14;
        QTest::newRow("birth stone") << "txtBirthStone"
                                     << "BirthStone"
                                     << "Garnet" << 6;
        QTest::newRow("quality") << "txtQuality"
                                 << "Quality"
                                 << "Cardinal" << 8;
    }
    // A short field reached by Tab is its caption, read-only text, and its whole value in one run, with
    // no selection to tell though its text is highlighted.
    void resultFields() {
        QFETCH(QString, object);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(int, length);
        ShownWindow shown(QStringLiteral("frmFinancialResult"));
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        auto* box = shown.find<QLineEdit>(object);
        // A line edit selects its whole text when the focus comes by Tab. The check after this
        // makes sure of it, as otherwise the count of no selections further down would prove
        // nothing.
        box->setFocus(Qt::TabFocusReason);
        QVERIFY(box->hasSelectedText());
        QAccessibleInterface* iface = accessible(box);
        // A read-only field has the same role as a box to type in; only the state flags tell them
        // apart, so both flags are checked below.
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Value), value);
        QVERIFY(iface->state().readOnly);
        QVERIFY(!iface->state().editable);
        QAccessibleTextInterface* text = iface->textInterface();
        QCOMPARE(text->characterCount(), length);
        QCOMPARE(text->text(0, length), value);
        QCOMPARE(text->selectionCount(), 0);
        // The offsets are the first character, the last one and the position just after the text.
        // For "Earth" they are 0, 4 and 5, and each must give the same run from 0 to 5, its end
        // not included.
        for (int offset : {0, length - 1, length}) {
            // The start value of -2 is no text position, so a call that leaves start or end
            // untouched fails the comparisons.
            int start = -2;
            int end = -2;
            QCOMPARE(text->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, length);
        }
    }

    // The row number is the ending of both label names: row 2 reads lblLabel_2 and
    // lblFinancialProfileAttributes_2. The expected name is the caption, a colon and a space, then
    // the phrase.
    void moneyAttributes_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("name");
        // Ada Lovelace, born 12 January: Capricorn.
        QTest::newRow("first") << 0 << "Financial Planning"
                               << "You are very good at financial planning and money management."
                               << "Financial Planning: You are very good at financial planning and money "
                                  "management.";
        QTest::newRow("three-word caption")
            << 2 << "Pacts & Contracts"
            << "You have a way with making deals work out to your advantage."
            << "Pacts & Contracts: You have a way with making deals work out to your advantage.";
        QTest::newRow("last") << 11 << "Spendthrift"
                              << "If possible, you will not spend a single penny."
                              << "Spendthrift: If possible, you will not spend a single penny.";
    }
    // A money attribute is read as its caption and its phrase together; the caption, tied to the phrase
    // one way, is not read loose on its own, and the phrase, tied to nothing, still is. What is drawn
    // stays the caption and the phrase apart.
    void moneyAttributes() {
        QFETCH(int, row);
        QFETCH(QString, caption);
        QFETCH(QString, phrase);
        QFETCH(QString, name);
        ShownWindow shown(QStringLiteral("frmFinancialResult"));
        auto* captionLabel = shown.find<QLabel>(QStringLiteral("lblLabel_%1").arg(row));
        auto* phraseLabel = shown.find<QLabel>(QStringLiteral("lblFinancialProfileAttributes_%1").arg(row));
        // These two read what the labels draw, so they would catch the joined name being written
        // into the visible text instead of the accessible name.
        QCOMPARE(captionLabel->text(), caption);
        QCOMPARE(phraseLabel->text(), phrase);
        QAccessibleInterface* attribute = accessible(phraseLabel);
        QCOMPARE(attribute->role(), QAccessible::StaticText);
        QCOMPARE(attribute->text(QAccessible::Name), name);
        // The tie is checked from both ends. The phrase must report no relation at all, while the
        // caption reports exactly one, which points at the phrase.
        QVERIFY(attribute->relations().isEmpty());
        QAccessibleInterface* captionIface = accessible(captionLabel);
        QCOMPARE(captionIface->role(), QAccessible::StaticText);
        QCOMPARE(captionIface->text(QAccessible::Name), caption);
        const auto tied = captionIface->relations();
        QCOMPARE(tied.size(), 1);
        // Both sides of QCOMPARE need the same type, hence the cast of the label to QObject.
        QCOMPARE(tied.first().first->object(), static_cast<QObject*>(phraseLabel));
        // This is the reverse of the relation in birthLists: there Label leads from a control to
        // its caption, here Labelled leads from the caption to what it labels.
        QCOMPARE(tied.first().second, QAccessible::Labelled);
    }

    // A box the user types in tells its selection as it is, and takes text through the interface.
    void editableBox() {
        ShownWindow shown(QStringLiteral("frmMain"));
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        auto* name = shown.find<QLineEdit>(QStringLiteral("txtName"));
        QAccessibleInterface* iface = accessible(name);
        QVERIFY(iface->state().editable);
        // The text is put in through the interface and then read from the widget, which shows that
        // the interface changes the real box.
        iface->editableTextInterface()->insertText(0, QStringLiteral("Ada"));
        QCOMPARE(name->text(), QStringLiteral("Ada"));
        // The focus is moved away and back because setting it on a box that already has it does
        // nothing. Coming back by Shift+Tab selects the whole text, which is the selection
        // examined next.
        shown.find<QWidget>(QStringLiteral("cboMonth"))->setFocus(Qt::TabFocusReason);
        name->setFocus(Qt::BacktabFocusReason);
        QAccessibleTextInterface* text = iface->textInterface();
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        // The selection runs from 0 up to but not including 3, the three characters of "Ada". A
        // read-only field in resultFields, highlighted in the same way, reports none.
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
        int runStart = -1;
        int runEnd = -1;
        // Asked from the middle of the word, the run must still reach from its start to its end.
        text->attributes(1, &runStart, &runEnd);
        QCOMPARE(runStart, 0);
        QCOMPARE(runEnd, 3);
    }

    // The focus column names a control that can be reached on the starting page, since a hidden
    // one could not take the focus. With only two pages, one step forward and one step back from a
    // page land on the same other page, so the wrapping rows expect the same result as the plain
    // ones.
    void tabKeys_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("newPage");
        QTest::addColumn<QString>("tab");
        // The modifiers are held as int because the column is declared so, and QtTest requires the
        // data of a row to match the declared type.
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Tab from a field")
            << 0 << "txtElement" << int(Qt::Key_Tab) << ctrl << 1 << "Financial Profile";
        QTest::newRow("Ctrl+PageDown from a long field")
            << 0 << "txtPositiveTraits" << int(Qt::Key_PageDown) << ctrl << 1 << "Financial Profile";
        // Qt reports Tab pressed with Shift as Key_Backtab, so the backward rows send that key
        // along with both modifiers.
        QTest::newRow("Ctrl+Shift+Tab wraps to the last page")
            << 0 << "txtQuality" << int(Qt::Key_Backtab) << ctrlShift << 1 << "Financial Profile";
        QTest::newRow("Ctrl+PageUp wraps to the last page")
            << 0 << "cmdPrint" << int(Qt::Key_PageUp) << ctrl << 1 << "Financial Profile";
        QTest::newRow("Ctrl+Tab wraps to the first page")
            << 1 << "txtFinancialProfile" << int(Qt::Key_Tab) << ctrl << 0 << "Sun Sign Profile";
        QTest::newRow("Ctrl+Shift+Tab back a page")
            << 1 << "txtFinancialProfile" << int(Qt::Key_Backtab) << ctrlShift << 0 << "Sun Sign Profile";
        QTest::newRow("Ctrl+PageUp from a button")
            << 1 << "cmdBack" << int(Qt::Key_PageUp) << ctrl << 0 << "Sun Sign Profile";
        QTest::newRow("Ctrl+PageDown on the tab row")
            << 0 << "TS" << int(Qt::Key_PageDown) << ctrl << 1 << "Financial Profile";
        QTest::newRow("Ctrl+Tab from a link")
            << 1 << "Label61" << int(Qt::Key_Tab) << ctrl << 0 << "Sun Sign Profile";
    }
    // The keys of every tabbed window switch pages from wherever the focus is in the result window,
    // round and round; the tab row takes the focus, with the new page's tab current in it.
    void tabKeys() {
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, newPage);
        QFETCH(QString, tab);
        ShownWindow shown(QStringLiteral("frmFinancialResult"));
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        auto* tabs = shown.find<QTabBar>(QStringLiteral("TS"));
        // The page is turned before the focus is set: a field on the page behind is hidden and
        // cannot take the focus. The hasFocus check below confirms that the key starts from the
        // intended control.
        tabs->setCurrentIndex(page);
        auto* start = shown.find<QWidget>(focus);
        start->setFocus(Qt::TabFocusReason);
        QVERIFY(start->hasFocus());

        QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(tabs->currentIndex(), newPage);
        QCOMPARE(QApplication::focusWidget(), tabs);
        // The children of the tab row's interface are taken by page number, so child 1 is the tab
        // of the second page.
        QCOMPARE(accessible(tabs)->child(newPage)->text(QAccessible::Name), tab);
        // Both page frames are checked, the one expected in front and the other one. A switch that
        // showed the new page without hiding the old one would pass the first check and fail the
        // second.
        const char* front = newPage == 0 ? "fraStarUserSignDetails" : "fraFinancialAstrology";
        const char* back = newPage == 0 ? "fraFinancialAstrology" : "fraStarUserSignDetails";
        QVERIFY(shown.find<QWidget>(QString::fromLatin1(front))->isVisible());
        QVERIFY(!shown.find<QWidget>(QString::fromLatin1(back))->isVisible());
    }

    // The name column serves twice: it is the accessible name of the box and also the placeholder
    // text found in it before the focus comes.
    void referralBoxes_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::newRow("your name") << "txtName"
                                   << "Your Name";
        QTest::newRow("your email") << "txtEmail"
                                    << "Your Email Address";
        QTest::newRow("friend's name") << "txtFriendName"
                                       << "Friend's Name";
        QTest::newRow("friend's email") << "txtFriendEmail"
                                        << "Friend's Email Address";
    }
    // A referral box keeps its name when its placeholder is cleared on arrival, and its cursor stays
    // where it was, at the start: a cursor moving then would be taken for the box's arrival.
    void referralBoxes() {
        QFETCH(QString, object);
        QFETCH(QString, name);
        ShownWindow shown(QStringLiteral("frmExitScreen"));
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        auto* box = shown.find<QLineEdit>(object);
        QAccessibleInterface* iface = accessible(box);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // The placeholder is the box's real text, not Qt's own placeholder feature. The accessible
        // name therefore cannot be left to the content, which is gone as soon as the user arrives.
        QCOMPARE(box->text(), name);
        QCOMPARE(iface->textInterface()->cursorPosition(), 0);

        // Arriving empties the box. From here on the name has to come from somewhere other than
        // the text, and the cursor, already at 0, must not have moved.
        box->setFocus(Qt::TabFocusReason);
        QCOMPARE(box->text(), QString());
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(iface->state().editable);
        QCOMPARE(iface->textInterface()->cursorPosition(), 0);

        // Left empty, the box shows its placeholder again with the cursor back at the start.
        shown.find<QWidget>(QStringLiteral("cmdSubmit"))->setFocus(Qt::TabFocusReason);
        // Moving on to the button without typing brings the text back. Setting a text normally
        // puts a line edit's cursor at its end, so the position 0 checked next has to be restored
        // on purpose.
        QCOMPARE(box->text(), name);
        QCOMPARE(iface->textInterface()->cursorPosition(), 0);
    }

    // The report view is named Report: read-only text.
    void reportView() {
        ShownWindow shown(QStringLiteral("frmSave"));
        QAccessibleInterface* report = accessible(shown.find<QWidget>(QStringLiteral("RTB")));
        QCOMPARE(report->text(QAccessible::Name), QStringLiteral("Report"));
        // As with the result fields, the role alone does not say that the text cannot be changed;
        // the read-only state does.
        QCOMPARE(report->role(), QAccessible::EditableText);
        QVERIFY(report->state().readOnly);
    }

    // Three dates with three different signs show that the picture's name follows the reading and
    // is not fixed.
    void signPicture_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("sign");
        QTest::newRow("Capricorn") << 12 << "January"
                                   << "Capricorn";
        QTest::newRow("Cancer") << 4 << "July"
                                << "Cancer";
        QTest::newRow("Pisces") << 15 << "March"
                                << "Pisces";
    }
    // The sign picture is a graphic named by the sign it shows.
    void signPicture() {
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(QString, sign);
        Reading reading;
        // The reading is filled before the window is built from it, in place of the one the other
        // tests get by default. The day is cast to the narrower type the call takes; the days in
        // the table fit it easily.
        FillReading(reading, "Ann", static_cast<std::int16_t>(day), month.toStdString(), 1980);
        ShownWindow shown(QStringLiteral("frmFinancialResult"), reading, 0.3);
        QAccessibleInterface* picture = accessible(shown.find<QWidget>(QStringLiteral("picSign")));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), sign);
    }
};

// With Qt Widgets in use, this defines a main that creates the QApplication the windows need and
// runs the test slots. The moc file included after it is needed because a class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"

/*
 * Turns Qt's accessibility events into lines of text that a test can compare. While a Recorder
 * lives, Qt passes each event to its static handler, which finds the object through current() and
 * lets record() drop it or add a line. A Focus event first goes through enterContainers(), which
 * compares the windows and panels around the new focus with those of the last one. The free
 * functions supply role, name and value for these lines. Handler and current() are shared by the
 * whole process, so a second Recorder would displace the first.
 */
#include "A11yRecorder.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaEnum>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>

namespace spoken {

namespace {

// Qt's update handler is a plain function without a context argument, so this pointer is its only
// way to the object. It is returned by reference so that the constructor and destructor can set
// it.
Recorder*& current() {
    static Recorder* recorder = nullptr;
    return recorder;
}

// Offscreen, no screen reader ever asks, so Qt tells nothing until it is told one listens; Qt's own
// accessibility tests switch it on the same way.
void setListening(bool on) {
    // Without an application object there is no platform integration, and the call does nothing.
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility* accessibility = platform->accessibility())
            accessibility->setActive(on);
    }
}

QString oneLine(QString text) {
    // The pair goes first so that it becomes one space; replaced singly, its two characters would
    // give two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // A text of 80 characters stays whole, while one of 81 becomes 80 plus the dots, 83 in all.
    if (text.size() > 80)
        text = text.left(80) + QStringLiteral("...");
    return text;
}

QString said(QAccessibleInterface* iface) {
    return roleWord(iface) + QStringLiteral(" '") + nameOf(iface) + QLatin1Char('\'');
}

QString withValue(QAccessibleInterface* iface) {
    const QString value = valueOf(iface);
    // An empty value drops the " = " too, so a button reads "push button 'OK'" and nothing more.
    return value.isEmpty() ? said(iface) : said(iface) + QStringLiteral(" = ") + value;
}

bool isContainer(QAccessibleInterface* iface) {
    const QAccessible::Role role = iface->role();
    return role == QAccessible::Window || role == QAccessible::Dialog || role == QAccessible::Grouping;
}

// The states a reader says of the object it is on, by name; the focus itself is told by Focus events,
// and the rest (focusable, offscreen, ...) change with every move.
struct StateName {
    const char* name;
    std::function<bool(const QAccessible::State&)> get;
};
// The one flag gives both the printed name and the member that is read. The members of State are
// bit-fields, to which C++ allows no pointer, hence a small function for each.
#define KESTRAV_STATE(flag)                                                                                  \
    {                                                                                                        \
#flag, [](const QAccessible::State& s) { return bool(s.flag); }                                      \
    }
// The order here is the order in which several changes appear in one StateChanged line, so moving
// an entry changes the recorded text.
const StateName kStates[] = {
    KESTRAV_STATE(checked),       KESTRAV_STATE(checkStateMixed), KESTRAV_STATE(pressed),
    KESTRAV_STATE(expanded),      KESTRAV_STATE(collapsed),       KESTRAV_STATE(selected),
    KESTRAV_STATE(disabled),      KESTRAV_STATE(readOnly),        KESTRAV_STATE(editable),
    KESTRAV_STATE(defaultButton), KESTRAV_STATE(modal),           KESTRAV_STATE(busy),
};
#undef KESTRAV_STATE

// The texts a reader reads when it comes into a dialog or panel: those that label nothing and are
// labelled by nothing, in the order of the tree. A panel inside is read when it is entered itself.
void looseTexts(QAccessibleInterface* container, QAccessibleInterface* at, QStringList& out) {
    // container stays the one that was entered, while at moves down the tree with each call.
    for (int i = 0; i < at->childCount(); ++i) {
        QAccessibleInterface* child = at->child(i);
        // Skipping a child skips everything below it as well, so texts inside a hidden part or an
        // inner panel are not collected here.
        if (!child || child->state().invisible || child->role() == QAccessible::Grouping)
            continue;
        if (child->role() == QAccessible::StaticText) {
            const QString text = child->text(QAccessible::Name);
            // Asks in both directions, so a caption tied to a field and a text that has a caption
            // of its own are both left out.
            const bool tied = !child->relations(QAccessible::Label | QAccessible::Labelled).isEmpty();
            // Empty parts are dropped, so double spaces don't add words: "Birth month" has two and
            // is passed over, "Born under Aries" has three and is kept.
            if (!tied && text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3 &&
                text != container->text(QAccessible::Name))
                out << QStringLiteral("Loose label '") + oneLine(text) + QLatin1Char('\'');
        }
        looseTexts(container, child, out);
    }
}

} // namespace

QString roleWord(QAccessibleInterface* iface) {
    switch (iface->role()) {
    case QAccessible::Window:
        return QStringLiteral("frame");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::Grouping:
        return QStringLiteral("panel");
    case QAccessible::PushButton:
        return QStringLiteral("push button");
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::ComboBox:
        return QStringLiteral("combo box");
    case QAccessible::EditableText:
        // The role is the same for both; only the state tells a field that can't be edited.
        return iface->state().readOnly ? QStringLiteral("read only text") : QStringLiteral("text");
    case QAccessible::StaticText:
        return QStringLiteral("label");
    case QAccessible::Graphic:
        return QStringLiteral("image");
    case QAccessible::Link:
        return QStringLiteral("link");
    case QAccessible::PageTabList:
        return QStringLiteral("page tab list");
    case QAccessible::PageTab:
        return QStringLiteral("page tab");
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::ListItem:
        return QStringLiteral("list item");
    case QAccessible::PopupMenu:
        return QStringLiteral("menu");
    case QAccessible::MenuItem:
        return QStringLiteral("menu item");
    default:
        // A role without a word here still shows up by its number, so it stands out in a test
        // instead of vanishing.
        return QStringLiteral("role %1").arg(int(iface->role()));
    }
}

QStringList labelsOf(QAccessibleInterface* iface) {
    QStringList labels;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
        bool ancestor = false;
        // Climbs from the parent to the root and stops at the first match. Objects are compared,
        // not interfaces. A panel that labels what it contains is thus left out, since
        // enterContainers() already tells it.
        for (QAccessibleInterface* up = iface->parent(); up && !ancestor; up = up->parent())
            ancestor = up->object() == label->object();
        if (!ancestor)
            labels << label->text(QAccessible::Name);
    }
    return labels;
}

QString nameOf(QAccessibleInterface* iface) {
    const QString name = iface->text(QAccessible::Name);
    if (!name.isEmpty())
        return name;
    // With several captions the first one reported wins; with none the name is empty and prints as
    // ''.
    const QStringList labels = labelsOf(iface);
    return labels.isEmpty() ? QString() : labels.first();
}

QString valueOf(QAccessibleInterface* iface) {
    // The state is used instead of the value text, so a check box always has a value to print.
    if (iface->role() == QAccessible::CheckBox)
        return iface->state().checked ? QStringLiteral("checked") : QStringLiteral("not checked");
    return oneLine(iface->text(QAccessible::Value));
}

Recorder::Recorder() {
    // Set before the handler is installed and listening begins, so the very first event already
    // finds its recorder. The destructor undoes the three steps in the opposite order.
    current() = this;
    QAccessible::installUpdateHandler(&Recorder::handle);
    setListening(true);
}

Recorder::~Recorder() {
    setListening(false);
    QAccessible::installUpdateHandler(nullptr);
    current() = nullptr;
}

QStringList Recorder::take() {
    QStringList lines;
    // The swap leaves lines_ empty for the next lot. around_ is kept, so a panel the focus is
    // still in is not entered again after a take().
    lines.swap(lines_);
    return lines;
}

void Recorder::handle(QAccessibleEvent* event) {
    if (current())
        current()->record(event);
}

void Recorder::record(QAccessibleEvent* event) {
    switch (event->type()) {
    // Returning here comes before accessibleInterface() is called, so no interface is asked for on
    // an object that is just being made or destroyed.
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::ObjectCreated:
    case QAccessible::ObjectDestroyed:
    case QAccessible::ObjectReorder:
    case QAccessible::LocationChanged:
    case QAccessible::ParentChanged:
    case QAccessible::TextCaretMoved:
    case QAccessible::TableModelChanged:
        return;
    default:
        break;
    }
    // What is not shown is not read (the list of a closed drop-down list moves with it). Besides the
    // focus, a reader speaks what changes in the object that has the focus, and in a window; what
    // changes elsewhere it leaves unsaid.
    auto* widget = qobject_cast<QWidget*>(event->object());
    if (widget && !widget->isVisible())
        return;
    // Focus events skip this test. A value changing in a field beside the focused one is dropped,
    // while a change told of the window itself is kept.
    if (event->type() != QAccessible::Focus && widget && widget != QApplication::focusWidget() &&
        !widget->isWindow())
        return;
    // The name of the enum value, such as "Focus" or "ValueChanged", becomes the first word of the
    // line.
    const QString kind =
        QString::fromLatin1(QMetaEnum::fromType<QAccessible::Event>().valueToKey(event->type()));
    QAccessibleInterface* iface = event->accessibleInterface();
    // Noted rather than dropped, so an event that a reader could make nothing of is visible to the
    // test.
    if (!iface) {
        lines_ << kind + QStringLiteral(" (nothing)");
        return;
    }

    switch (event->type()) {
    case QAccessible::Focus:
        // Must come before the focus line, so that the list reads from the outside in: window,
        // panel, then the object.
        enterContainers(iface);
        lines_ << kind + QLatin1Char(' ') + withValue(iface);
        break;
    case QAccessible::TextInserted:
        lines_ << kind + QLatin1Char(' ') + said(iface) + QStringLiteral(": ") +
                      oneLine(static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
        break;
    case QAccessible::TextRemoved:
        lines_ << kind + QLatin1Char(' ') + said(iface) + QStringLiteral(": ") +
                      oneLine(static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved());
        break;
    case QAccessible::TextUpdated: {
        auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        lines_ << kind + QLatin1Char(' ') + said(iface) + QStringLiteral(": ") +
                      oneLine(update->textRemoved()) + QStringLiteral(" -> ") +
                      oneLine(update->textInserted());
        break;
    }
    case QAccessible::TextSelectionChanged: {
        QString selected = QStringLiteral("(nothing)");
        // Only the first selection is read, and only when there is one; otherwise "(nothing)"
        // stays.
        if (QAccessibleTextInterface* text = iface->textInterface(); text && text->selectionCount() > 0) {
            int start = 0;
            int end = 0;
            text->selection(0, &start, &end);
            selected = oneLine(text->text(start, end));
        }
        lines_ << kind + QLatin1Char(' ') + said(iface) + QStringLiteral(": ") + selected;
        break;
    }
    case QAccessible::StateChanged: {
        // changed tells which flags flipped, not which way, so the new value comes from the
        // interface. Clearing a check box sets checked in changed but not in now, which gives "not
        // checked".
        const QAccessible::State changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        const QAccessible::State now = iface->state();
        QStringList states;
        for (const StateName& state : kStates) {
            if (state.get(changed))
                states << (state.get(now) ? QString() : QStringLiteral("not ")) + QLatin1String(state.name);
        }
        // When only flags outside the table changed, such as focused, no line is written.
        if (!states.isEmpty())
            lines_ << kind + QLatin1Char(' ') + said(iface) + QStringLiteral(": ") +
                          states.join(QStringLiteral(", "));
        break;
    }
    default:
        lines_ << kind + QLatin1Char(' ') + withValue(iface);
        break;
    }
}

void Recorder::enterContainers(QAccessibleInterface* focus) {
    QList<QAccessibleInterface*> containers;
    for (QAccessibleInterface* up = focus->parent(); up; up = up->parent()) {
        if (isContainer(up))
            containers.prepend(up);
    }
    // QPointer turns null when its object is deleted, so a new panel at the same address is not
    // taken for one already entered.
    QList<QPointer<QObject>> around;
    for (QAccessibleInterface* container : containers) {
        around << container->object();
        // Moving from panel A to panel B in one window tells only B. A then drops out of around_,
        // so going back tells it again.
        if (around_.contains(container->object()))
            continue;
        lines_ << QStringLiteral("Enter ") + said(container);
        // For a window only its name is told; the loose texts are read for dialogs and panels.
        if (container->role() != QAccessible::Window)
            looseTexts(container, container, lines_);
    }
    // Replaced only after the loop, which still needs the containers of the last focus to compare
    // with.
    around_ = around;
}

} // namespace spoken

#include "windows/Accessibility.h"

#include "windows/HeldKeys.h"
#include "windows/Look.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

// Qt tells a selection of our own from 6.5 on.
#define KESTRAV_LIST_SELECTION (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0))

namespace look {

namespace {

// A one-line box, told as Qt tells it but for two things. Qt reports an empty run of text attributes at
// every offset, and a screen reader that splits the line by those runs loses its last character: a box
// holding "Water" was heard as "Wate selected.". And a read-only box tells no selection: reached by Tab
// it highlights its text, and Qt tells that before it tells the focus, so the reader spoke the text
// once as newly selected and again with the box. Nothing in such a box is there to be replaced.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->echoMode() == QLineEdit::Normal ? box()->text() : QString();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (box()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || selectionCount() == 0)
            return;
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + box()->selectionLength();
    }
    int selectionCount() const override { return !box()->isReadOnly() && box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return QString();
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override {
        // The box draws its text from the left of its contents, scrolled so that the cursor shows; the
        // cursor's place gives the scroll.
        const QFontMetrics metrics(box()->font());
        const QString text = shown();
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursor.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(box()->cursorPosition()));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 0;
        const QRect local(x, cursor.top(), width, cursor.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // One run without attributes over the whole line.
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (box()->isReadOnly())
            return;
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    // What the box shows: a password box tells nothing of its text.
    QString shown() const { return box()->echoMode() == QLineEdit::Normal ? box()->text() : QString(); }
};

// A drop-down list, its list as its one child, with its current item as its value and as its text. A
// screen reader takes a list's value from its text or from a selection, and Qt gives neither: the lists
// were heard as "Birth month combo box." with no month. On Linux it is named only by the caption that
// labels it (Qt names it by its item there, which Orca 48 said between caption and value). A new item
// is told as text inserted and selected, which a screen reader speaks at once.
class ComboBoxAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface
#if KESTRAV_LIST_SELECTION
    ,
                           public QAccessibleSelectionInterface
#endif
{
public:
    explicit ComboBoxAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        QObject::connect(list, &QComboBox::currentTextChanged, list, [list](const QString& item) {
            QAccessibleTextInsertEvent told(list, 0, item);
            QAccessible::updateAccessibility(&told);
        });
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
#if KESTRAV_LIST_SELECTION
        if (t == QAccessible::SelectionInterface)
            return static_cast<QAccessibleSelectionInterface*>(this);
#endif
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface* focusChild() const override {
        return list()->view()->isVisible() ? child(0) : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return list()->currentText();
#if defined(Q_OS_LINUX)
        // Said there by the caption that labels the list, and its item by its value and text: a name
        // besides was heard between the two ("Birth month January combo box January.").
        if (t == QAccessible::Name)
            return QString();
#endif
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == showMenuAction() || actionName == pressAction()) {
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

    // QAccessibleTextInterface: the current item, shown whole and selected, with no cursor to move.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = selectionIndex == 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return QString();
        return list()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(list()->currentText().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
        return QString();
    }

#if KESTRAV_LIST_SELECTION
    // QAccessibleSelectionInterface: the current item, chosen in the list. A screen reader that takes
    // no inserted text from a list that cannot be typed in (Orca 48) speaks the new item from here.
    int selectedItemCount() const override { return currentItem() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedItems() const override {
        QAccessibleInterface* item = currentItem();
        return item ? QList<QAccessibleInterface*>{item} : QList<QAccessibleInterface*>{};
    }
    QAccessibleInterface* selectedItem(int selectionIndex) const override {
        return selectionIndex == 0 ? currentItem() : nullptr;
    }
    bool isSelected(QAccessibleInterface* childItem) const override {
        return childItem && childItem == currentItem();
    }
    bool select(QAccessibleInterface*) override { return false; }
    bool unselect(QAccessibleInterface*) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }
#endif

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

#if KESTRAV_LIST_SELECTION
    QAccessibleInterface* currentItem() const {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list()->view());
        QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
        if (!table || list()->currentIndex() < 0)
            return nullptr;
        return table->cellAt(list()->currentIndex(), list()->modelColumn());
    }
#endif
};

// The property that ties a caption to what it labels.
constexpr char kLabelFor[] = "kestravLabelFor";

// A caption tied to the text it names: told as Qt tells a label, and as the label for that text.
class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(QLabel* caption)
        : QAccessibleWidget(caption, QAccessible::StaticText),
          named_(caption->property(kLabelFor).value<QObject*>()) {}

    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return text;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled && named_) {
            if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(named_))
                relations.append({named, QAccessible::Labelled});
        }
        return relations;
    }

private:
    QPointer<QObject> named_;
};

QAccessibleInterface* captionInterface(QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(kLabelFor).value<QObject*>())
        return new CaptionAccessible(label);
    return nullptr;
}

QAccessibleInterface* lineEditInterface(QObject* object) {
    if (auto* box = qobject_cast<QLineEdit*>(object))
        return new LineEditAccessible(box);
    return nullptr;
}

QAccessibleInterface* comboBoxInterface(QObject* object) {
    // Lists the user picks from; a list with a typing box is told by Qt's own description.
    auto* list = qobject_cast<QComboBox*>(object);
    if (list && !list->isEditable())
        return new ComboBoxAccessible(list);
    return nullptr;
}

QAccessibleInterface* windowInterface(QObject* object) {
    // A top-level window of ours that is neither a main window nor a dialog (the birth details, the exit
    // screen): Qt tells it as a plain client area, and a screen reader said its name with no role.
    // Only a window built straight on QWidget: a label or a text box shown as a window is still told
    // as what it is.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow() && widget->windowType() == Qt::Window &&
        widget->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

using Make = QAccessibleInterface* (*)(QObject*);

// Each widget of ours with an interface of its own offers a maker; the first that takes the object
// describes it. Anything else falls through to Qt's own factories.
const Make kMakers[] = {
    &LinkLabel::accessibleInterface,
    &lineEditInterface,
    &comboBoxInterface,
    &captionInterface,
    &windowInterface,
};

QAccessibleInterface* ownInterface(const QString&, QObject* object) {
    for (Make make : kMakers) {
        if (QAccessibleInterface* iface = make(object))
            return iface;
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(ownInterface);
    keepHeldKeysInOrder();
}

void labelFor(QLabel* caption, QWidget* named) {
    caption->setProperty(kLabelFor, QVariant::fromValue(static_cast<QObject*>(named)));
    // Qt keeps the first interface it made for a widget; one made before the tie would not know it.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(caption);
    if (iface && !dynamic_cast<CaptionAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace look

/*
 * Turns the widget tree of a window into a flat list of records, builds a plain Qt copy from such
 * a list, and moves records through a QDataStream. Capture walks the tree depth first through
 * captureInto, which stores a parent before its children; Build depends on that order to find
 * parents by index in one forward pass. Per record, Build gets a widget from create or from the
 * main window's own menu bar, applies the shared properties, then calls fill for the content. A
 * new property has to be read in captureInto, applied on the building side and added to both
 * stream operators at the same place.
 */
#include "Replica.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>

namespace bench {

namespace {

// Checked from the most derived class upwards, so a subclass of ours counts as the Qt class it extends.
const char* const kKinds[] = {"QMainWindow", "QDialog",        "QMenuBar",  "QTabBar",     "QLabel",
                              "QLineEdit",   "QPlainTextEdit", "QTextEdit", "QPushButton", "QComboBox",
                              "QGroupBox",   "QFrame",         "QWidget"};

// The outer loop climbs the class chain and the inner one scans the names, so the nearest listed
// class wins whatever the order of kKinds. A QTextBrowser has no entry of its own and becomes
// "QTextEdit" one step up; a QLabel matches before its base QFrame is looked at.
QString kindOf(const QWidget* widget) {
    for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass()) {
        for (const char* kind : kKinds) {
            if (qstrcmp(meta->className(), kind) == 0)
                return QString::fromLatin1(kind);
        }
    }
    return QStringLiteral("QWidget");
}

// Only plain containers are entered; a combo box's or text box's own inner widgets come with it.
bool holdsChildren(const QString& kind) {
    // QMainWindow is left out because captureInto follows its menu widget and central widget by
    // itself.
    return kind == QLatin1String("QWidget") || kind == QLatin1String("QGroupBox") ||
           kind == QLatin1String("QFrame") || kind == QLatin1String("QDialog");
}

// Flattens each entry of the bar into strings: a tag, a title, then the items, with an empty
// string for a separator. A menu File with Open, a separator and Exit becomes {"menu", "File",
// "Open", "", "Exit"}; fill reads the same positions back.
QList<QStringList> menusOf(const QMenuBar* bar) {
    QList<QStringList> menus;
    for (const QAction* action : bar->actions()) {
        if (const QMenu* menu = action->menu()) {
            QStringList entry{QStringLiteral("menu"), menu->title()};
            for (const QAction* item : menu->actions())
                entry << (item->isSeparator() ? QString() : item->text());
            menus << entry;
        } else {
            menus << QStringList{QStringLiteral("command"), action->text()};
        }
    }
    return menus;
}

// Appends the record of this widget, then recurses with its index as the parent. For a main window
// with a menu bar and a central widget the records are 0 for the window (parent -1), 1 for the bar
// and 2 for the central widget (both parent 0), and the first child of the central widget is 3
// with parent 2.
void captureInto(Layout& layout, const QWidget* widget, int parent, bool central, const QWidget* focus) {
    WidgetRecord r;
    r.parent = parent;
    r.kind = kindOf(widget);
    r.name = widget->objectName();
    r.geometry = widget->geometry();
    r.minimumSize = widget->minimumSize();
    r.maximumSize = widget->maximumSize();
    // isHidden rather than !isVisible: children of a window that has not been shown yet are not
    // visible, but only those hidden in their own right should be hidden in the copy.
    r.hidden = widget->isHidden();
    r.central = central;
    r.ownFont = widget->testAttribute(Qt::WA_SetFont);
    r.font = widget->font();
    r.ownPalette = widget->testAttribute(Qt::WA_SetPalette);
    r.palette = widget->palette();
    r.autoFill = widget->autoFillBackground();
    r.translucent = widget->testAttribute(Qt::WA_TranslucentBackground);
    r.focusPolicy = widget->focusPolicy();
    r.hasFocus = widget == focus;
    if (widget->isWindow())
        r.text = widget->windowTitle();
    // Labels and text boxes derive from QFrame too, so this also fills the frame style that create
    // sets on them.
    if (const auto* frame = qobject_cast<const QFrame*>(widget))
        r.frameStyle = frame->frameStyle();

    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        r.text = label->text();
        r.textFormat = label->textFormat();
        r.alignment = static_cast<int>(label->alignment());
        r.wordWrap = label->wordWrap();
        r.pixmap = label->pixmap();
        // The text control is a private Qt class, so it can only be recognised by its class name
        // among the label's children. Build uses the result to choose the focus policy.
        for (const QObject* child : label->children()) {
            if (qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0)
                r.textControl = true;
        }
    } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        r.text = line->text();
        r.readOnly = line->isReadOnly();
        r.frame = line->hasFrame();
        r.maxLength = line->maxLength();
        r.current = line->cursorPosition();
    } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) {
        r.text = box->toPlainText();
        r.readOnly = box->isReadOnly();
        r.textFlags = box->textInteractionFlags();
        r.tabChangesFocus = box->tabChangesFocus();
        r.verticalPolicy = box->verticalScrollBarPolicy();
        r.horizontalPolicy = box->horizontalScrollBarPolicy();
        // The recursion does not enter a text box, so colours set on its scroll bar have to be
        // picked up here.
        r.scrollBarPalette = box->verticalScrollBar()->testAttribute(Qt::WA_SetPalette);
        r.scrollBarColours = box->verticalScrollBar()->palette();
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        r.text = button->text();
        r.autoDefault = button->autoDefault();
        // The shared field has the opposite sense here: true means flat for a button or group box,
        // but framed for a line edit.
        r.frame = button->isFlat();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            r.items << combo->itemText(i);
        r.current = combo->currentIndex();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        r.text = group->title();
        r.frame = group->isFlat();
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            r.items << tabs->tabText(i);
        r.current = tabs->currentIndex();
        r.expanding = tabs->expanding();
        r.drawBase = tabs->drawBase();
    } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
        r.menus = menusOf(bar);
    } else if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) {
        // HTML keeps the formatting of the text, which plain text would lose.
        r.text = edit->toHtml();
        r.readOnly = edit->isReadOnly();
    }

    // Taken before the append, so it is the position this record gets and the one its children
    // refer to.
    const int index = static_cast<int>(layout.size());
    layout << r;

    // menuWidget() only looks, whereas menuBar() would create a bar on a window that has none.
    // Other parts of a main window, such as tool bars or a status bar, are not recorded.
    if (const auto* main = qobject_cast<const QMainWindow*>(widget)) {
        if (const QWidget* bar = main->menuWidget())
            captureInto(layout, bar, index, false, focus);
        if (const QWidget* centre = main->centralWidget())
            captureInto(layout, centre, index, true, focus);
        return;
    }
    if (!holdsChildren(r.kind))
        return;
    // children() runs from the bottom of the stack to the top, so building in record order gives
    // overlapping siblings the same stacking. Child dialogs and popup menus are windows of their
    // own and are skipped.
    for (const QObject* child : widget->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w && !w->isWindow())
            captureInto(layout, w, index, false, focus);
    }
}

// Makes the widget for a record and sets the properties peculiar to its class; text and entries
// are left to fill. A kind without a branch here ends up as a plain QWidget.
QWidget* create(const WidgetRecord& r, QWidget* parent) {
    if (r.kind == QLatin1String("QLabel")) {
        auto* label = new QLabel(parent);
        label->setFrameStyle(r.frameStyle);
        label->setTextFormat(static_cast<Qt::TextFormat>(r.textFormat));
        label->setAlignment(static_cast<Qt::Alignment>(r.alignment));
        label->setWordWrap(r.wordWrap);
        return label;
    }
    if (r.kind == QLatin1String("QLineEdit")) {
        auto* line = new QLineEdit(parent);
        line->setReadOnly(r.readOnly);
        line->setFrame(r.frame);
        line->setMaxLength(r.maxLength);
        return line;
    }
    if (r.kind == QLatin1String("QPlainTextEdit")) {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(r.readOnly);
        // Has to follow setReadOnly, which resets the interaction flags to its own defaults.
        box->setTextInteractionFlags(static_cast<Qt::TextInteractionFlags>(r.textFlags));
        box->setTabChangesFocus(r.tabChangesFocus);
        box->setFrameStyle(r.frameStyle);
        box->setVerticalScrollBarPolicy(static_cast<Qt::ScrollBarPolicy>(r.verticalPolicy));
        box->setHorizontalScrollBarPolicy(static_cast<Qt::ScrollBarPolicy>(r.horizontalPolicy));
        if (r.scrollBarPalette)
            box->verticalScrollBar()->setPalette(r.scrollBarColours);
        return box;
    }
    if (r.kind == QLatin1String("QTextEdit")) {
        auto* edit = new QTextEdit(parent);
        edit->setReadOnly(r.readOnly);
        return edit;
    }
    if (r.kind == QLatin1String("QPushButton")) {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(r.autoDefault);
        button->setFlat(r.frame);
        return button;
    }
    if (r.kind == QLatin1String("QComboBox"))
        return new QComboBox(parent);
    if (r.kind == QLatin1String("QGroupBox")) {
        auto* group = new QGroupBox(parent);
        group->setFlat(r.frame);
        return group;
    }
    if (r.kind == QLatin1String("QTabBar")) {
        auto* tabs = new QTabBar(parent);
        tabs->setExpanding(r.expanding);
        tabs->setDrawBase(r.drawBase);
        return tabs;
    }
    if (r.kind == QLatin1String("QFrame")) {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(r.frameStyle);
        return frame;
    }
    if (r.kind == QLatin1String("QMainWindow"))
        return new QMainWindow(parent);
    if (r.kind == QLatin1String("QDialog"))
        return new QDialog(parent);
    return new QWidget(parent);
}

// Content goes in after the look, as a window's own code would do it at its cheapest.
void fill(const WidgetRecord& r, QWidget* widget) {
    // A label shows either a picture or a text, and setting one clears the other, so just one is
    // set.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (!r.pixmap.isNull())
            label->setPixmap(r.pixmap);
        else
            label->setText(r.text);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(r.text);
        // setText moves the cursor to the end, so the recorded position goes in afterwards.
        line->setCursorPosition(r.current);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        box->setPlainText(r.text);
    } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
        edit->setHtml(r.text);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(r.text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->addItems(r.items);
        // Must come after the entries: an index means nothing in an empty box, and adding the
        // first entry selects it. A recorded -1 thus brings back "nothing selected".
        combo->setCurrentIndex(r.current);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(r.text);
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (const QString& text : r.items)
            tabs->addTab(text);
        tabs->setCurrentIndex(r.current);
    } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        for (const QStringList& entry : r.menus) {
            if (entry.value(0) == QLatin1String("command")) {
                bar->addAction(entry.value(1));
                continue;
            }
            QMenu* menu = bar->addMenu(entry.value(1));
            // Items start at 2, behind the tag and the title.
            for (qsizetype i = 2; i < entry.size(); ++i) {
                if (entry.at(i).isEmpty())
                    menu->addSeparator();
                else
                    menu->addAction(entry.at(i));
            }
        }
    }
}

} // namespace

// focusWidget() gives the child that has the focus or would get it once the window is active, so
// this works on an inactive window too. If it is null, no record is marked.
Layout Capture(const QWidget* window) {
    Layout layout;
    captureInto(layout, window, -1, false, window->focusWidget());
    return layout;
}

// Widget i in made belongs to record i, so parent indexes can be used directly. An empty layout
// yields null.
QWidget* Build(const Layout& layout) {
    QList<QWidget*> made;
    made.reserve(layout.size());
    QWidget* focus = nullptr;
    for (const WidgetRecord& r : layout) {
        QWidget* parent = r.parent >= 0 ? made.at(r.parent) : nullptr;
        QWidget* widget = nullptr;
        // The main window creates and places its own bar here. A central widget starts without a
        // parent, because setCentralWidget adopts it.
        if (r.kind == QLatin1String("QMenuBar") && qobject_cast<QMainWindow*>(parent))
            widget = static_cast<QMainWindow*>(parent)->menuBar();
        else
            widget = create(r, r.central ? nullptr : parent);
        if (r.central)
            static_cast<QMainWindow*>(parent)->setCentralWidget(widget);
        made << widget;

        widget->setObjectName(r.name);
        // Qt gives a label that can take the focus a text document of its own when it is polished. A
        // label of the window that has none is copied without the focus: it paints the same, at the
        // same cost.
        const bool plainLabel = r.kind == QLatin1String("QLabel") && !r.textControl;
        widget->setFocusPolicy(plainLabel ? Qt::NoFocus : static_cast<Qt::FocusPolicy>(r.focusPolicy));
        if (r.translucent)
            widget->setAttribute(Qt::WA_TranslucentBackground);
        // Only fonts and palettes set on the widget itself are applied; the others reach it from
        // its parent, as in the real window.
        if (r.ownFont)
            widget->setFont(r.font);
        if (r.ownPalette)
            widget->setPalette(r.palette);
        widget->setAutoFillBackground(r.autoFill);
        if (r.minimumSize != QSize(0, 0))
            widget->setMinimumSize(r.minimumSize);
        if (r.maximumSize != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            widget->setMaximumSize(r.maximumSize);
        fill(r, widget);
        if (r.parent < 0) {
            widget->setWindowTitle(r.text);
            widget->resize(r.geometry.size());
            widget->move(r.geometry.topLeft());
        } else if (!r.central && r.kind != QLatin1String("QMenuBar")) {
            widget->setGeometry(r.geometry);
        }
        // A window counts as hidden until it is first shown, so the flag is ignored for the root;
        // showing that is up to the caller.
        if (r.hidden && r.parent >= 0)
            widget->hide();
        if (r.hasFocus)
            focus = widget;
    }
    // Left until every widget exists and has its focus policy. On a window not yet shown, Qt
    // remembers the choice and applies it on activation.
    if (focus)
        focus->setFocus();
    return made.value(0);
}

namespace {

// Our palettes hold plain colours only; writing them as colours keeps the file small to read.
void writePalette(QDataStream& out, const QPalette& palette) {
    // No count is written: the reader runs the same two loops, so both programs need a Qt with the
    // same number of colour roles.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            out << palette.color(static_cast<QPalette::ColorGroup>(group),
                                 static_cast<QPalette::ColorRole>(role));
    }
}

void readPalette(QDataStream& in, QPalette& palette) {
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            QColor colour;
            in >> colour;
            // This marks each role as explicitly set, so a palette read back takes no colours from
            // the parent.
            palette.setColor(static_cast<QPalette::ColorGroup>(group), static_cast<QPalette::ColorRole>(role),
                             colour);
        }
    }
}

} // namespace

// Only what the copy uses is written: fonts, colours and pictures that were set on the widget itself.
QDataStream& operator<<(QDataStream& out, const WidgetRecord& r) {
    // The flags go out ahead of the optional parts below, since the reader needs them to know
    // which parts follow.
    out << r.parent << r.kind << r.name << r.geometry << r.minimumSize << r.maximumSize << r.hidden
        << r.central << r.ownFont << r.ownPalette << r.autoFill << r.translucent << r.focusPolicy << r.text
        << r.items << r.current << r.alignment << r.textFormat << r.frameStyle << r.maxLength << r.textFlags
        << r.verticalPolicy << r.horizontalPolicy << r.wordWrap << r.frame << r.readOnly << r.tabChangesFocus
        << r.expanding << r.drawBase << r.autoDefault << r.hasFocus << r.textControl << r.scrollBarPalette
        << r.menus << !r.pixmap.isNull();
    if (r.ownFont)
        out << r.font;
    if (r.ownPalette)
        writePalette(out, r.palette);
    if (r.scrollBarPalette)
        writePalette(out, r.scrollBarColours);
    if (!r.pixmap.isNull())
        out << r.pixmap;
    return out;
}

// Must mirror the writer field by field, as the stream carries no names. Parts that were not
// written keep the value r already had. Input that ends early shows only in the stream's status,
// which the caller has to check before using the records.
QDataStream& operator>>(QDataStream& in, WidgetRecord& r) {
    bool picture = false;
    in >> r.parent >> r.kind >> r.name >> r.geometry >> r.minimumSize >> r.maximumSize >> r.hidden >>
        r.central >> r.ownFont >> r.ownPalette >> r.autoFill >> r.translucent >> r.focusPolicy >> r.text >>
        r.items >> r.current >> r.alignment >> r.textFormat >> r.frameStyle >> r.maxLength >> r.textFlags >>
        r.verticalPolicy >> r.horizontalPolicy >> r.wordWrap >> r.frame >> r.readOnly >> r.tabChangesFocus >>
        r.expanding >> r.drawBase >> r.autoDefault >> r.hasFocus >> r.textControl >> r.scrollBarPalette >>
        r.menus >> picture;
    if (r.ownFont)
        in >> r.font;
    if (r.ownPalette)
        readPalette(in, r.palette);
    if (r.scrollBarPalette)
        readPalette(in, r.scrollBarColours);
    if (picture)
        in >> r.pixmap;
    return in;
}

} // namespace bench

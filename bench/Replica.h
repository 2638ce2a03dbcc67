// A bare copy of a window for a fair floor: the same standard Qt widgets with the same texts, fonts,
// colours, geometry and stacking, read off a real window of the program and built again with plain Qt
// calls only. The copy is taken from the real window in the same run, so it cannot drift from it, and
// building it runs none of the program's code: no look helpers, no Reading, no signals, no moves.
#pragma once

#include <QDataStream>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace bench {

struct WidgetRecord {
    qint32 parent = -1; // index of the parent record; -1 for the window itself
    QString kind;       // the nearest standard Qt class: "QLabel", "QComboBox", ...
    QString name;
    QRect geometry;
    QSize minimumSize;
    QSize maximumSize;
    bool hidden = false;
    bool central = false; // the central widget of a QMainWindow
    bool ownFont = false; // the font was set on this widget, not inherited
    QFont font;
    bool ownPalette = false;
    QPalette palette;
    bool autoFill = false;
    bool translucent = false;
    qint32 focusPolicy = 0;
    QString text;        // label, button, line edit, text box, group box title, window title
    QStringList items;   // combo box entries, tab texts
    qint32 current = -1; // combo box or tab bar selection; line edit cursor position
    qint32 alignment = 0;
    qint32 textFormat = 0;
    qint32 frameStyle = 0;
    qint32 maxLength = 0;
    qint32 textFlags = 0; // text interaction flags
    qint32 verticalPolicy = 0;
    qint32 horizontalPolicy = 0;
    bool wordWrap = false;
    bool frame = false; // line edit frame; flat group box or button
    bool readOnly = false;
    bool tabChangesFocus = false;
    bool expanding = false; // tab bar
    bool drawBase = false;  // tab bar
    bool autoDefault = false;
    bool hasFocus = false;
    bool textControl = false; // a label drawn through a text document of its own (Qt decides when)
    QPixmap pixmap;
    bool scrollBarPalette = false; // a text box's vertical scroll bar has colours of its own
    QPalette scrollBarColours;
    QList<QStringList> menus; // menu bar: {"menu", title, item, "" for a separator, ...} or {"command", text}
};

using Layout = QList<WidgetRecord>;

// Reads the widget tree of a built window (shown or not).
Layout Capture(const QWidget* window);
// Builds the bare copy, not shown. The caller owns the window.
QWidget* Build(const Layout& layout);

QDataStream& operator<<(QDataStream& out, const WidgetRecord& record);
QDataStream& operator>>(QDataStream& in, WidgetRecord& record);

} // namespace bench

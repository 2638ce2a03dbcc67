// The shared look of every window: twips, colours, fonts and link labels.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QRect>

class QAccessibleInterface;
class QWidget;

namespace look {

// Layouts are given in twips; 15 twips make one logical pixel.
constexpr int px(int twips) {
    return twips / 15;
}
inline QRect rect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline const QColor kBlack{0, 0, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kCyan{0, 255, 255};
inline const QColor kOrange{255, 128, 0};
inline const QColor kPink{255, 128, 255};
inline const QColor kLavender{128, 128, 255};
inline const QColor kTeal{0, 128, 128};

// The program icon in all its sizes, for title bars and icon pictures.
QIcon programIcon();

// Verdana where installed, else a sans-serif fallback of the same metrics class.
QFont verdana(double points, bool bold = false, bool underline = false);
// The old dialog face; falls back to the system sans-serif.
QFont msSansSerif(double points, bool bold = false);

// Puts the program's style in place once, before any window is shown: the platform's own style, with
// two changes. Qt's styles keep pictures of buttons, lists and scroll bars in QPixmapCache under keys
// that include the identity of the palette they were drawn with. Each of our windows builds palettes
// of its own, so each window made keys never used again, and Qt keeps every key it ever drops from the
// cache: memory grew with every window shown. Drawing with one palette object per distinct set of
// colours makes the keys repeat from window to window.
// And Windows' own style takes a control's colours from the desktop theme unless the palette says the
// program chose them, which a colour a box inherits from its window does not: every colour that is not
// the platform's own is drawn as the program's.
void useSteadyStyle();

// A plain-text label with its name, font and accessible name set.
QLabel* makeLabel(const QString& name, const QString& text, const QFont& font, QWidget* parent);

// Black background for a window or frame (child widgets inherit it).
void paintBlack(QWidget* widget);
void setTextColor(QWidget* widget, const QColor& color);
// The platform's usual colours for an input control that sits on a black window (white box, dark text).
void useStandardColours(QWidget* widget);

// A label that acts as a link: orange, bold, underlined, centred, pointing hand, acts on one click.
// Reached by Tab, followed with Enter or Space; while it has the focus a frame in its own colour runs
// round its edge.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& objectName, QWidget* parent, bool blackBackground);

    // How a screen reader sees a link label: role link, its name, a press action.
    static QAccessibleInterface* accessibleInterface(QObject* object);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A picture box's picture of the given size in logical pixels, drawn for the box's screen: on a
// scaled screen it comes from the "@2x" file beside the given one (or from the icon's larger size),
// never from a blown-up 1x picture.
QPixmap pictureFor(const QWidget* box, const QString& file, const QSize& size);
QPixmap pictureFor(const QWidget* box, const QIcon& icon, const QSize& size);

} // namespace look

// Walking a window's Tab chain as a keyboard user does, and looking at the focus mark of link labels.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

namespace focus {

// The share of the widget's outermost pixels that are of the given colour, as the window shows them:
// pixels covered by another widget are left out.
inline double edgeShare(QWidget* window, QWidget* widget, const QColor& colour) {
    const QImage shot = window->grab().toImage();
    const QRect r(widget->mapTo(window, QPoint(0, 0)), widget->size());
    int edge = 0;
    int matching = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (x != r.left() && x != r.right() && y != r.top() && y != r.bottom())
                continue;
            if (window->childAt(x, y) != widget)
                continue;
            ++edge;
            matching += shot.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        }
    }
    return edge ? double(matching) / edge : 0.0;
}

// Presses Tab from the widget that has the focus until the focus comes back to it (or `limit` presses),
// and returns the names of the widgets it passed, the first one again at the end. `atEach` runs on every
// focused widget before Tab is pressed.
inline QStringList tabCycle(int limit, const std::function<void(QWidget*)>& atEach = {}) {
    QStringList names;
    QWidget* first = QApplication::focusWidget();
    if (!first)
        return names;
    names << first->objectName();
    for (int i = 0; i < limit; ++i) {
        QWidget* now = QApplication::focusWidget();
        if (!now)
            break;
        if (atEach)
            atEach(now);
        QTest::keyClick(now, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        names << (next ? next->objectName() : QStringLiteral("(none)"));
        if (next == first)
            break;
    }
    return names;
}

struct Walk {
    QStringList cycle;  // as tabCycle gives it
    QStringList marked; // the widgets whose whole visible edge showed the mark colour while focused
};

// Walks the Tab cycle, noting which focused widgets show a frame of `mark` round their edge and pressing
// `keys` on every label passed (a link label follows them).
inline Walk walkTabs(QWidget* window, int limit, const QColor& mark, const QList<Qt::Key>& keys) {
    Walk walk;
    walk.cycle = tabCycle(limit, [&](QWidget* w) {
        if (edgeShare(window, w, mark) == 1.0)
            walk.marked << w->objectName();
        if (qobject_cast<QLabel*>(w)) {
            for (Qt::Key key : keys)
                QTest::keyClick(w, key);
        }
    });
    return walk;
}

} // namespace focus

// Walking a window's Tab cycle as a keyboard user does: every stop in order, the way back with
// Shift+Tab, how each stop shows that it has the focus, and links followed from the keyboard.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QWidget>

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

struct Walk {
    QStringList forward;  // from the first focus on, one Tab each, until the first comes back
    QStringList backward; // the same from there with Shift+Tab
    QStringList framed;   // stops framed all round in the mark colour while focused, and no longer after
    QStringList unmarked; // stops that looked the same with and without the focus
};

namespace detail {

// What a stop looks like while it has the focus, taken when a key press brought the focus there.
struct Look {
    QImage image;
    bool framed = false;
    bool checked = false; // text boxes show the focus by a blinking caret, default buttons are marked anyway
};

inline QString nameOf(QWidget* widget) {
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

inline Look focusedLook(QWidget* window, QWidget* stop, const QColor& mark) {
    const bool caret = stop->inherits("QLineEdit") || stop->inherits("QAbstractScrollArea");
    return {stop->grab().toImage(), edgeShare(window, stop, mark) == 1.0,
            !caret && !stop->property("default").toBool()};
}

// The stop has just lost the focus: does it look otherwise than with it?
inline void compare(QWidget* window, QWidget* stop, const Look& focused, const QColor& mark, Walk& walk) {
    if (focused.framed && edgeShare(window, stop, mark) < 0.5)
        walk.framed << stop->objectName();
    if (focused.checked && stop->grab().toImage() == focused.image)
        walk.unmarked << stop->objectName();
}

// Presses Tab (with `modifiers`) from the focused widget until the focus comes back to where it started,
// at most `limit` times; `atEach(stop, next)` runs after each press.
template <typename AtEach> QStringList go(Qt::KeyboardModifiers modifiers, int limit, AtEach atEach) {
    QWidget* first = QApplication::focusWidget();
    QStringList names{nameOf(first)};
    QWidget* now = first;
    for (int i = 0; now && i < limit; ++i) {
        QTest::keyClick(now, Qt::Key_Tab, modifiers);
        QWidget* next = QApplication::focusWidget();
        names << nameOf(next);
        atEach(now, next);
        if (next == first)
            break;
        now = next;
    }
    return names;
}

} // namespace detail

// Walks the Tab cycle from the widget that has the focus, forward until the focus comes back to it (or
// `limit` presses), then backward with Shift+Tab. Going forward it presses `linkKeys` on every label
// it passes (a link label follows them), and notes each stop's look with the focus, taken once a key
// press has brought the focus there, against its look right after the focus left it: whether it changed
// at all, and whether the stop was framed in `mark` all round.
inline Walk walkTabs(QWidget* window, int limit, const QColor& mark, const QList<Qt::Key>& linkKeys) {
    Walk walk;
    QWidget* first = QApplication::focusWidget();
    if (!first)
        return walk;
    const auto follow = [&](QWidget* stop) {
        if (qobject_cast<QLabel*>(stop)) {
            for (Qt::Key key : linkKeys)
                QTest::keyClick(stop, key);
        }
    };
    // The first stop came by the window's activation, not by a key; its look is taken when the cycle
    // comes back to it, against the look it had once Tab had left it.
    follow(first);
    QImage firstLeft;
    double firstEdgeLeft = 0.0;
    detail::Look look;
    walk.forward = detail::go(Qt::NoModifier, limit, [&](QWidget* stop, QWidget* next) {
        if (stop == first) {
            firstLeft = first->grab().toImage();
            firstEdgeLeft = edgeShare(window, first, mark);
        } else {
            detail::compare(window, stop, look, mark, walk);
        }
        if (!next)
            return;
        if (next == first) {
            const detail::Look back = detail::focusedLook(window, first, mark);
            if (back.framed && firstEdgeLeft < 0.5)
                walk.framed.prepend(first->objectName());
            if (back.checked && back.image == firstLeft)
                walk.unmarked.prepend(first->objectName());
            return;
        }
        look = detail::focusedLook(window, next, mark);
        follow(next);
    });
    if (QApplication::focusWidget() == first)
        walk.backward = detail::go(Qt::ShiftModifier, limit, [](QWidget*, QWidget*) {});
    return walk;
}

} // namespace focus

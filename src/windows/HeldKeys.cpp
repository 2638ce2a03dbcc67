#include "windows/HeldKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace look {

namespace {

class HeldKeyOrder final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Every key the keyboard presses is offered as a shortcut first, before anything holds it.
            if (event->spontaneous() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
                altPressed_ = ++moment_;
            break;
        case QEvent::Show:
            if (qobject_cast<QMenu*>(watched))
                menuShown_ = ++moment_;
            break;
        case QEvent::KeyPress:
            // A held key comes back posted, not from the keyboard.
            if (!event->spontaneous() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt &&
                qobject_cast<QMenu*>(QApplication::activePopupWidget()) && menuShown_ > altPressed_)
                return true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    quint64 moment_ = 0;
    quint64 altPressed_ = 0;
    quint64 menuShown_ = 0;
};

} // namespace

void keepHeldKeysInOrder() {
    qApp->installEventFilter(new HeldKeyOrder(qApp));
}

} // namespace look

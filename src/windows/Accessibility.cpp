#include "windows/Accessibility.h"

#include "windows/Look.h"

#include <QAccessible>

namespace look {

namespace {
using Make = QAccessibleInterface* (*)(QObject*);

// Each widget of ours with an interface of its own offers a maker beside it; the first that takes the
// object describes it. Anything else falls through to Qt's own factories.
const Make kMakers[] = {
    &LinkLabel::accessibleInterface,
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
}

} // namespace look

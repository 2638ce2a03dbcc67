// What a screen reader is told about our own widgets, put in place once at start-up.
#pragma once

namespace look {

// Hands Qt the accessible interfaces of our own (link labels, ...) for the widgets that need more than
// Qt's stock description. Safe to call more than once.
void installAccessibility();

} // namespace look

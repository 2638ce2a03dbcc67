// Keys that a screen reader answered late keep the order they were pressed in, as far as a menu sees them.
#pragma once

namespace look {

// Qt's Linux accessibility bridge holds each key press until the screen reader has answered for it, but
// matches shortcuts before that hold. On a busy machine the Alt of Alt+H then comes after the menu that
// its own chord opened, and a menu closes on Alt: the user hears the menu open and close at once. This
// drops such a late Alt while that menu is up; an Alt pressed once the menu is open still closes it.
// Installed on the application by installAccessibility().
void keepHeldKeysInOrder();

} // namespace look

// What a screen reader is told about our own widgets, put in place once at start-up.
#pragma once

class QLabel;
class QWidget;

namespace look {

// Hands Qt the accessible interfaces of our own (link labels, ...) for the widgets that need more than
// Qt's stock description. Safe to call more than once.
void installAccessibility();

// Tells `caption` to a screen reader as the label for `named`, one way only. A reader that meets a
// panel reads the texts in it that label nothing and are labelled by nothing; a caption tied so is left
// out, while `named` is still read, by its own accessible name (which should then hold the caption).
// A buddy would tie both ways, and neither would be read.
void labelFor(QLabel* caption, QWidget* named);

} // namespace look

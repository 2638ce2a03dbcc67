// Marks a text of the pure tables for the translators without tying these layers to Qt.
#pragma once

// Expands to the text itself; lupdate reads it as QT_TRANSLATE_NOOP (its -tr-function-alias), and the
// Qt side translates the text where it is shown, in the same context. Comments for the translators go on
// the line before, as "//:".
#define KESTRAV_TEXT(context, text) text

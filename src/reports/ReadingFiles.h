// Saving a reading's four inputs to a ".zod" file and reading them back.
#pragma once

#include <QString>
#include <array>
#include <optional>

class Desktop;
class QWidget;
struct Reading;

// Unscrambled name, month name, day and year as read from a reading file; empty where missing.
using StoredInput = std::array<QString, 4>;

// Asks for a file name and writes the reading file; tells the user when writing fails.
void SaveReading(const Reading& reading, Desktop& desktop, QWidget* parent);

// Asks for a reading file and reads it. Nothing when the user cancels or the name is refused
// (the refusal has been shown).
std::optional<StoredInput> OpenReading(Desktop& desktop, QWidget* parent);

// The same checks and reading for a path that is already known (a file handed to the program).
std::optional<StoredInput> OpenReadingPath(const QString& path, Desktop& desktop, QWidget* parent);

// How a document is laid on a printer's pages: what the Desktop seam prints with.
#pragma once

class QPrinter;
class QTextDocument;

// Prints the whole document on `printer`, upright (portrait) on the paper the printer is set to, with
// margins of 10 mm all round (Qt's text layout keeps 2 cm more inside them). False when the printer
// fails or gives up.
bool PrintOnPrinter(QPrinter& printer, const QTextDocument& document);

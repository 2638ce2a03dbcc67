#include "shell/PagePrinting.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

bool PrintOnPrinter(QPrinter& printer, const QTextDocument& document) {
    // The report is a column of text: upright, whatever way the printer was last turned. The paper stays
    // the printer's own (Letter in one country, A4 in the next). Margins of our own, wider than any
    // printer's unprintable edge, give the same page on every printer.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    document.print(&printer);
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

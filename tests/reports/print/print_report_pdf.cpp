// Prints the whole report of a reading into a PDF file through the program's own page set-up, as the
// Print button lays it on a printer's pages.
#include "core/Reading.h"
#include "core/Signs.h"
#include "shell/PagePrinting.h"
#include "shell/QtDesktop.h"
#include "windows/frmSave.h"

#include <QApplication>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <pdf>\n", argv[0]);
        return 2;
    }
    Reading reading;
    FillReading(reading, "Mara Quill", 12, "January", 1975);
    QtDesktop desktop;
    frmSave window(reading, desktop);
    const QTextDocument& document = *window.findChild<QTextEdit*>(QStringLiteral("RTB"))->document();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!PrintOnPrinter(printer, document)) {
        std::fprintf(stderr, "printing into %s failed\n", argv[1]);
        return 1;
    }
    return 0;
}

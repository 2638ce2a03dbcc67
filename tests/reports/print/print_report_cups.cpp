// Prints a full report on the default printer exactly as the Print button does, and writes the same
// document with the same page layout to a local PDF, so the caller can compare the two. It speaks the
// language the program would, from its environment.
#include "core/Reading.h"
#include "core/Signs.h"
#include "shell/Languages.h"
#include "shell/QtDesktop.h"
#include "windows/frmSave.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallSystemLanguage();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <local-pdf>\n", argv[0]);
        return 2;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        std::fprintf(stderr, "Qt sees no default printer\n");
        return 1;
    }
    std::printf("printer=%s\n", qPrintable(info.printerName()));

    Reading reading;
    FillReading(reading, "Mara Quill", 12, "January", 1975);
    QtDesktop desktop;
    frmSave window(reading, desktop);
    const QTextDocument& document = *window.findChild<QTextEdit*>(QStringLiteral("RTB"))->document();

    // The local copy: the printer's paper and resolution, upright, with the report's margins of 10 mm,
    // as the job sent to the printer should be.
    const QPrinter target(info, QPrinter::HighResolution);
    QPrinter local(QPrinter::HighResolution);
    local.setOutputFormat(QPrinter::PdfFormat);
    local.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    local.setPageLayout(target.pageLayout());
    local.setPageOrientation(QPageLayout::Portrait);
    local.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    local.setResolution(target.resolution());
    document.print(&local);

    if (!desktop.printDocument(document)) {
        std::fprintf(stderr, "printing on the default printer failed\n");
        return 1;
    }
    std::printf("printed\n");
    return 0;
}

// The page the report is printed on, as the program's printing path lays it on the printer: upright, on
// the printer's own paper, with the program's margins. Printed to a PDF file, with no print queue.
#include "shell/PagePrinting.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

class TestPagePrinting : public QObject {
    Q_OBJECT
private slots:
    void page_data() {
        QTest::addColumn<int>("paper");        // QPageSize::PageSizeId the printer is set to
        QTest::addColumn<bool>("landscape");   // the printer left turned sideways
        QTest::addColumn<double>("margin");    // the printer's own margins, in millimetres
        QTest::addColumn<int>("printedPaper"); // QPageSize::PageSizeId of the printed pages
        QTest::addColumn<QString>(
            "pageSize"); // each printed page, width x height in points: upright, taller than wide
        QTest::newRow("A4 printer") << int(QPageSize::A4) << false << 0.0 << int(QPageSize::A4)
                                    << "595 x 842";
        QTest::newRow("Letter printer")
            << int(QPageSize::Letter) << false << 0.0 << int(QPageSize::Letter) << "612 x 792";
        QTest::newRow("Legal printer")
            << int(QPageSize::Legal) << false << 0.0 << int(QPageSize::Legal) << "612 x 1008";
        QTest::newRow("A4 printer left in landscape")
            << int(QPageSize::A4) << true << 0.0 << int(QPageSize::A4) << "595 x 842";
        QTest::newRow("Letter printer left in landscape, wide margins")
            << int(QPageSize::Letter) << true << 25.0 << int(QPageSize::Letter) << "612 x 792";
        QTest::newRow("A5 printer, narrow margins")
            << int(QPageSize::A5) << false << 3.0 << int(QPageSize::A5) << "420 x 595";
    }
    // Whatever way the printer was set, the report comes out upright on the printer's paper with margins
    // of 10 mm all round.
    void page() {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(double, margin);
        QFETCH(int, printedPaper);
        QFETCH(QString, pageSize);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("report.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        QVERIFY(printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper))));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        QVERIFY(printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter));

        // Enough text for more than one page.
        QTextDocument document;
        QString text;
        for (int i = 1; i <= 120; ++i)
            text += QStringLiteral("Line %1 of the report.\n").arg(i);
        document.setPlainText(text);
        QVERIFY(PrintOnPrinter(printer, document));

        const QPageLayout layout = printer.pageLayout();
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(int(layout.pageSize().id()), printedPaper);
        const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
        QCOMPARE(qRound(margins.left() * 100), 1000);
        QCOMPARE(qRound(margins.top() * 100), 1000);
        QCOMPARE(qRound(margins.right() * 100), 1000);
        QCOMPARE(qRound(margins.bottom() * 100), 1000);

        // What reached the file: every page of the paper's size, upright.
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QString bytes = QString::fromLatin1(pdf.readAll());
        const QRegularExpression box(
            QStringLiteral("/MediaBox \\[\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s*\\]"));
        QStringList pages;
        for (const QRegularExpressionMatch& match : box.globalMatch(bytes)) {
            const double width = match.captured(3).toDouble() - match.captured(1).toDouble();
            const double height = match.captured(4).toDouble() - match.captured(2).toDouble();
            pages << QStringLiteral("%1 x %2").arg(qRound(width)).arg(qRound(height));
        }
        QVERIFY2(pages.size() >= 2, qPrintable(pages.join(QLatin1String("; "))));
        for (const QString& page : pages)
            QCOMPARE(page, pageSize);
    }
};

QTEST_MAIN(TestPagePrinting)
#include "test_page_printing.moc"

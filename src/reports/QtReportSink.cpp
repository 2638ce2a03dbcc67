#include "reports/QtReportSink.h"

#include <QColor>
#include <QFont>
#include <QString>

QtReportSink::QtReportSink(const QTextCursor& cursor) : cursor_(cursor) {}

void QtReportSink::setBold(bool bold) {
    format_.setFontWeight(bold ? QFont::Bold : QFont::Normal);
}

void QtReportSink::setColor(int r, int g, int b) {
    format_.setForeground(QColor(r, g, b));
}

void QtReportSink::insertText(const std::string& utf8) {
    // A CR LF pair is one line break; a document line break is one block separator.
    QString text = QString::fromStdString(utf8);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    cursor_.insertText(text, format_);
}

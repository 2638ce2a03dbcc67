// The report composer's sink over a Qt text cursor.
#pragma once

#include "reports/ReportComposer.h"

#include <QTextCharFormat>
#include <QTextCursor>

class QtReportSink : public RichTextSink {
public:
    // Writes at the cursor, which stays after the inserted text.
    explicit QtReportSink(const QTextCursor& cursor);

    void setBold(bool bold) override;
    void setColor(int r, int g, int b) override;
    void insertText(const std::string& utf8) override;

private:
    QTextCursor cursor_;
    // Only weight and colour: the text keeps the view's own font.
    QTextCharFormat format_;
};

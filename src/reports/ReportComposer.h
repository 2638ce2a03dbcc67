// Writes the report of a reading, section by section, onto a small rich-text sink.
#pragma once

#include <array>
#include <string>

class Translator;
struct Reading;

// What the composer needs of a rich-text view: emphasis, colour and insertion at the end.
class RichTextSink {
public:
    virtual ~RichTextSink() = default;
    virtual void setBold(bool bold) = 0;
    virtual void setColor(int r, int g, int b) = 0;
    // Inserts UTF-8 text with the current formatting; "\r\n" is one line break.
    virtual void insertText(const std::string& utf8) = 0;
};

// The 26 sections of the report: heading, value, credit line naming makerAddress, in the language of
// the translator (English by default). attributeNames is the table of twelve (slot 12 is never written).
void ComposeReport(RichTextSink& sink, const Reading& reading,
                   const std::array<std::string, 13>& attributeNames, const std::string& makerAddress);
void ComposeReport(RichTextSink& sink, const Reading& reading,
                   const std::array<std::string, 13>& attributeNames, const std::string& makerAddress,
                   const Translator& translator);

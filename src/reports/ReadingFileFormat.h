// The bytes of a reading file: four scrambled lines (name, month, day, year), each ended by CR LF.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "reports/AnsiCodePage.h"
#include "reports/TextScrambler.h"

// The most bytes a reader ever looks at in one file. A file the program writes is at most four lines of
// the longest text the scrambler accepts (about 128 KiB), so only a damaged or foreign file comes near
// this; it keeps a huge or endless file harmless.
constexpr std::size_t kReadingFileReadLimit = 8 * 1024 * 1024;

// The highest UTF-8 character the scrambler keeps whole: its lead byte, 0xF1, is the last at most
// 255 - shift.
constexpr char32_t kHighestKeptCharacter = 0x7FFFF;

// Why a reading cannot be written to a file whole.
enum class ReadingFileRefusal {
    None,
    // A character above kHighestKeptCharacter, or bytes that are not UTF-8 at all (told as U+FFFD).
    CharacterNotKept,
    // A line longer than the scrambler takes.
    TooLong,
};

struct EncodedReadingFile {
    std::string bytes; // the whole file; empty when refused
    ReadingFileRefusal refusal = ReadingFileRefusal::None;
    char32_t character = 0; // with CharacterNotKept: the first such character
};

// Each line, texts in UTF-8, goes in the code page byte for byte as earlier versions wrote it when the
// scrambler keeps every byte and the bytes would not read back as UTF-8; otherwise it goes as UTF-8,
// scrambled the same way. A text neither can keep whole is refused: nothing is written.
EncodedReadingFile EncodeReadingFile(const std::string& name, const std::string& month, int day, int year,
                                     const AnsiCodePage& codePage = SystemAnsiCodePage());

// Reads the first four lines of a file as its bytes come in, in pieces of any size. A line ends at
// CR LF, LF or a lone CR. Of each line it keeps no more than the scrambler accepts: a longer line reads
// as "", the rest of it is skipped and the next line is read as usual. A line whose unscrambled bytes
// are well-formed UTF-8 holding a character beyond ASCII is UTF-8; any other is in the code page.
class ReadingFileDecoder {
public:
    explicit ReadingFileDecoder(const AnsiCodePage& codePage = SystemAnsiCodePage()) : codePage_(&codePage) {}
    // Takes the next bytes. Bytes past kReadingFileReadLimit in all are ignored.
    void feed(std::string_view bytes);
    // False once four lines are complete or the limit is reached: reading can stop.
    bool wantsMore() const;
    // The unscrambled UTF-8 texts; a line the file ends in counts as complete, a missing one as "".
    std::array<std::string, 4> lines() const;

private:
    const AnsiCodePage* codePage_;
    std::array<std::string, 4> kept_;
    std::size_t line_ = 0;  // the line being read; 4 when all are complete
    std::size_t taken_ = 0; // bytes fed so far, up to the limit
    bool afterCr_ = false;  // the last line ended at CR: an LF next belongs to that line end
};

// The whole file at once: the same as feeding it in pieces.
std::array<std::string, 4> DecodeReadingFile(std::string_view bytes,
                                             const AnsiCodePage& codePage = SystemAnsiCodePage());

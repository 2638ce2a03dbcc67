// How the paths that take outside text grow with it: reading-file decoding, the scrambler and the
// referral address, each at 4,000, 16,000 and 32,000 characters of plain letters and of the input
// that is hardest for it. Prints one line per case:  text <path> <input> <characters> <µs per call>
// (medians of 7 timings of a batch of calls each). The time is the process's CPU time, which stays
// meaningful on a machine busy with other work.
// With --count, under callgrind (--collect-atstart=no --toggle-collect=bench_measured_call), each
// case makes one call after a warm-up and dumps its instruction count, labelled "<path> <input> <n>".
#include "reports/ReadingFileFormat.h"
#include "reports/TextScrambler.h"
#include "shell/Referral.h"

#include "BenchSupport.h"

#include <QCoreApplication>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(label)
#endif
#include <QUrl>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

bool counting = false;

// The one call callgrind counts; kept out of line so its name can switch collection on and off.
extern "C" [[gnu::noinline]] std::size_t bench_measured_call(const std::function<std::size_t()>* call) {
    return (*call)();
}

namespace {

std::string Repeated(const std::string& unit, std::size_t characters, std::size_t unitCharacters = 0) {
    if (unitCharacters == 0)
        unitCharacters = unit.size();
    std::string text;
    for (std::size_t n = 0; n < characters; n += unitCharacters)
        text += unit;
    return text;
}

// Microseconds per call: batches long enough to time, median of 7. When counting: one counted call.
double Time(const std::function<std::size_t()>& call) {
    if (counting) {
        std::size_t sink = call();
        sink += bench_measured_call(&call);
        return static_cast<double>(sink != 0);
    }
    std::size_t sink = 0;
    int batch = 1;
    for (;;) {
        const long long start = bench::ProcessCpuNanoseconds();
        for (int i = 0; i < batch; ++i)
            sink += call();
        if (bench::ProcessCpuNanoseconds() - start > 2000000 || batch >= 1 << 16)
            break;
        batch *= 2;
    }
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        const long long start = bench::ProcessCpuNanoseconds();
        for (int i = 0; i < batch; ++i)
            sink += call();
        times.push_back((bench::ProcessCpuNanoseconds() - start) / 1e3 / batch);
    }
    if (sink == 1)
        std::puts(""); // keeps the calls from being optimised away
    return bench::Median(times);
}

void Row(const char* path, const char* input, std::size_t characters, double us) {
    if (counting) {
        const std::string label = std::string(path) + " " + input + " " + std::to_string(characters);
        CALLGRIND_DUMP_STATS_AT(label.c_str());
        return;
    }
    std::printf("text %s %s %zu %.1f\n", path, input, characters, us);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    counting = argc > 1 && std::string(argv[1]) == "--count";
    for (const std::size_t n : {4000, 16000, 32000}) {
        // Letters; and the euro sign, three bytes of UTF-8 that become one Windows-1252 byte and back.
        const std::string letters = Repeated("abcdefghij", n);
        const std::string euros = Repeated("\xE2\x82\xAC", n, 1);
        Row("ScrambleText", "letters", n, Time([&] { return ScrambleText(letters).size(); }));
        Row("ScrambleText", "euro-signs", n, Time([&] { return ScrambleText(euros).size(); }));
        const std::string scrambled = ScrambleText(letters);
        Row("UnscrambleText", "letters", n, Time([&] { return UnscrambleText(scrambled).size(); }));

        // A reading file whose name line holds n bytes; and one of n line breaks (only four lines count).
        const std::string file = EncodeReadingFile(letters, "June", 5, 1990).bytes;
        const std::string breaks(n, '\r');
        Row("DecodeReadingFile", "long-name", n, Time([&] { return DecodeReadingFile(file)[0].size(); }));
        Row("DecodeReadingFile", "line-breaks", n, Time([&] { return DecodeReadingFile(breaks)[0].size(); }));

        // The refer-a-friend address with an n-character message; letters pass through, while every
        // character outside ASCII becomes escapes. Then the address as the desktop seam parses it.
        const QString message = QString::fromStdString(letters);
        const QString accents = QString(static_cast<qsizetype>(n), QChar(0x00E9));
        const QString name = QStringLiteral("Mara");
        const QString email = QStringLiteral("mara@example.org");
        const QString friendName = QStringLiteral("Ivo");
        const QString friendEmail = QStringLiteral("ivo@example.org");
        Row("BuildReferralAddress", "letters", n, Time([&] {
                return static_cast<std::size_t>(
                    BuildReferralAddress(name, email, message, friendName, friendEmail).size());
            }));
        Row("BuildReferralAddress", "accented", n, Time([&] {
                return static_cast<std::size_t>(
                    BuildReferralAddress(name, email, accents, friendName, friendEmail).size());
            }));
        const QString address = BuildReferralAddress(name, email, accents, friendName, friendEmail);
        Row("QUrl-of-the-address", "accented", n,
            Time([&] { return static_cast<std::size_t>(QUrl(address, QUrl::TolerantMode).query().size()); }));
    }
    return 0;
}

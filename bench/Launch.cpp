// Starts a program with the paint probe preloaded and prints how long it took from the launch to
// its first painted window, its peak resident memory by then, and the CPU time it used (user and
// system, which a busy machine does not inflate the way it does the wall clock):  <ms> <KiB> <CPU ms>
// Usage: bench_launch <probe.so> <program> [arguments...]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {
long long MonotonicNanoseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <probe.so> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    char outPath[] = "/tmp/kestrav-bench-XXXXXX";
    const int fd = mkstemp(outPath);
    if (fd < 0)
        return 2;
    close(fd);

    std::vector<std::string> env{std::string("LD_PRELOAD=") + argv[1],
                                 std::string("KESTRAV_BENCH_OUT=") + outPath};
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "KESTRAV_BENCH_OUT=", 18) != 0)
            env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t child = 0;
    const long long start = MonotonicNanoseconds();
    if (posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, envp.data()) != 0) {
        std::perror("posix_spawn");
        return 2;
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;

    long long painted = 0;
    long peakKb = 0;
    FILE* out = std::fopen(outPath, "r");
    const bool ok = out && std::fscanf(out, "%lld %ld", &painted, &peakKb) == 2;
    if (out)
        std::fclose(out);
    unlink(outPath);
    if (!ok) {
        std::fprintf(stderr, "%s ended without painting a window (status %d)\n", argv[2], status);
        return 1;
    }
    std::printf("%.3f %ld %.1f\n", (painted - start) / 1e6, peakKb, cpuMs);
    return 0;
}

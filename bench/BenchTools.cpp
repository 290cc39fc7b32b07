/*
 * Measures work in processor time as the kernel accounts for it, and runs the shell commands that
 * make fixtures or drive ffmpeg. FfmpegSeconds is Run inside Seconds, so the tool is charged by
 * the same clock as work done in this process. A command that fails ends in an exception, which
 * passes straight through the timing functions.
 */
#include "BenchTools.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>

namespace bench {

std::string DataFolder()
{
    for (const char* name : {"BENCH_DATA", "TMPDIR"}) {
        const char* value = std::getenv(name);
        // A variable set to the empty string counts as unset.
        if (value && *value)
            return value;
    }
    return "/tmp";
}

void Run(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("command failed: " + command);
}

namespace {

double UsageSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

double ProcessorSeconds()
{
    // RUSAGE_CHILDREN covers only children that have ended and been waited for; std::system waits,
    // so a command run inside Seconds is counted.
    return UsageSeconds(RUSAGE_SELF) + UsageSeconds(RUSAGE_CHILDREN);
}

} // namespace

double Seconds(const std::function<void()>& work)
{
    const double start = ProcessorSeconds();
    work();
    return ProcessorSeconds() - start;
}

double ThreadSeconds(const std::function<void()>& work)
{
    const double start = UsageSeconds(RUSAGE_THREAD);
    work();
    return UsageSeconds(RUSAGE_THREAD) - start;
}

void MakeFixture(const std::string& path, const std::string& command)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        return;
    std::printf("making %s\n", path.c_str());
    std::fflush(stdout);
    // test -s fails on a missing or empty result, so Run throws even if the command itself
    // reported success.
    Run(command + " && test -s '" + path + "'");
}

double FfmpegSeconds(const std::string& path, const std::string& arguments)
{
    const std::string command =
        "ffmpeg -nostdin -hide_banner -loglevel error -threads 1 -i '" + path + "' " + arguments + " -f null -";
    return Seconds([&] { Run(command); });
}

void Report(const std::string& what, double ours, double ffmpeg)
{
    std::printf("%-44s ours %8.3f s   ffmpeg %8.3f s (processor time)   speed vs ffmpeg %.2f\n", what.c_str(), ours,
                ffmpeg, ffmpeg / ours);
    std::fflush(stdout);
}

} // namespace bench

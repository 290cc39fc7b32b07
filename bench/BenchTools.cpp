#include "BenchTools.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>

namespace bench {

void Run(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("command failed: " + command);
}

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void MakeFixture(const std::string& path, const std::string& command)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        return;
    std::printf("making %s\n", path.c_str());
    std::fflush(stdout);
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
    std::printf("%-44s ours %8.3f s   ffmpeg %8.3f s   speed vs ffmpeg %.2f\n", what.c_str(), ours, ffmpeg,
                ffmpeg / ours);
    std::fflush(stdout);
}

} // namespace bench

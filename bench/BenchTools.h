#pragma once

// What the benchmarks share: running the ffmpeg tool, timing, fixtures kept
// between runs in the data folder.

#include <functional>
#include <string>

namespace bench {

/// Where the media fixtures are kept between runs: $BENCH_DATA, else the
/// temporary folder.
std::string DataFolder();
/// Runs a shell command; throws when it fails.
void Run(const std::string& command);
/// The processor seconds (user and system) of one call, its own threads' and
/// its child processes' together: on a busy machine the wall clock measures the
/// other users as well.
double Seconds(const std::function<void()>& work);
/// The processor seconds of the calling thread alone during one call: what a
/// window's own thread spends, without the loads it hands to workers.
double ThreadSeconds(const std::function<void()>& work);
/// Makes `path` with `command` (which writes it) unless it exists already.
void MakeFixture(const std::string& path, const std::string& command);
/// The seconds the ffmpeg tool takes to decode the file to nothing, with the
/// extra arguments (filters) before the output.
double FfmpegSeconds(const std::string& path, const std::string& arguments);
/// One row: what, our seconds, ffmpeg's seconds and the speed ratio (ffmpeg's
/// time over ours: above 1 is faster than ffmpeg).
void Report(const std::string& what, double ours, double ffmpeg);

} // namespace bench

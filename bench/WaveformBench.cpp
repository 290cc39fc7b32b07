// Waveform peaks of a one-hour 44.1 kHz stereo WAV and of the same sound as a
// 128 kb/s MP3, every level of the pyramid computed, against the ffmpeg tool
// decoding the same files, in the folder $BENCH_DATA.

#include "BenchTools.h"

#include <libtamberly/DefaultAmplitudeCalculator.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CMediaFileInfo.h>
#include <libpresentation/IAudioTrack.h>

#include <mfc/sync_objects.h>

#include <win32/path.h>

#include <boost/make_shared.hpp>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

double Peaks(const std::string& path)
{
    const std::wstring file = win32::FromLinuxPath(path);
    const auto info = libpresentation::media::GetMediaFileInfo(file);
    const auto track = boost::make_shared<const libpresentation::media::CAudioTrack>(
        file, 0, info.GetDuration(), 0, 0, info.GetChannels(), info.GetSampleRate());
    libtamberly::math::CDefaultAmplitudeCalculator calculator(
        *track, boost::shared_ptr<const libpresentation::media::IAudioStream>(track, &track->GetAudioStream()),
        nullptr);
    CEvent cancel;
    bool complete = false;
    const double seconds = bench::Seconds([&] { complete = calculator.Calculate(cancel); });
    if (!complete || calculator.GetLevel(0).size() != info.GetDuration())
        throw std::runtime_error("incomplete waveform of " + path);
    return seconds;
}

} // namespace

int main()
{
    try {
        const std::string folder = bench::DataFolder();
        const std::string wav = folder + "/hour-44100-stereo.wav";
        const std::string mp3 = folder + "/hour-44100-stereo-128k.mp3";
        // Two tones and some noise, so that the encoder has real work.
        bench::MakeFixture(wav, "ffmpeg -nostdin -hide_banner -loglevel error -f lavfi -i "
                                "'aevalsrc=0.4*sin(2*PI*440*t)+0.1*random(0)|0.3*sin(2*PI*660*t)+0.1*random(1):"
                                "s=44100:d=3600' -c:a pcm_s16le '" +
                                    wav + "'");
        bench::MakeFixture(mp3, "ffmpeg -nostdin -hide_banner -loglevel error -i '" + wav +
                                    "' -c:a libmp3lame -b:a 128k '" + mp3 + "'");
        for (const auto& [name, path] : {std::pair{"peaks, 1 h 44.1 kHz stereo WAV", wav},
                                         std::pair{"peaks, 1 h 44.1 kHz stereo MP3 128 kb/s", mp3}}) {
            // Once untimed, so that both read the file from the page cache.
            bench::FfmpegSeconds(path, "");
            const double ffmpeg = bench::FfmpegSeconds(path, "");
            const double ours = Peaks(path);
            bench::Report(name, ours, ffmpeg);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_waveform: %s\n", error.what());
        return 1;
    }
    return 0;
}

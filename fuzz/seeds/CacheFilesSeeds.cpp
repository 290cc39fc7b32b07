// Cache files as the caches write them: the waveform of an audio file, and a
// video's waveform with two thumbnails of different widths, or with none.

#include "CacheFiles.h"
#include "Seeds.h"

#include <libtamberly/AmplitudeCalculatorImpl.h>
#include <libtamberly/AudioTrackCache.h>
#include <libtamberly/VideoTrackCache.h>

#include <dvkutils/bitmap_helpers.h>

#include <mfc/gdi_object.h>

#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <boost/make_shared.hpp>

#include <cstdlib>
#include <iterator>
#include <stdexcept>

namespace seeds {

namespace {

// Returns the file's bytes unchanged. A file that cannot be opened gives an empty string, not an
// error.
std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Turns a cache's Windows path into one the standard streams can open, and throws if there is
// none.
std::string Linux(const std::wstring& path)
{
    std::string out;
    if (!win32::ToLinuxPath(path, out))
        throw std::runtime_error("no file system path");
    return out;
}

// A 24-bit picture with the same content on every run: byte i of the pixel buffer holds i * 7
// modulo 256, so byte 37 holds 259 - 256 = 3.
boost::shared_ptr<CBitmap> Picture(int width, int height)
{
    std::vector<unsigned char> pixels(GetDibImageSize(width, height, 24));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 7);
    auto picture = boost::make_shared<CBitmap>();
    CreateBitmapFromPixels(picture, pixels, width, height, 24);
    return picture;
}

// A waveform of `length` ms, saved by its calculator.
void SaveWaveform(const boost::shared_ptr<libtamberly::CMediaTrackCache>& cache, const std::wstring& media,
                  unsigned int length)
{
    libtamberly::math::CAmplitudeCalculatorImpl calculator(media, length, 8000, 1);
    // One peak for each millisecond, again a repeatable pattern that wraps at 256: peak 20 is 260
    // - 256 = 4.
    std::vector<unsigned char> peaks(length);
    for (unsigned int i = 0; i < length; ++i)
        peaks[i] = static_cast<unsigned char>(i * 13);
    calculator.AddPeaks(peaks, 0, true);
    if (!calculator.SaveToCache(cache))
        throw std::runtime_error("cannot save a waveform");
}

} // namespace

// Lets the real cache classes write their files in a scratch folder, then packs those files in the
// layout the fuzz target unpacks. A step that fails throws, so the seeding stops there.
void WriteCacheFilesSeeds(const std::filesystem::path& folder)
{
    const win32_testing::ScratchFolder scratch;
    std::filesystem::create_directories(scratch.LinuxPath() + "/registry");
    // Set before the first cache object is made, so that the settings the caches read come from
    // the scratch folder.
    setenv("WIN32_REGISTRY_DIR", (scratch.LinuxPath() + "/registry").c_str(), 1);
    // The media files must have their fixed time before a waveform is saved for them, because the
    // target makes its own with the same time.
    if (!cachefiles::MakeMedia(scratch.LinuxPath() + "/a.wav") ||
        !cachefiles::MakeMedia(scratch.LinuxPath() + "/v.mkv"))
        throw std::runtime_error("cannot write the media files");
    const std::wstring cacheFolder = scratch.Path(L"");

    const auto audio = boost::make_shared<libtamberly::CAudioTrackCache>(scratch.Path(L"a.wav"), cacheFolder);
    SaveWaveform(audio, scratch.Path(L"a.wav"), 40);
    // Empty strings still pack: the meta part becomes four zero bytes of length, and the blob adds
    // nothing.
    WriteFile(folder / "audio", cachefiles::Pack({Read(Linux(audio->GetFilePath())), "", ""}));

    const auto video = boost::make_shared<libtamberly::CVideoTrackCache>(scratch.Path(L"v.mkv"), cacheFolder);
    SaveWaveform(video, scratch.Path(L"v.mkv"), 24);
    const std::filesystem::path videoFolder = std::filesystem::path(Linux(video->GetFilePath())).parent_path();
    // Packed before any thumbnail is written, so this seed holds the waveform alone.
    WriteFile(folder / "video-bare", cachefiles::Pack({Read(Linux(video->GetFilePath())), "", ""}));
    video->Write(Picture(12, 9), 0.0);
    video->Write(Picture(7, 5), 1.6);
    // The results of the two writes are not looked at, so the index is counted instead: one entry
    // for each picture.
    if (video->GetIndex().size() != 2)
        throw std::runtime_error("cannot write thumbnails");
    WriteFile(folder / "video",
              cachefiles::Pack({Read(Linux(video->GetFilePath())), Read(videoFolder / "thumbnails.meta"),
                                Read(videoFolder / "thumbnails.blob")}));
}

} // namespace seeds

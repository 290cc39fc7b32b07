// The waveform and thumbnail cache files of a presentation's cache folder,
// planted as anybody may plant them: the waveform file read by a waveform
// calculator's load and drawn from, and a video's thumbnails indexed, each
// picture read back, and one more appended after them.

#include "CacheFiles.h"

#include <libtamberly/AmplitudeCalculatorImpl.h>
#include <libtamberly/AudioTrackCache.h>
#include <libtamberly/VideoTrackCache.h>

#include <dvkutils/bitmap_helpers.h>

#include <mfc/gdi_object.h>

#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using cachefiles::SFiles;

std::string Linux(const std::wstring& path)
{
    std::string out;
    if (!win32::ToLinuxPath(path, out))
        __builtin_trap();
    return out;
}

void Plant(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The peak count the waveform file states, as the media's length would be
// taken; no more than the file holds.
unsigned int StatedLength(const std::string& waveform)
{
    if (waveform.size() < 13)
        return 0;
    std::uint32_t count = 0;
    for (int i = 0; i < 4; ++i)
        count |= static_cast<std::uint32_t>(static_cast<unsigned char>(waveform[9 + i])) << (8 * i);
    return static_cast<unsigned int>(std::min<std::size_t>(count, waveform.size()));
}

void ReadWaveform(const std::wstring& media, const std::wstring& folder, const SFiles& files)
{
    const auto cache = boost::make_shared<libtamberly::CAudioTrackCache>(media, folder);
    Plant(Linux(cache->GetFilePath()), files.waveform);
    libtamberly::math::CAmplitudeCalculatorImpl calculator(media, StatedLength(files.waveform), 8000, 1);
    if (!calculator.LoadFromCache(cache))
        return;
    std::vector<unsigned char> peaks;
    calculator.GetPeaks(peaks, 1, 0, std::min(calculator.GetLength(), 64u));
    calculator.GetPeaks(peaks, 1000, 0, 8);
}

void ReadThumbnails(const std::wstring& media, const std::wstring& folder, const SFiles& files)
{
    {
        const libtamberly::CVideoTrackCache planting(media, folder);
        const std::string waveform = Linux(planting.GetFilePath());
        const std::filesystem::path videoFolder = std::filesystem::path(waveform).parent_path();
        Plant(waveform, files.waveform);
        Plant((videoFolder / "thumbnails.meta").string(), files.meta);
        Plant((videoFolder / "thumbnails.blob").string(), files.blob);
    }
    libtamberly::CVideoTrackCache cache(media, folder);
    cache.LoadIndex();
    const auto index = cache.GetIndex();
    for (std::size_t i = 0; i < std::min<std::size_t>(index.size(), 8); ++i) {
        const auto picture = boost::make_shared<CBitmap>();
        cache.GetThumbnail(picture, index[i].timeMs / 1000.0, 0.001);
    }
    const auto appended = boost::make_shared<CBitmap>();
    CreateBitmapFromPixels(appended, std::vector<unsigned char>(GetDibImageSize(8, 6, 24), 90), 8, 6, 24);
    cache.Write(appended, 4000000.0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const win32_testing::ScratchFolder* scratch = [] {
        const auto* made = new win32_testing::ScratchFolder();
        // The settings behind the cache size limit come from a registry of this run's own.
        std::filesystem::create_directories(made->LinuxPath() + "/registry");
        setenv("WIN32_REGISTRY_DIR", (made->LinuxPath() + "/registry").c_str(), 1);
        if (!cachefiles::MakeMedia(made->LinuxPath() + "/a.wav") ||
            !cachefiles::MakeMedia(made->LinuxPath() + "/v.mkv"))
            __builtin_trap();
        return made;
    }();
    const SFiles files = cachefiles::Unpack(data, size);
    const std::string folder = scratch->LinuxPath() + "/cache";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ReadWaveform(scratch->Path(L"a.wav"), win32::FromLinuxPath(folder), files);
    ReadThumbnails(scratch->Path(L"v.mkv"), win32::FromLinuxPath(folder), files);
    return 0;
}

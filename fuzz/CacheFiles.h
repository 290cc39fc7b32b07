#pragma once

// The input of the cache files target, shared with its seed writer: the
// waveform file, "thumbnails.meta" and "thumbnails.blob" of one media file in
// one, the first two each after its length (4 bytes, little-endian), the blob
// taking the rest. The media files the caches belong to carry one fixed
// modification time, so a waveform header written for them stays valid.

#include <fcntl.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <string>

namespace cachefiles {

constexpr std::time_t kMediaTime = 1700000000;

struct SFiles {
    std::string waveform;
    std::string meta;
    std::string blob;
};

inline void PutLength(std::string& out, std::size_t length)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
}

inline std::string Pack(const SFiles& files)
{
    std::string out;
    PutLength(out, files.waveform.size());
    out += files.waveform;
    PutLength(out, files.meta.size());
    out += files.meta;
    return out + files.blob;
}

inline SFiles Unpack(const std::uint8_t* data, std::size_t size)
{
    const std::string all(reinterpret_cast<const char*>(data), size);
    SFiles files;
    std::size_t at = 0;
    const auto take = [&]() {
        std::size_t length = 0;
        for (int i = 0; i < 4 && at < all.size(); ++i, ++at)
            length |= static_cast<std::size_t>(static_cast<unsigned char>(all[at])) << (8 * i);
        const std::string part = all.substr(at, length);
        at += part.size();
        return part;
    };
    files.waveform = take();
    files.meta = take();
    files.blob = all.substr(at);
    return files;
}

/// Writes a media file of the fixed modification time; false when it cannot.
inline bool MakeMedia(const std::string& linuxPath)
{
    std::ofstream(linuxPath, std::ios::binary | std::ios::trunc) << "media";
    const timespec times[2] = {{kMediaTime, 0}, {kMediaTime, 0}};
    return utimensat(AT_FDCWD, linuxPath.c_str(), times, 0) == 0;
}

} // namespace cachefiles

/*
 * Finds a WAV file's data chunk by stepping from one chunk header to the next through the first
 * 256 bytes, starting at 12, past the RIFF header and WAVE tag.
 */
#include "RecordedFiles.h"

#include <libmedia/IStream.h>

#include <cstring>
#include <vector>

namespace libtamberly::testing {

std::uint32_t WavDataSize(const std::wstring& path)
{
    const auto file = libmedia::CreateStreamFile(path);
    std::vector<std::uint8_t> header(256);
    header.resize(file->Read(header.data(), header.size()));
    for (size_t at = 12; at + 8 <= header.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, &header[at + 4], 4);
        if (std::memcmp(&header[at], "data", 4) == 0)
            return size;
        at += 8 + size;
    }
    return 0;
}

} // namespace libtamberly::testing

#include "CAudioDataReader.h"

#include "MediaFile.h"

#include <libpresentation/Exception.h>

#include <libmedia/ISoundGetter.h>

#include <cstdint>

namespace libpresentation::media {

CAudioDataReader::CAudioDataReader(const std::wstring& path)
{
    SMediaFile file = OpenMediaFile(path);
    const std::optional<std::uint32_t> index = file.FirstStream(false);
    if (!index)
        ThrowException(L"find audio stream");
    frame_size_ = static_cast<unsigned int>(file.info->GetAudioStream(*index).channels) * 2;
    getter_ = libmedia::CreateSoundGetter(*file.stream, file.fileName, *index);
    stream_ = file.stream;
}

CAudioDataReader::~CAudioDataReader() = default;

unsigned int CAudioDataReader::ReadSamples(unsigned int count, void* buffer, unsigned int size)
{
    if (count == 0)
        ThrowException(L"read 0 samples");
    if (!buffer)
        ThrowException(L"null buffer");
    // In 64 bits, so that a large count cannot wrap round to a small need.
    const std::uint64_t wanted = static_cast<std::uint64_t>(frame_size_) * count;
    if (size < wanted)
        ThrowException(L"small buffer");
    std::uint32_t bytes = 0;
    std::uint64_t position = 0;
    // Start 0 without a seek goes on from where the previous read stopped.
    if (!getter_->GetSound(0, count, false, static_cast<std::uint8_t*>(buffer), &bytes, &position)) {
        end_ = true;
        return 0;
    }
    // The end shows in fewer frames than asked for, whatever room the buffer has.
    if (bytes < wanted)
        end_ = true;
    return bytes / frame_size_;
}

} // namespace libpresentation::media

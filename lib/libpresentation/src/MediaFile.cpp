/*
 * Opens a media file, collects facts about its streams and rewinds it for the next reader.
 */
#include "MediaFile.h"

#include <dvkutils/path_utils.h>

namespace libpresentation::media {

std::optional<std::uint32_t> SMediaFile::FirstStream(bool video) const
{
    const std::uint32_t count = info->GetStreamCount();
    for (std::uint32_t index = 0; index < count; ++index) {
        // For a file with audio at 0 and video at 1, true gives 1 and false gives 0.
        if (info->IsVideoStream(index) == video)
            return index;
    }
    return std::nullopt;
}

SMediaFile OpenMediaFile(const std::wstring& path)
{
    SMediaFile file;
    file.fileName = dvkutils::get_file_name(path);
    file.stream = libmedia::CreateStreamFile(path);
    file.info = libmedia::CreateMediaInfo(*file.stream, file.fileName);
    file.stream->Seek(0);
    return file;
}

} // namespace libpresentation::media

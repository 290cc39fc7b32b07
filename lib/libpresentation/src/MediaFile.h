#pragma once

#include <libmedia/IMediaInfo.h>
#include <libmedia/IStream.h>

#include <cstdint>
#include <optional>
#include <string>

namespace libpresentation::media {

/// A media file opened for reading, with its facts; the stream is left at the
/// start, where the getters' demultiplexers begin to probe.
struct SMediaFile {
    boost::shared_ptr<libmedia::IStream> stream;
    boost::shared_ptr<libmedia::IMediaInfo> info;
    /// The name the media engine takes as a hint for the container.
    std::wstring fileName;

    /// The index of the first video stream, or of the first other (audio) one.
    std::optional<std::uint32_t> FirstStream(bool video) const;
};

/// Throws the media engine's libmedia::CException when the file cannot be
/// opened or read.
SMediaFile OpenMediaFile(const std::wstring& path);

} // namespace libpresentation::media

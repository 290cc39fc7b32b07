#pragma once

#include <libmedia/MediaTypes.h>

#include <cstdint>
#include <string>

namespace libmedia {

/// A media file's compressed packets. Only its video and audio streams are
/// exposed, numbered 0, 1, 2... in file order whatever their kind.
class IDemux {
public:
    virtual ~IDemux() = default;
    /// The next packet of an exposed stream, its times relative to the file's
    /// start; false at the end of the input or at a read error. The data stays
    /// valid until the next read.
    virtual bool ReadPacket(SPacketInfo& packet, std::int32_t* streamIndex) = 0;
    /// Moves to `time` (relative to the start), to the key frame at or before it
    /// when `backward`.
    virtual void Seek(const CTime& time, bool backward) = 0;
    /// Unset when the container gives none.
    virtual CTime GetDuration() = 0;
    virtual std::wstring GetFormatName() = 0;
    virtual std::uint32_t GetStreamCount() = 0;
    virtual bool IsVideoStream(std::int32_t index) = 0;
    /// Throw CException "bad stream index" for an index without a description of that kind.
    virtual const CVideoParametersCoded& GetVideoParameters(std::int32_t index) = 0;
    virtual const CAudioParametersCoded& GetAudioParameters(std::int32_t index) = 0;
};

} // namespace libmedia

#pragma once

#include <cstdint>

namespace libmedia {

struct SPacketInfo;

/// Writes compressed packets into a container file.
class IMux {
public:
    virtual ~IMux() = default;
    /// `stream` is the file's stream index, the position of its description at
    /// construction.
    virtual void WriteFrame(const SPacketInfo& packet, std::int32_t stream) = 0;
    /// Finishes the file; nothing can be written afterwards.
    virtual void WriteTrailer() = 0;
};

} // namespace libmedia

#pragma once

#include <cstdint>
#include <string>

namespace libtamberly {

/// One running recording. Its full set of operations comes with the recorders.
class IMediaRecorder {
public:
    virtual ~IMediaRecorder() = default;
    /// The file the recording writes.
    virtual std::wstring GetOutputPath() const = 0;
    /// Where the new track starts on the presentation timeline, in ms.
    virtual std::uint32_t GetStartTime() const = 0;
    /// How long it has recorded, in ms.
    virtual std::uint32_t GetElapsedMs() const = 0;
};

} // namespace libtamberly

#pragma once

#include <win32/types.h>

#include <cstdint>

namespace libtamberly::player {

/// Something that plays media on a clock: one track, or the whole narration.
class IMediaPlayer {
public:
    virtual ~IMediaPlayer() = default;
    virtual void Stop() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Milliseconds from the beginning of what the player shows.
    virtual void Seek(std::uint32_t position) = 0;
    virtual std::int64_t GetPosition() = 0;
    /// Lets go of what the player holds; it can be opened again.
    virtual void Close() = 0;
    /// Waits until the player has reached the state last asked for.
    virtual HRESULT WaitForState() = 0;
};

} // namespace libtamberly::player

#pragma once

#include <libtamberly/IBasePlayer.h>

#include <win32/user_types.h>

namespace libtamberly::player {

/// Plays a video track in a window of the editor, and its sound when it has any.
class IVideoPlayer : public IBasePlayer {
public:
    /// The area of the owner window the pictures fill; all 0 leaves the video
    /// where it is.
    virtual void SetVideoRect(int x, int y, int width, int height) = 0;
    /// The window that shows the pictures (null: none).
    virtual void SetOwner(HWND owner) = 0;
};

} // namespace libtamberly::player

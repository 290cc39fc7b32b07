#pragma once

#include <libtamberly/IMediaDevice.h>
#include <libtamberly/VideoFormat.h>

namespace libtamberly::recorder {

/// A camera; its identifier is its device path. Formats are listed in the
/// order the camera first offered them.
class IVideoDevice : public IMediaDevice {
public:
    virtual int GetFormatCount() const = 0;
    /// `index` below the count.
    virtual const VideoFormat& GetFormat(int index) const = 0;
    /// An index beyond the formats leaves no usable selection.
    virtual void SelectFormat(int index) = 0;
    virtual void ClearFormatSelection() = 0;
    /// The first equal format's index; 0 when none is equal, so the first format is used.
    virtual int FindFormat(const VideoFormat& format) const = 0;
};

} // namespace libtamberly::recorder

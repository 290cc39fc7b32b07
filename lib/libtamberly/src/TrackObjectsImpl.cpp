/*
 * Loads the handle bitmaps and makes the pens and the two styles, normal and selected, that track
 * painting uses.
 */
#include <libtamberly/TrackObjectsImpl.h>

namespace libtamberly {

CTrackObjectsImpl::CTrackObjectsImpl(UINT handle, UINT hotHandle, COLORREF foreground)
    : greyPen_(PS_SOLID, 1, kGrey), blackPen_(PS_SOLID, 1, RGB(0, 0, 0))
{
    handle_.LoadBitmap(handle);
    hotHandle_.LoadBitmap(hotHandle);
    volumeHandle_.LoadBitmap(kVolumeHandle);
    hotVolumeHandle_.LoadBitmap(kHotVolumeHandle);
    const LOGBRUSH brush{BS_SOLID, kGrey, 0};
    // Six units of line, then four of gap; the array is read during ExtCreatePen, so a local will
    // do.
    const DWORD dashes[] = {6, 4};
    dashedPen_.Attach(ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 1, &brush, 2, dashes));
    style_ = STrackViewPortStyle{0xB5F6FF, foreground, 100};
    selectedStyle_ = STrackViewPortStyle{0xFFFFFF, foreground, 100};
}

CTrackObjectsImpl::~CTrackObjectsImpl() = default;

} // namespace libtamberly

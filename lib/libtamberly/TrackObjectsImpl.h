#pragma once

#include <libtamberly/ITrackObjects.h>
#include <libtamberly/TransparentBitmap.h>

#include <mfc/gdi_object.h>

namespace libtamberly {

/// The drawing objects of one track row, loaded from the program's resources
/// when the row is made.
class CTrackObjectsImpl : public ITrackObjects {
public:
    static constexpr UINT kVolumeHandle = 446;
    static constexpr UINT kHotVolumeHandle = 447;
    static constexpr COLORREF kGrey = 0x908F8D;

    /// The handle images and the row's foreground colour of its styles.
    CTrackObjectsImpl(UINT handle, UINT hotHandle, COLORREF foreground);
    ~CTrackObjectsImpl() override;
    CTrackObjectsImpl(const CTrackObjectsImpl&) = delete;
    CTrackObjectsImpl& operator=(const CTrackObjectsImpl&) = delete;

    CBitmap& GetHandle() override { return handle_; }
    CBitmap& GetHotHandle() override { return hotHandle_; }
    CPen& GetGreyPen() override { return greyPen_; }
    CPen& GetDashedPen() override { return dashedPen_; }
    CPen& GetBlackPen() override { return blackPen_; }
    CTransparentBitmap& GetVolumeHandle() override { return volumeHandle_; }
    CTransparentBitmap& GetHotVolumeHandle() override { return hotVolumeHandle_; }
    const STrackViewPortStyle& GetStyle() const override { return style_; }
    const STrackViewPortStyle& GetSelectedStyle() const override { return selectedStyle_; }

private:
    CBitmap handle_;
    CBitmap hotHandle_;
    CPen greyPen_;
    CPen dashedPen_;
    CPen blackPen_;
    CTransparentBitmap volumeHandle_;
    CTransparentBitmap hotVolumeHandle_;
    STrackViewPortStyle style_;
    STrackViewPortStyle selectedStyle_;
};

/// The audio row's: handles 341 and 344 (10 x 29, 8 x 27).
class CAudioTrackObjects : public CTrackObjectsImpl {
public:
    CAudioTrackObjects() : CTrackObjectsImpl(341, 344, 0xFFD9A8) {}
};

/// The video row's: handles 342 and 343 (10 x 97, 8 x 95).
class CVideoTrackObjects : public CTrackObjectsImpl {
public:
    CVideoTrackObjects() : CTrackObjectsImpl(342, 343, 0xFFAE4B) {}
};

} // namespace libtamberly

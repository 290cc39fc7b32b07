/*
 * Holds one picture of a video track at a given time, scaled to a fixed height, or a loading or
 * failure picture in its place. The constructor and the two setters keep the bitmap and the ready
 * and failed flags in step. Draw and SaveToCache read those flags to tell a real picture from a
 * placeholder.
 */
#include <libtamberly/VideoTrackThumbnail.h>

#include <libtamberly/TransparentBitmap.h>
#include <libtamberly/VideoTrackCache.h>

#include <dvkutils/bitmap_helpers.h>

#include <mfc/dc.h>
#include <mfc/gdi_object.h>

#include <algorithm>

namespace libtamberly {

CVideoTrackThumbnail::CVideoTrackThumbnail(const boost::shared_ptr<CBitmap>& source, double timeSeconds)
    : time_(timeSeconds), bitmap_(new CTransparentBitmap())
{
    // The size is the one stored with SetBitmapDimension, which GDI leaves at 0 by 0 until it is
    // set, so a source without it gets the loading picture.
    const CSize size = source && source->GetSafeHandle() ? source->GetBitmapDimension() : CSize(0, 0);
    if (size.cx <= 0 || size.cy <= 0) {
        SetLoading();
        return;
    }
    // In integers, so that a picture already 60 pixels high keeps its width.
    const int width = std::max(1, static_cast<int>(static_cast<long long>(size.cx) * kHeight / size.cy));
    // Made compatible with the source, so that a 24-bit source gives a 24-bit thumbnail.
    CDC sourceDC;
    sourceDC.CreateCompatibleDC(nullptr);
    // A fresh memory DC holds a monochrome bitmap; with the source selected,
    // CreateCompatibleBitmap takes over its colour format.
    CBitmap* previousSource = sourceDC.SelectObject(source.get());
    bitmap_->CreateCompatibleBitmap(&sourceDC, width, kHeight);
    // A bitmap can be selected into one DC at a time, so the source is let go before StretchBitmap
    // gets it.
    sourceDC.SelectObject(previousSource);
    bitmap_->SetBitmapDimension(width, kHeight);
    CDC targetDC;
    targetDC.CreateCompatibleDC(&sourceDC);
    CBitmap* previous = targetDC.SelectObject(bitmap_.get());
    StretchBitmap(source.get(), &targetDC, RECT{0, 0, width, kHeight});
    targetDC.SelectObject(previous);
    ready_ = true;
}

CVideoTrackThumbnail::~CVideoTrackThumbnail() = default;

void CVideoTrackThumbnail::SetLoading()
{
    bitmap_.reset(new CTransparentBitmap());
    bitmap_->LoadBitmap(kLoadingPicture);
    ready_ = false;
    failed_ = false;
}

void CVideoTrackThumbnail::SetFailed()
{
    bitmap_.reset(new CTransparentBitmap());
    bitmap_->LoadBitmap(kFailedPicture);
    ready_ = true;
    failed_ = true;
}

void CVideoTrackThumbnail::Draw(CDC& dc, const RECT& cell) const
{
    if (!bitmap_->GetSafeHandle())
        return;
    const CSize size = bitmap_->GetBitmapDimension();
    const int cellWidth = cell.right - cell.left;
    const int cellHeight = cell.bottom - cell.top;
    // A real picture is copied unscaled from the cell's top left corner and cut to the cell;
    // placeholders are centred and blended.
    if (ready_ && !failed_) {
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* previous = memory.SelectObject(bitmap_.get());
        dc.BitBlt(cell.left, cell.top, std::min<int>(size.cx, cellWidth), std::min<int>(size.cy, cellHeight), &memory,
                  0, 0, SRCCOPY);
        memory.SelectObject(previous);
        return;
    }
    const int left = cell.left + (cellWidth - size.cx) / 2;
    const int top = cell.top + (cellHeight - size.cy) / 2;
    const RECT target = {left, top, left + size.cx, top + size.cy};
    DrawBitmapAlphaBlended(*bitmap_, dc, target);
}

void CVideoTrackThumbnail::SaveToCache(const boost::shared_ptr<CVideoTrackCache>& cache) const
{
    // Placeholders stay out of the cache, where they would pass for the picture at time_.
    if (cache && ready_ && !failed_)
        cache->Write(bitmap_, time_);
}

} // namespace libtamberly

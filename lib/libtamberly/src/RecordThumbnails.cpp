/*
 * Makes thumbnails of the video while it is being recorded. The constructor takes the picture size
 * from the recorder and registers for captured pictures; OnVideoFrame then stores one when more
 * than kInterval has passed since the last, and saves it if there is a cache. Execute makes no
 * pictures itself: it holds the task open until end_ or a cancel, then unregisters and calls
 * RemoveRecorded on the store.
 */
#include <libtamberly/RecordThumbnails.h>

#include <libtamberly/IMediaRecorder.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ThumbnailsPool.h>
#include <libtamberly/VideoTrackThumbnail.h>

#include <dvkutils/bitmap_helpers.h>

#include <mfc/gdi_object.h>

#include <win32/wait.h>

#include <cstdint>
#include <vector>

namespace libtamberly {

namespace {

// Recording video, paused, and the same in a synchronised run.
bool IsRecordingVideo(unsigned int state)
{
    return state == 6 || state == 7 || state == 12 || state == 13;
}

} // namespace

CRecordThumbnails::CRecordThumbnails(IRecordController& controller, CThumbnailsPool& store,
                                     const boost::shared_ptr<CVideoTrackCache>& cache)
    : store_(store), controller_(controller), cache_(cache)
{
    const IMediaRecorder* recorder = controller.GetRecorder(IRecordController::kRecordAny);
    if (!recorder) {
        // Sets end_ too, so that Execute does not wait when there is no recorder.
        StopListening();
        return;
    }
    width_ = recorder->GetVideoWidth();
    height_ = recorder->GetVideoHeight();
    controller_.AddCaptureListener(this);
}

CRecordThumbnails::~CRecordThumbnails()
{
    try {
        controller_.RemoveCaptureListener(this);
    } catch (...) {
        // A destructor cannot report; a lock that cannot be taken leaves nothing to undo.
    }
}

void CRecordThumbnails::OnVideoFormat(int width, int height, double)
{
    width_ = width;
    height_ = height;
}

bool CRecordThumbnails::WantsVideoFrame(double timeSeconds)
{
    return timeSeconds > lastTime_ + kInterval;
}

void CRecordThumbnails::OnVideoFrame(double timeSeconds, const unsigned char* picture)
{
    // The capture hands every picture that any of its listeners wanted to all of them.
    if (!WantsVideoFrame(timeSeconds))
        return;
    lastTime_ = timeSeconds;
    if (width_ <= 0 || height_ <= 0)
        return;
    // Three bytes per pixel with no row padding: 640 by 480 copies 921600 bytes. The cast widens
    // the product before it can overflow an int.
    const std::vector<unsigned char> packed(picture, picture + static_cast<std::size_t>(width_) * height_ * 3);
    boost::shared_ptr<CBitmap> bitmap(new CBitmap());
    CreateBitmapFromPackedPixels(bitmap, packed, static_cast<std::uint32_t>(width_),
                                 static_cast<std::uint32_t>(height_), 24);
    const auto thumbnail =
        store_.Store(boost::shared_ptr<CVideoTrackThumbnail>(new CVideoTrackThumbnail(bitmap, timeSeconds)));
    if (cache_)
        thumbnail->SaveToCache(cache_);
}

// Compares the type alone, so two of these tasks count as the same whatever they record.
bool CRecordThumbnails::IsSameTask(const ITrackTask& other) const
{
    return dynamic_cast<const CRecordThumbnails*>(&other) != nullptr;
}

void CRecordThumbnails::Execute(unsigned int, CEvent& cancel)
{
    const HANDLE events[] = {end_, cancel};
    WaitForMultipleObjects(2, events, FALSE, INFINITE);
    // Unregistering comes first, so that pictures delivered later do not put a thumbnail back
    // after RemoveRecorded.
    controller_.RemoveCaptureListener(this);
    store_.RemoveRecorded();
}

void CRecordThumbnails::OnStateChanged(unsigned int state)
{
    // A paused video recording still counts, so a pause does not end the task.
    if (!IsRecordingVideo(state))
        StopListening();
}

void CRecordThumbnails::StopListening()
{
    controller_.RemoveCaptureListener(this);
    StopStateListening();
    end_.SetEvent();
}

} // namespace libtamberly

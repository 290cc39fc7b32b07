#pragma once

#include <libtamberly/IMediaCapture.h>
#include <libtamberly/ITrackTask.h>
#include <libtamberly/TamberlyState.h>

#include <mfc/sync_objects.h>

#include <boost/shared_ptr.hpp>

namespace libtamberly {

class CThumbnailsPool;
class CVideoTrackCache;
class IRecordController;

/// The thumbnails of a video while it records: a picture every 1.5 s of
/// recording time, kept in the store without a track and written to the new
/// file's cache, where the new track finds them. As a task it holds one worker
/// slot until the recording ends, then forgets the pictures it stored.
///
/// It listens to the capture from construction until the recording ends (an
/// editor state other than recording or paused video) or until it is
/// destroyed, whichever comes first, so a later recording never calls it.
class CRecordThumbnails : public recorder::IMediaCapture::IListener,
                          public ITrackTask,
                          public CTamberlyState::CListenerHelper {
public:
    /// Made on the application thread while video records; without a video
    /// recording it ends at once.
    CRecordThumbnails(IRecordController& controller, CThumbnailsPool& store,
                      const boost::shared_ptr<CVideoTrackCache>& cache);
    ~CRecordThumbnails() override;

    void OnVideoFormat(int width, int height, double framesPerSecond) override;
    void OnAudioFormat(int, int) override {}
    /// More than 1.5 s after the last picture taken.
    bool WantsVideoFrame(double timeSeconds) override;
    void OnVideoFrame(double timeSeconds, const unsigned char* picture) override;
    void OnAudioSamples(unsigned int, unsigned int, const short*) override {}

    /// Only one at a time is queued or running.
    bool IsSameTask(const ITrackTask& other) const override;
    /// Waits for the end of the recording or the cancel, then forgets the pictures.
    void Execute(unsigned int slotIndex, CEvent& cancel) override;

    void OnStateChanged(unsigned int state) override;

private:
    void StopListening();

    static constexpr double kInterval = 1.5;

    double lastTime_ = -3.0;
    // The picture size, read from the recorder when made and kept up to date by
    // the capture; the recorder itself is not kept, as releasing a recording
    // deletes it before the capture that feeds this listener stops.
    int width_ = 0;
    int height_ = 0;
    CThumbnailsPool& store_;
    IRecordController& controller_;
    CEvent end_{FALSE, TRUE};
    boost::shared_ptr<CVideoTrackCache> cache_;
};

} // namespace libtamberly

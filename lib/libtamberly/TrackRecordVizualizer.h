#pragma once

#include <libtamberly/TamberlyState.h>

#include <win32/geometry.h>

#include <boost/shared_ptr.hpp>

class CDC;

namespace libtamberly {

class CAmplitudeThreadsPool;
class CTracksBitmapsCollection;
class CTracksVizualizerUtils;
class IMediaRecorder;
class ITrackViewPort;

/// Draws, in its track row, the track being recorded as it grows. The view
/// port over the recording exists from the first recording state until a
/// state that neither records nor pauses. Interface thread only.
class CTrackRecordVizualizer : public CTamberlyState::CListenerHelper {
public:
    CTrackRecordVizualizer(const CTracksVizualizerUtils& utils, CTracksBitmapsCollection& bitmaps,
                           CAmplitudeThreadsPool& amplitudes);
    ~CTrackRecordVizualizer() override;
    CTrackRecordVizualizer(const CTrackRecordVizualizer&) = delete;
    CTrackRecordVizualizer& operator=(const CTrackRecordVizualizer&) = delete;

    void OnStateChanged(unsigned int state) override;
    /// The running recorder of the row's kind, or null.
    virtual IMediaRecorder* GetRecordingTrack() const;
    /// Made on first use while a recorder runs; empty otherwise.
    virtual boost::shared_ptr<ITrackViewPort> GetRecordingViewPort();
    /// Paints the recorded segment into the row; false when nothing was
    /// drawn (no recorder, or the segment lies outside the view).
    bool Draw(CDC& dc, const RECT& row);

protected:
    /// The view port of the kind over the recorder.
    virtual boost::shared_ptr<ITrackViewPort> MakeViewPort(IMediaRecorder& recorder) = 0;
    static bool IsRecordingOrPaused(unsigned int state);
    CTracksBitmapsCollection& GetBitmaps() const { return *bitmaps_; }
    CAmplitudeThreadsPool& GetAmplitudes() const { return *amplitudes_; }

private:
    const CTracksVizualizerUtils* utils_;
    CTracksBitmapsCollection* bitmaps_;
    CAmplitudeThreadsPool* amplitudes_;
    boost::shared_ptr<ITrackViewPort> viewPort_;
};

} // namespace libtamberly

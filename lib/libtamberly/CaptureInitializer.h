#pragma once

#include <libtamberly/RecordController.h>

namespace libtamberly {

/// The capture engine of one recording or preview, set up from the chosen
/// devices: the microphone the settings name (else the first one), for video
/// also the camera they name (else the first) in their format (else its
/// first), writing a new file named by the time in the resource folder's
/// "video" (Matroska) or "audio" (WAV) folder.
class CCaptureInitializer : public CRecordController::ICaptureInitializer {
public:
    /// Throws std::logic_error "invalid record type" for a type other than
    /// video and audio, and the resource folder's failures.
    CCaptureInitializer(recorder::IMediaCapture::IListener& listener, int recordType, IRecordContext& context);
    /// Stops the capture.
    ~CCaptureInitializer() override;
    CCaptureInitializer(const CCaptureInitializer&) = delete;
    CCaptureInitializer& operator=(const CCaptureInitializer&) = delete;

    std::wstring GetOutputPath() const override { return outputPath_; }
    bool StartCapture() override;
    bool StartPreview() override;
    bool PauseCapture() override;
    bool StopCapture() override;
    boost::shared_ptr<recorder::IMediaCapture> GetCapture() const override { return capture_; }
    std::wstring GetFailure() const override { return failure_; }

private:
    template <class TCall>
    bool Run(TCall call);

    std::wstring outputPath_;
    boost::shared_ptr<recorder::IMediaCapture> capture_;
    std::wstring failure_;
};

} // namespace libtamberly

/*
 * Prepares a media capture from the user's chosen devices and then drives it. The constructor
 * picks the microphone, and for video also a camera and its format, generates an output path and
 * passes all of it to the capture. The control methods go through Run, which turns exceptions into
 * a false result and a message in failure_.
 */
#include <libtamberly/CaptureInitializer.h>

#include <libtamberly/IMediaDeviceEnum.h>
#include <libtamberly/IRecordContext.h>
#include <libtamberly/IVideoDevice.h>
#include <libtamberly/MediaRecorderException.h>

#include <libpresentation/ResourceFolder.h>

#include <dvkutils/error.h>

#include <stdexcept>

namespace libtamberly {

namespace {

// The device the identifier names, else the first of its kind, else none.
template <class TDevice, class TGetById, class TGetFirst>
boost::shared_ptr<TDevice> Choose(int count, TGetById byId, TGetFirst first)
{
    boost::shared_ptr<TDevice> device = byId();
    // The count is checked first, so the first device is not asked for when there are none.
    if (!device && count > 0)
        device = first();
    return device;
}

// The chosen format's index, else the first format's.
int ChooseFormat(const recorder::IVideoDevice& camera, const SRecordDevices& chosen)
{
    // Without a matching predicate the camera looks up the stored format itself. Otherwise the
    // first format the predicate accepts wins: if formats 2 and 5 both match, 2 is chosen.
    if (!chosen.matchesVideoFormat)
        return camera.FindFormat(chosen.videoFormat);
    for (int index = 0; index < camera.GetFormatCount(); ++index) {
        if (chosen.matchesVideoFormat(camera.GetFormat(index)))
            return index;
    }
    return 0;
}

} // namespace

CCaptureInitializer::CCaptureInitializer(recorder::IMediaCapture::IListener& listener, int recordType,
                                         IRecordContext& context)
    : capture_(recorder::CreateMediaCapture())
{
    capture_->SetListener(&listener);
    const auto folder = context.GetResourceFolder();
    const auto devices = recorder::CreateMediaDeviceEnum();
    const SRecordDevices chosen = context.GetRecordDevices();
    const auto microphone = Choose<recorder::IAudioDevice>(
        devices->GetAudioDeviceCount(), [&] { return devices->GetAudioDeviceById(chosen.audioDevice); },
        [&] { return devices->GetAudioDevice(0); });
    // Stays null for an audio recording, and also for video when no camera is found; the capture
    // is given the null pointer in both cases.
    boost::shared_ptr<recorder::IVideoDevice> camera;
    if (recordType == IRecordController::kRecordVideo) {
        camera = Choose<recorder::IVideoDevice>(
            devices->GetVideoDeviceCount(), [&] { return devices->GetVideoDeviceById(chosen.videoDevice); },
            [&] { return devices->GetVideoDevice(0); });
        if (camera)
            camera->SelectFormat(ChooseFormat(*camera, chosen));
        outputPath_ = folder->GenerateResourcePath(libpresentation::CResourceFolder::kVideo, L"mkv", L"");
    } else if (recordType == IRecordController::kRecordAudio) {
        outputPath_ = folder->GenerateResourcePath(libpresentation::CResourceFolder::kAudio, L"wav", L"");
    } else {
        // Thrown before any device or path reaches the capture.
        throw std::logic_error("invalid record type");
    }
    capture_->SetAudioDevice(microphone);
    capture_->SetVideoDevice(camera);
    capture_->SetOutputPath(outputPath_);
}

CCaptureInitializer::~CCaptureInitializer()
{
    // Run catches standard exceptions, so a failing stop does not throw them out of the
    // destructor.
    StopCapture();
}

// Success clears the message of an earlier failure, so failure_ describes the latest call only.
// Exceptions not derived from std::exception pass through to the caller.
template <class TCall>
bool CCaptureInitializer::Run(TCall call)
{
    try {
        call();
        failure_.clear();
        return true;
    } catch (const std::exception& failure) {
        failure_ = recorder::FailureMessage(failure);
        return false;
    }
}

bool CCaptureInitializer::StartCapture()
{
    return Run([&] { capture_->StartCapture(); });
}

bool CCaptureInitializer::StartPreview()
{
    return Run([&] { capture_->StartPreview(); });
}

bool CCaptureInitializer::PauseCapture()
{
    return Run([&] { capture_->Pause(); });
}

bool CCaptureInitializer::StopCapture()
{
    return Run([&] { capture_->Stop(); });
}

} // namespace libtamberly

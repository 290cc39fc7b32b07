#pragma once

#include <libtamberly/IRecordContext.h>
#include <libtamberly/IRecordTrackEditor.h>

#include <win32/types.h>

#include <mutex>

namespace libtamberly {

/// Recording over the editor controller: its presentation, resource folder,
/// record settings and timeline controller. Made on the application thread
/// with the editor, whose thread it tells that a recording grows (WM_USER+3).
class CEditorRecordContext : public IRecordContext, public IRecordTrackEditor {
public:
    CEditorRecordContext();

    boost::shared_ptr<libpresentation::CResourceFolder> GetResourceFolder() override;
    boost::shared_ptr<libpresentation::IPresentation> GetPresentation() override;
    SRecordDevices GetRecordDevices() override;
    IRecordTrackEditor& GetTrackEditor() override { return *this; }
    std::uint32_t GetMinTrackWidth() override;
    void OnRecordProgress() override;
    /// Kept for the editor to show; the application thread is woken.
    void OnRecordFailure(const std::wstring& message) override;
    /// The failure told since the last call, empty when none.
    std::wstring TakeRecordFailure();

    void BeginTrackOperation(const std::wstring& description) override;
    void EndTrackOperation() override;
    void TrimTrackStart(libpresentation::media::IMediaTrack& track, std::uint32_t trimStart) override;
    void TrimTrackEnd(libpresentation::media::IMediaTrack& track, std::uint32_t trimEnd) override;
    void ImportTrack(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track) override;
    void ImportTrack(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track) override;
    void DeleteTrack(libpresentation::media::IAudioTrack& track) override;
    void DeleteTrack(libpresentation::media::IVideoTrack& track) override;

private:
    DWORD applicationThread_;
    std::mutex failureLock_;
    std::wstring failure_;
};

} // namespace libtamberly

#pragma once

#include <libtamberly/IMediaImportHost.h>

namespace libtamberly::controller {

/// The import's view of the editor controller: its presentation, cursor,
/// resource folder and timeline controller, and the dialogs the application
/// installed. Interface thread only.
class CEditorImportHost : public IMediaImportHost {
public:
    bool IsPresentationOpen() const override;
    unsigned int GetCursorTime() const override;
    bool GetSlideStartAtCursor(unsigned int& start) const override;
    boost::shared_ptr<libpresentation::media::IAudioTracks> GetAudioTracks() override;
    boost::shared_ptr<libpresentation::media::IVideoTracks> GetVideoTracks() override;
    boost::shared_ptr<libpresentation::CResourceFolder> GetResourceFolder() override;
    std::unique_ptr<import::IImportDlg> CreateImportDialog(bool video, bool slideAtCursor) override;
    void ImportAudioTrack(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track,
                          bool ownsImportedCopy) override;
    void ImportVideoTrack(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track,
                          bool ownsImportedCopy) override;
    void BeginTrackOperation(const std::wstring& description) override;
    void EndTrackOperation() override;
};

} // namespace libtamberly::controller

#pragma once

#include <libtamberly/ControlsStateDispatcherImpl.h>
#include <libtamberly/IControlsStateDispatcher.h>
#include <libtamberly/RecordSettings.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace libtamberly {

/// The editor's options. Loaded from and saved to the per-user registry key
/// "Software\Corvale Solutions\Vendral 6\Tamberly\Options" (the recording
/// choices in its subkey "Record"); registry failures are silent. Some switches
/// are not stored and start at their defaults on every run. It is also the
/// registry of the control-state listeners that follow the follow option
/// (control id 24). Application thread only.
class CSettings
    : public CControlsStateDispatcherImpl<boost::shared_ptr<IControlStateListener>, IControlsStateDispatcher> {
public:
    /// The control id of the follow-cursor button.
    static constexpr unsigned int kFollowCursorControlId = 24;

    CSettings();
    CSettings(const CSettings&) = delete;
    CSettings& operator=(const CSettings&) = delete;

    bool GetShowThumbnails() const { return showThumbnails_; }
    void SetShowThumbnails(bool show) { showThumbnails_ = show; }
    bool GetShowVideo() const { return showVideo_; }
    void SetShowVideo(bool show) { showVideo_ = show; }
    bool GetShowAudio() const { return showAudio_; }
    void SetShowAudio(bool show) { showAudio_ = show; }
    bool GetShowNotes() const { return showNotes_; }
    void SetShowNotes(bool show) { showNotes_ = show; }
    bool GetPinTracks() const { return pinTracks_; }
    void SetPinTracks(bool pin) { pinTracks_ = pin; }
    int GetNotesPaneWidth() const { return notesPaneWidth_; }
    void SetNotesPaneWidth(int width) { notesPaneWidth_ = width; }
    const std::wstring& GetLastAudioFolder() const { return lastAudioFolder_; }
    void SetLastAudioFolder(const std::wstring& folder) { lastAudioFolder_ = folder; }
    const std::wstring& GetLastVideoFolder() const { return lastVideoFolder_; }
    void SetLastVideoFolder(const std::wstring& folder) { lastVideoFolder_ = folder; }
    bool GetCopyImportedAudio() const { return copyImportedAudio_; }
    void SetCopyImportedAudio(bool copy) { copyImportedAudio_ = copy; }
    bool GetCopyImportedVideo() const { return copyImportedVideo_; }
    void SetCopyImportedVideo(bool copy) { copyImportedVideo_ = copy; }
    int GetImportAudioPosition() const { return importAudioPosition_; }
    void SetImportAudioPosition(int position) { importAudioPosition_ = position; }
    int GetImportVideoPosition() const { return importVideoPosition_; }
    void SetImportVideoPosition(int position) { importVideoPosition_ = position; }
    bool GetTracksVolumeMode() const { return tracksVolumeMode_; }
    void SetTracksVolumeMode(bool mode) { tracksVolumeMode_ = mode; }
    bool GetSnapCursorOnClick() const { return snapCursorOnClick_; }
    bool GetCurrentSlideOnly() const { return currentSlideOnly_; }
    void SetCurrentSlideOnly(bool only) { currentSlideOnly_ = only; }
    bool GetFollowCursor() const { return followCursor_; }
    /// A change first tells the listeners of control id 24, then is stored.
    void SetFollowCursor(bool follow);
    bool GetAcceleratorsEnabled() const { return acceleratorsEnabled_; }
    void SetAcceleratorsEnabled(bool enabled) { acceleratorsEnabled_ = enabled; }
    int GetVisualStyle() const { return visualStyle_; }
    void SetVisualStyle(int style) { visualStyle_ = style; }
    double GetCacheSizeLimit() const { return cacheSizeLimit_; }
    CRecordSettings& GetRecordSettings() { return recordSettings_; }
    const CRecordSettings& GetRecordSettings() const { return recordSettings_; }

    /// Snap distance 10 pixels when true, 0 when false.
    void SetStickyTracks(bool sticky) { snapDistance_ = sticky ? kStickyDistance : 0; }
    int GetSnapDistance() const { return snapDistance_; }
    /// The least width in pixels of a track or a selection.
    int GetMinTrackWidth() const { return 2; }

    /// Lives in the presentation library's settings.
    std::uint32_t GetEmptySlideDuration() const;
    /// Clamped to 100 .. 100000 ms.
    void SetEmptySlideDuration(std::uint32_t milliseconds);

    /// The waveform and thumbnail cache folder, made when missing: a path with
    /// a trailing backslash, or empty when it cannot be made.
    std::wstring GetCacheFolder() const;

    void Load();
    void Save() const;

private:
    static constexpr int kStickyDistance = 10;

    bool showThumbnails_ = true;
    bool showVideo_ = true;
    bool showAudio_ = true;
    bool pinTracks_ = true;
    bool showNotes_ = true;
    int notesPaneWidth_ = 200;
    std::wstring cacheFolder_;
    double cacheSizeLimit_ = 52428800.0;
    int snapDistance_ = kStickyDistance;
    int visualStyle_ = 2;
    CRecordSettings recordSettings_;
    std::wstring lastAudioFolder_;
    std::wstring lastVideoFolder_;
    bool copyImportedAudio_ = false;
    bool copyImportedVideo_ = false;
    int importAudioPosition_ = 1;
    int importVideoPosition_ = 1;
    bool tracksVolumeMode_ = false;
    bool snapCursorOnClick_ = true;
    bool currentSlideOnly_ = false;
    bool followCursor_ = true;
    bool acceleratorsEnabled_ = true;
};

} // namespace libtamberly

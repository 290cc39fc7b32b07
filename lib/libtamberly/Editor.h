#pragma once

#include <libtamberly/CommandsList.h>
#include <libtamberly/IEditor.h>
#include <libtamberly/ModeControllerFactory.h>
#include <libtamberly/Settings.h>
#include <libtamberly/TamberlyState.h>
#include <libtamberly/TimelineController.h>

#include <com/com_ptr.h>

#include <memory>

namespace libtamberly {

class CPresentationCursor;

namespace controller {

/// The one editor controller of the process. It exists from the first call of
/// Instance to the exit, when it is destroyed before the cursor (its members
/// still unsubscribe from the cursor then). Members are built in declaration
/// order, and their constructors may already reach the controller through
/// Instance, using the members built before them. The options are loaded when
/// it is made and saved when it goes.
class CEditor : public IEditor {
public:
    /// Made on the first call; a nested call made while it is being built gets
    /// the object under construction.
    static CEditor& Instance();

    /// The mode controllers of the next controller made; until set, those of
    /// DefaultModeControllerFactory.
    static void SetModeControllerFactory(SModeControllerFactory factory);
    /// For tests: destroys the controller and then the cursor, as the exit
    /// does, so that the next Instance makes new ones.
    static void DestroyInstanceForTesting();

    ~CEditor() override;
    CEditor(const CEditor&) = delete;
    CEditor& operator=(const CEditor&) = delete;

    CSettings& GetSettings() override { return settings_; }
    CTimelineController& GetTimelineController() override { return timelineController_; }
    CCommandsList& GetCommands() override { return commands_; }
    bool OpenPresentation(const std::wstring& path) override;
    bool SetPresentation(PowerPoint::_Presentation* presentation, bool closeFirst) override;
    boost::shared_ptr<const libpresentation::IPresentation> GetPresentation() const override;
    boost::shared_ptr<libpresentation::IPresentation> GetPresentation() override { return presentation_; }
    boost::shared_ptr<genswf::CPptPresentation> GetPptPresentation() override { return pptPresentation_; }
    bool Save() override;
    void ClosePresentation() override;
    boost::shared_ptr<libpresentation::ISerializerPresentation> GetSerializerPresentation() override
    {
        return serializer_;
    }
    IPresentationCursor& GetCursor() override { return GetPresentationCursor(); }
    IPresentationCursor& GetPresentationCursor() override;
    CTamberlyState& GetState() override { return state_; }
    void SetLaunchFlag(bool launch) override { launchFlag_ = launch; }
    bool GetLaunchFlag() const override { return launchFlag_; }
    void SetStartSlideIndex(int index) override { startSlideIndex_ = index; }
    int GetStartSlideIndex() const override { return startSlideIndex_; }
    IMediaController& GetMediaController() override { return *mediaController_; }
    IPlaybackController& GetPlaybackController() override { return *playbackController_; }
    IRecordController& GetRecordController() override { return *recordController_; }
    ISyncController& GetSyncController() override { return *syncController_; }
    int GetPowerPointValue() const override { return powerPointVersion_; }
    bool IsPresentationModified(bool* onlyDefaultedDurations) const override;

private:
    CEditor();

    static void DestroyInstances();
    /// After a save: imports in effect must keep the files the saved narration names.
    void KeepSavedImportedCopies();
    void CloseDocumentWindow();

    CSettings settings_;
    CTamberlyState state_{0};
    bool launchFlag_ = false;
    int startSlideIndex_ = 0;
    CCommandsList commands_;
    CTimelineController timelineController_{commands_};
    boost::shared_ptr<libpresentation::IPresentation> presentation_;
    boost::shared_ptr<libpresentation::ISerializerPresentation> serializer_;
    boost::shared_ptr<genswf::CPptPresentation> pptPresentation_;
    /// Set only while the editor holds a presentation it opened itself.
    CComPtr<PowerPoint::DocumentWindow> documentWindow_;
    std::unique_ptr<IMediaController> mediaController_;
    std::unique_ptr<IPlaybackController> playbackController_;
    std::unique_ptr<IRecordController> recordController_;
    std::unique_ptr<ISyncController> syncController_;
    int powerPointVersion_ = 0;
};

} // namespace controller
} // namespace libtamberly

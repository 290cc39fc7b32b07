#pragma once

// The editor's main window: the ribbon, the status bar, the docking panes
// around the centre preview, the keys of its base. It follows the editor
// state and the cursor, reloads its panes when a presentation has been
// loaded, asks whether to save on close and answers the sync manager.

#include <tamberly/AcceleratorKeysHandler.h>
#include <tamberly/UndoRedoLists.h>

#include <tamberly_ui/NotesPane.h>
#include <tamberly_ui/PlaybackPane.h>
#include <tamberly_ui/PresentationTimelinePane.h>
#include <tamberly_ui/PreviewArea.h>
#include <tamberly_ui/SlideThumbnailsPane.h>

#include <libtamberly/CursorListenerImpl.h>
#include <libtamberly/IControlStateListener.h>
#include <libtamberly/IControlsStateDispatcher.h>
#include <libtamberly/MainWindowLink.h>
#include <libtamberly/TamberlyState.h>

#include <libribbon/ControlsIdentifierManagerImpl.h>
#include <libribbon/IRibbonUndoRedoButton.h>
#include <libribbon/Ribbon.h>

#include <dvkutils/gdiplus.h>

#include <boost/shared_ptr.hpp>

#include <mfc/ribbon_slider.h>
#include <mfc/ribbon_status_bar.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PowerPoint {
struct _Presentation;
}

namespace libribbon {
class IRibbonButton;
class IRibbonCheckBox;
class IRibbonControl;
class IRibbonTab;
} // namespace libribbon

namespace libtamberly {

class CTamberlyDoc;
class IMediaController;

class CMainFrame : public CAcceleratorKeysHandler,
                   public CCursorListenerImpl<CMainFrame>,
                   public CTamberlyState::CListenerHelper,
                   public IMainWindowLink {
    DECLARE_DYNCREATE(CMainFrame)
public:
    static constexpr int kMinWidth = 1024;
    static constexpr int kMinHeight = 768;
    static constexpr UINT kFirstRibbonCommand = 40000;
    static constexpr UINT kLastRibbonCommand = 50000;
    /// Child and pane ids.
    static constexpr UINT kZoomSliderId = 7;
    static constexpr UINT kReadyPaneId = 8;
    static constexpr UINT kScalePaneId = 9;
    static constexpr UINT kPreviewId = 11;
    static constexpr UINT kThumbnailsPaneId = 1;
    static constexpr UINT kTimelinePaneId = 2;
    static constexpr UINT kPlaybackPaneId = 3;
    static constexpr UINT kNotesPaneId = 5;
    /// Timers: the timeline's repaint, the relayout after the notes pane resized, the start slide.
    static constexpr UINT_PTR kRepaintTimer = 2;
    static constexpr UINT_PTR kRelayoutTimer = 8;
    static constexpr UINT_PTR kStartSlideTimer = 11;
    static constexpr UINT kTimerDelayMs = 200;
    /// The command that reloads the panes (also the document's update hint).
    static constexpr UINT kPresentationLoadedCommand = 1028;

    CMainFrame();
    ~CMainFrame() override;

    /// Loads the presentation into the controller and reloads the panes; false when it could not be loaded.
    bool SetPresentation(PowerPoint::_Presentation* presentation);
    void OnPresentationLoaded() override;
    /// The timeline repaints in 200 ms; calls in between lead to one repaint.
    void ScheduleTimelineRepaint() override;
    void UpdateScaleIndicator();
    /// The timeline's own zoom (its wheel, its keys) shows in the status bar.
    void RefreshZoomDisplay() override { UpdateScaleIndicator(); }
    void UpdateRecordButtons() override;
    ITimelineViewInfo* GetTimelineInfo() override;
    /// The ribbon bar's key tips on or off (off while the timeline pans a track with Alt held).
    void EnableRibbonKeyTips(bool enable) override;

    void OnSaveAndClose() override;
    void OnNextAnimation() override;
    void OnNextSlide() override;
    void OnDelete() override;
    /// Opens the language file's help page, only when it is an http or https URL.
    void OnHelp() override;

    // The check boxes: each stores the option, then updates the window.
    void ShowThumbnails(bool show);
    void ShowNotes(bool show);
    void ShowAudio(bool show);
    void ShowVideo(bool show);
    void SetStickyTracks(bool sticky);
    void SetPinTracks(bool pin);
    void SetTracksVolumeMode(bool mode);
    /// The check marks of the slides and notes check boxes follow the options.
    void RefreshCheckBoxes();

    void ZoomIn(int anchorMode);
    void ZoomOut(int anchorMode);
    void ZoomToAll();
    /// Nothing when no slide lies at the cursor.
    void ZoomToSlide();
    /// The status bar's zoom slider moved to `level` (0..100).
    void OnZoomSlider(std::uint32_t level);
    /// Its command: the view takes the slider's position.
    void OnZoomSliderCommand();
    CMFCRibbonSlider* GetZoomSlider() { return zoomSlider_; }
    void ImportAudio();
    void ImportVideo();
    void ShowOptions();
    void StartSync();
    void StartSlideSync();
    void StartSyncRecordAudio();
    void StartSyncRecordVideo();
    /// 0..3; stored in the settings, the window is redrawn.
    void SetVisualStyle(int style);

    libribbon::IRibbonEx& GetRibbon() { return ribbon_; }
    CMFCRibbonStatusBar& GetStatusBar() { return statusBar_; }
    CPresentationTimelinePane& GetTimelinePane() { return timelinePane_; }
    CNotesPane& GetNotesPane() { return notesPane_; }
    CSlideThumbnailsPane& GetThumbnailsPane() { return thumbnailsPane_; }
    CPlaybackPane& GetPlaybackPane() { return playbackPane_; }
    CPreviewArea& GetPreviewArea() { return previewArea_; }
    libribbon::IRibbonUndoRedoButton* GetUndoButton() { return undoButton_; }
    libribbon::IRibbonUndoRedoButton* GetRedoButton() { return redoButton_; }
    /// The text of the status bar's scale label ("100%").
    std::wstring GetScaleText() const;
    /// Every control under the string id enabled or disabled.
    void EnableControls(const std::wstring& id, bool enable);

    void OnCursorChanged(unsigned int position) override;
    void OnStateChanged(unsigned int state) override;
    void RecalcLayout(BOOL notify = TRUE) override;
    BOOL PreCreateWindow(CREATESTRUCTW& create) override;

    int OnCreate(LPCREATESTRUCTW create);
    void OnShowWindow(BOOL show, UINT status);
    void OnClose();
    void OnGetMinMaxInfo(MINMAXINFO* info);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    UINT OnPowerBroadcast(UINT event, LPARAM data);
    void OnRibbonCommand(UINT id);
    void OnUndo() { Step(true); }
    void OnRedo() { Step(false); }
    void OnPresentationLoadedCommand() { OnPresentationLoaded(); }
    LRESULT OnTimelineRefresh(WPARAM, LPARAM);
    LRESULT OnGetTimelineWindow(WPARAM, LPARAM);

    /// The first show of the process is maximised; tests start over with this.
    static void ResetFirstShowForTesting();

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool CreateBars(LPCREATESTRUCTW create);
    bool CreateStatusBar();
    bool CreatePanes(LPCREATESTRUCTW create);
    void CreateRibbonContents();
    void CreateHomeTab(libribbon::IRibbonTab* tab);
    void CreateViewTab(libribbon::IRibbonTab* tab);
    void CreateApplicationMenu();
    void CreateUndoRedo();
    /// The help button on the ribbon's tab row: picture 0 of the toolbar strip, key tip "a".
    void AddHelpButton();
    /// A button with a translated text and tooltip, its pictures (resource ids, 0 for none) and
    /// its command subscribed; null when the ribbon refused it.
    libribbon::IRibbonButton* AddButton(libribbon::IRibbonTabPanel* panel, const std::wstring& id,
                                        const std::wstring& textKey, const std::wstring& tooltipKey,
                                        void (CMainFrame::*command)(), UINT largeImage, UINT smallImage);
    /// A check box with the option's value; the handler gets the new check state.
    libribbon::IRibbonCheckBox* AddCheckBox(libribbon::IRibbonTabPanel* panel, const std::wstring& id,
                                            const std::wstring& textKey, const std::wstring& tooltipKey, bool checked,
                                            void (CMainFrame::*handler)(bool));
    /// The id a translated text gives a control, or the key when the text is empty or taken.
    std::wstring TranslatedId(const std::wstring& key);
    void OnHistoryChanged();
    void RefreshControlsByState(unsigned int state);
    /// Nothing records or runs a synchronised session: the model may be edited.
    static bool IsEditorIdle();
    void AfterZoom();
    /// The caption of the window's message boxes.
    static LPCWSTR AppTitle();
    /// Undo or redo the steps picked in the button's list, one unless picked there.
    void Step(bool undo);
    /// The timeline's rows follow ShowAudio and ShowVideo.
    void UpdateTimelineRows();
    /// The media controller's operation, only while a presentation is open.
    void RunMode(void (IMediaController::*start)());
    void ShowImportError();
    CTamberlyDoc* GetTamberlyDoc();
    /// Save through the document; false when the save failed.
    bool SaveDocument();
    /// Stops what plays, records or runs a synchronised session.
    void StopEverything();
    void ShowPane(CBasePane* pane, bool show);
    /// The ribbon control follows the enabled state `dispatcher` gives for
    /// `controlId`, held disabled while `allowed` (when given) is false.
    void FollowControlState(libribbon::IRibbonControl* control, unsigned int controlId,
                            IControlsStateDispatcher& dispatcher, std::function<bool()> allowed = {});
    /// The dispatchers forget the ribbon's controls before the ribbon goes.
    void RemoveControlStateListeners();

    dvkutils::gdiplus_holder gdiplus_;
    CPreviewArea previewArea_;
    CNotesPane notesPane_;
    CSlideThumbnailsPane thumbnailsPane_;
    CPresentationTimelinePane timelinePane_{&GetCursorMover()};
    CPlaybackPane playbackPane_;
    CMFCRibbonStatusBar statusBar_;
    CMFCRibbonStatusBarPane* scaleLabel_ = nullptr;
    CMFCRibbonSlider* zoomSlider_ = nullptr;
    libribbon::CRibbon ribbon_{115, 114};
    libribbon::CControlsIdentifierManagerImpl<libribbon::IControlsIdentifierManager> identifiers_{kFirstRibbonCommand,
                                                                                                  kLastRibbonCommand};
    libribbon::IRibbonUndoRedoButton* undoButton_ = nullptr;
    libribbon::IRibbonUndoRedoButton* redoButton_ = nullptr;
    std::unique_ptr<CUndoRedoLists> undoRedo_;
    std::uint32_t historyCookie_ = 0;
    bool historySubscribed_ = false;
    bool ribbonCreated_ = false;
    libribbon::IRibbonCheckBox* slidesCheck_ = nullptr;
    libribbon::IRibbonCheckBox* notesCheck_ = nullptr;
    std::wstring recordAudioId_;
    std::wstring recordVideoId_;
    bool firstLoad_ = true;
    std::vector<std::pair<IControlsStateDispatcher*, boost::shared_ptr<IControlStateListener>>> stateListeners_;
};

} // namespace libtamberly

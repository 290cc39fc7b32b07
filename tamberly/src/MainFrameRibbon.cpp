// What the main window builds in WM_CREATE: the ribbon with its tabs, panels
// and controls, the undo and redo buttons, the status bar, the centre window
// and the four docking panes.

#include <tamberly/MainFrame.h>

#include <tamberly/ImportDialogs.h>
#include <tamberly/RibbonControlStateListener.h>

#include <libtamberly/CommandsList.h>
#include <libtamberly/ControlsStateDispatcher.h>
#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/MainWindow.h>
#include <libtamberly/Settings.h>

#include <libribbon/IRibbonApplicationButton.h>
#include <libribbon/IRibbonApplicationMenu.h>
#include <libribbon/IRibbonButton.h>
#include <libribbon/IRibbonCheckBox.h>
#include <libribbon/IRibbonQuickAccessPanel.h>

#include <libi18n/Translate.h>

#include <mfc/gdi_object.h>
#include <mfc/ribbon_button.h>
#include <mfc/toolbar_images.h>

#include <mfc/win_app.h>

#include <win32/gdi.h>
#include <win32/window.h>

namespace libtamberly {

namespace {

constexpr UINT kStatusBarId = 59393;
constexpr int kThumbnailsWidth = 140;
constexpr int kPlaybackHeight = 72;
constexpr int kTimelineHeight = 215;
/// Width of the undo and redo buttons' drop-down lists.
constexpr int kActionListWidth = 400;
/// The strip of 16 x 16 toolbar pictures whose first is the help button's.
constexpr UINT kToolbarStrip = 113;

/// The application's picture of that resource id, or null.
HBITMAP LoadPicture(UINT id)
{
    // The bitmap belongs to the caller, who deletes it once the control has been given it. Id 0 is
    // answered without a resource lookup, so callers can pass 0 for a size they have no picture
    // for.
    return id == 0 ? nullptr : ::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
}

/// Sets the picture of that resource id (none for 0); a picture that fails to load leaves none.
template <class Button>
void SetPicture(Button& button, UINT id, bool large)
{
    if (HBITMAP picture = LoadPicture(id)) {
        // The bitmap is deleted as soon as SetImage returns, so this function owns the handle just
        // for the length of the call and nothing may use it afterwards. With no picture the button
        // is left untouched.
        button.SetImage(picture, large);
        ::DeleteObject(picture);
    }
}

} // namespace

// Handles WM_CREATE. The base class goes first because the docking, the bars and the panes all
// need a frame that is already set up. A return of -1 tells Windows to destroy the window again,
// which is how a failed bar or pane ends the creation.
int CMainFrame::OnCreate(LPCREATESTRUCTW create)
{
    if (CAcceleratorKeysHandler::OnCreate(create) == -1)
        return -1;
    SetVisualStyle(controller::GetSettings().GetVisualStyle());
    CenterWindow();
    CDockingManager::SetDockingMode(0);
    if (GetTitle().IsEmpty())
        SetTitle(AppTitle());
    // What the editor core asks of this window goes through these.
    SetMainWindowLink(this);
    // The link and the handle are given to the editor core before CreateBars, which already works
    // with the editor: it subscribes to the command history and refreshes the controls from the
    // current state.
    SetMainWindow(m_hWnd);
    InstallImportDialogs();
    if (!CreateBars(create))
        return -1;
    // The layout is calculated once all bars and panes exist. The two calls after it make the
    // window topmost and then ordinary again, which brings it in front of the other windows
    // without keeping it there; neither call moves or sizes it.
    RecalcLayout();
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return 0;
}

// Builds the parts in the order they depend on each other and stops with false at the first bar,
// area or pane that cannot be created. The ribbon's contents come before the panes, so code that
// fills the tabs may use the pane objects but not their windows.
bool CMainFrame::CreateBars(LPCREATESTRUCTW create)
{
    if (!ribbon_.Create(this))
        return false;
    // This has to come before the first control is added, because TranslatedId asks identifiers_
    // whether a text already names another control.
    ribbon_.SetIdentifierManager(&identifiers_);
    CreateRibbonContents();
    AddHelpButton();
    if (!CreateStatusBar())
        return false;
    if (!previewArea_.Create(this, CRect(0, 0, 0, 0), kPreviewId))
        return false;
    // The view only carries the document's hints; the preview area takes its place.
    if (CWnd* view = GetDescendantWindow(static_cast<int>(AFX_IDW_PANE_FIRST), TRUE))
        view->ShowWindow(SW_HIDE);
    if (!CreatePanes(create))
        return false;
    // Reached only when every step above succeeded; an early return leaves the flag as it was. The
    // refreshes below need the finished controls, so they come after it.
    ribbonCreated_ = true;
    UpdateRecordButtons();
    // The controls take over the state the editor has at this moment. Undo and redo are disabled
    // after that, so both start disabled whatever the refresh did to them. Either pointer can be
    // null when the quick access panel gave no button.
    RefreshControlsByState(controller::CEditor::Instance().GetState().Get());
    if (undoButton_)
        undoButton_->Enable(false);
    if (redoButton_)
        redoButton_->Enable(false);
    return true;
}

bool CMainFrame::CreateStatusBar()
{
    if (!statusBar_.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kStatusBarId))
        return false;
    // The status bar takes over the elements created with new and deletes them itself. The members
    // scaleLabel_ and zoomSlider_ therefore only point at elements and must not be deleted or used
    // once the bar is gone.
    statusBar_.AddElement(new CMFCRibbonStatusBarPane(kReadyPaneId, L"Ready", TRUE), L"Ready");
    // The last argument is a sample of the widest text the label has to hold. The pane reserves
    // its width from it, so a change from a short percentage to a long one does not shift the
    // slider beside it.
    scaleLabel_ = new CMFCRibbonStatusBarPane(kScalePaneId, L"Scale", TRUE, nullptr, L"10000%");
    statusBar_.AddExtendedElement(scaleLabel_, L"Scale");
    statusBar_.ModifyStyle(SBARS_SIZEGRIP, 0);
    zoomSlider_ = new CMFCRibbonSlider(kZoomSliderId, 100);
    // The range is set before the position, so that the position is judged against 0 to 100 and
    // not against the slider's default range.
    zoomSlider_->SetRange(0, 100);
    zoomSlider_->SetPos(0, TRUE);
    statusBar_.AddExtendedElement(zoomSlider_, L"Scale");
    return true;
}

// Creates the four panes and docks each right after its creation, since DockPane needs an existing
// window. The first pane that cannot be created ends the method with false, and the ones after it
// are not attempted.
bool CMainFrame::CreatePanes(LPCREATESTRUCTW create)
{
    const CSettings& settings = controller::GetSettings();
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    // A size of zero or below, which includes the negative value of CW_USEDEFAULT, is replaced by
    // the minimum. With a width of 1000 the playback and timeline panes start at 1000 - 140 = 860,
    // beside the thumbnails.
    const int cx = create->cx > 0 ? create->cx : kMinWidth;
    const int cy = create->cy > 0 ? create->cy : kMinHeight;
    if (!thumbnailsPane_.Create(Translate(L"TQ_PANEL_SLIDES").c_str(), this, CRect(0, 0, kThumbnailsWidth, cy), TRUE,
                                kThumbnailsPaneId, style | CBRS_LEFT, 8, 8))
        return false;
    DockPane(&thumbnailsPane_);
    // The pane is docked first and hidden afterwards if the settings say so, which gives a hidden
    // pane its docked place for when it is shown later. The two FALSE arguments apply the change
    // at once and leave the pane inactive.
    CAcceleratorKeysHandler::ShowPane(&thumbnailsPane_, settings.GetShowThumbnails(), FALSE, FALSE);
    // This pane and the timeline below it have no caption text and are created without a gripper,
    // unlike the thumbnails and the notes, which carry a translated title.
    if (!playbackPane_.Create(L"", this, CRect(0, 0, cx - kThumbnailsWidth, kPlaybackHeight), FALSE, kPlaybackPaneId,
                              style | CBRS_BOTTOM, 0, 0))
        return false;
    DockPane(&playbackPane_);
    if (!timelinePane_.Create(L"", this, CRect(0, 0, cx - kThumbnailsWidth, kTimelineHeight), FALSE, kTimelinePaneId,
                              style | CBRS_BOTTOM, 0, 0))
        return false;
    DockPane(&timelinePane_);
    if (!notesPane_.Create(Translate(L"TQ_PANEL_NOTES").c_str(), this, CRect(0, 0, settings.GetNotesPaneWidth(), cy),
                           TRUE, kNotesPaneId, style | CBRS_RIGHT, 12, 12))
        return false;
    DockPane(&notesPane_);
    CAcceleratorKeysHandler::ShowPane(&notesPane_, settings.GetShowNotes(), FALSE, FALSE);
    return true;
}

// Ask for the id before adding the control. If two keys both translate to "Record", the first
// control is named "Record" and the second gets its key. Once a control bears the text, a second
// call for its own key gives the key too, so a caller that needs the id later has to keep the
// result.
std::wstring CMainFrame::TranslatedId(const std::wstring& key)
{
    // A translation can be empty or equal another control's id: then the key names the control.
    const std::wstring text = Translate(key);
    if (text.empty() || identifiers_.GetId(text) != 0)
        return key;
    return text;
}

// Adds a button whose click runs a method of this window. A null panel, or a panel that gives no
// button, leads to a null result, which FollowControlState accepts, so the calls can be nested
// without a check. The two picture ids stand for the large and the small size, and 0 leaves that
// size unset.
libribbon::IRibbonButton* CMainFrame::AddButton(libribbon::IRibbonTabPanel* panel, const std::wstring& id,
                                                const std::wstring& textKey, const std::wstring& tooltipKey,
                                                void (CMainFrame::*command)(), UINT largeImage, UINT smallImage)
{
    libribbon::IRibbonButton* button = panel ? panel->GetControls()->AddButton(id) : nullptr;
    if (!button)
        return nullptr;
    const std::wstring text = Translate(textKey);
    // A missing translation shows the id as the label, so the button never appears without text
    // unless the id is empty as well.
    button->SetText(text.empty() ? id : text);
    SetPicture(*button, largeImage, true);
    SetPicture(*button, smallImage, false);
    button->SetToolTipText(Translate(tooltipKey));
    // The subscription captures this window and calls the method on it, so the window object has
    // to live as long as the button can raise events. The event's kind is not looked at.
    button->Subscribe(
        [this, command](libribbon::IRibbonControl&, libribbon::RibbonControlEvent) { (this->*command)(); }, 0);
    return button;
}

// Ties a control's enabled state to what a dispatcher reports for controlId, narrowed by the
// optional condition in allowed. A null control is ignored and registers nothing.
void CMainFrame::FollowControlState(libribbon::IRibbonControl* control, unsigned int controlId,
                                    IControlsStateDispatcher& dispatcher, std::function<bool()> allowed)
{
    if (!control)
        return;
    boost::shared_ptr<IControlStateListener> listener(
        new CRibbonControlStateListener(control, controlId, std::move(allowed)));
    dispatcher.AddListener(listener);
    // The dispatcher is kept beside its listener because the listeners are spread over two of
    // them, the slides controller and the shared dispatcher. Only its address is stored, so it
    // must still exist when RemoveControlStateListeners runs.
    stateListeners_.emplace_back(&dispatcher, listener);
}

void CMainFrame::RemoveControlStateListeners()
{
    // Each listener is taken out of the dispatcher it was added to while the list still holds it;
    // clearing the list afterwards gives up this window's share. A second call finds an empty list
    // and does nothing.
    for (const auto& [dispatcher, listener] : stateListeners_)
        dispatcher->RemoveListener(listener.get());
    stateListeners_.clear();
}

libribbon::IRibbonCheckBox* CMainFrame::AddCheckBox(libribbon::IRibbonTabPanel* panel, const std::wstring& id,
                                                    const std::wstring& textKey, const std::wstring& tooltipKey,
                                                    bool checked, void (CMainFrame::*handler)(bool))
{
    libribbon::IRibbonCheckBox* box = panel ? panel->GetControls()->AddCheckBox(id) : nullptr;
    if (!box)
        return nullptr;
    const std::wstring text = Translate(textKey);
    box->SetText(text.empty() ? id : text);
    box->SetToolTipText(Translate(tooltipKey));
    // The initial check is set before the subscription, so filling the box from the settings does
    // not call the handler and cannot write the same setting back.
    box->SetCheck(checked);
    box->Subscribe(
        [this, handler](libribbon::IRibbonControl& control, libribbon::RibbonControlEvent) {
            // The state is read from the control that raised the event, and the cast skips the
            // handler if that control is not a check box.
            if (auto* checkBox = dynamic_cast<libribbon::IRibbonCheckBox*>(&control))
                (this->*handler)(checkBox->IsChecked());
        },
        0);
    return box;
}

// The tabs come before the application menu because most menu items reuse the ids of buttons
// created on the tabs. The layout is calculated once at the end, when all contents are in place.
void CMainFrame::CreateRibbonContents()
{
    CreateHomeTab(ribbon_.GetTabs()->AddTab(Translate(L"TQ_TAB_HOME"), L"", -1, false));
    CreateViewTab(ribbon_.GetTabs()->AddTab(Translate(L"TQ_TAB_VIEW"), L"", -1, false));
    CreateApplicationMenu();
    CreateUndoRedo();
    ribbon_.RecalcLayout();
}

void CMainFrame::CreateHomeTab(libribbon::IRibbonTab* tab)
{
    libribbon::IRibbonTabPanels* panels = tab->GetPanels();
    const auto panel = [&](const wchar_t* key) { return panels->AddPanel(Translate(key), 0, -1); };

    libribbon::IRibbonTabPanel* close = panel(L"TQ_PANEL_CLOSE");
    AddButton(close, L"TQ_BUT_SAVE_N_CLOSE", L"TQ_BUT_SAVE_N_CLOSE", L"TQ_BUT_SAVE_N_CLOSE_TOOLTIP",
              &CMainFrame::OnSaveAndClose, 392, 0);

    libribbon::IRibbonTabPanel* timing = panel(L"TQ_PANEL_TIMING");
    // The id is kept in a member because it may be the translated text or the key, depending on
    // what was free when it was asked for. The id and the visible text are separate: AddButton
    // translates the key again for the label.
    recordAudioId_ = TranslatedId(L"TQ_BUT_RECORD_SLIDE_A");
    AddButton(timing, recordAudioId_, L"TQ_BUT_RECORD_SLIDE_A", L"TQ_BUT_RECORD_SLIDE_A_TOOLTIP",
              &CMainFrame::StartSyncRecordAudio, 0, 403);
    recordVideoId_ = TranslatedId(L"TQ_BUT_RECORD_SLIDE_V");
    AddButton(timing, recordVideoId_, L"TQ_BUT_RECORD_SLIDE_V", L"TQ_BUT_RECORD_SLIDE_V_TOOLTIP",
              &CMainFrame::StartSyncRecordVideo, 0, 404);
    AddButton(timing, L"TQ_BUT_SYNC", L"TQ_BUT_SYNC", L"TQ_BUT_SYNC_TOOLTIP", &CMainFrame::StartSync, 0, 432);
    // The timeline pane has no window yet, since CreatePanes runs after the ribbon is filled. Only
    // its controller is taken here, which belongs to the pane object and not to its window.
    CSlidesController& slides = timelinePane_.GetSlidesController();
    // The ribbon button follows the state reported under the timeline header's id, so the ribbon
    // needs no rule of its own for when the next slide can be marked.
    FollowControlState(AddButton(timing, L"TQ_BUT_NEXT_SLIDE", L"TQ_BUT_NEXT_SLIDE", L"TQ_BUT_NEXT_SLIDE_TOOLTIP",
                                 &CMainFrame::OnNextSlide, 0, 436),
                       CPresentationTimelineHeader::kNextSlideId, slides);
    FollowControlState(AddButton(timing, L"TQ_BUT_NEXT_ANIM", L"TQ_BUT_NEXT_ANIM", L"TQ_BUT_NEXT_ANIM_TOOLTIP",
                                 &CMainFrame::OnNextAnimation, 0, 435),
                       CPresentationTimelineHeader::kNextAnimationId, slides);
    timing->GetControls()->AddSeparator(false);
    AddButton(timing, L"TQ_BUT_PREVIEW", L"TQ_BUT_PREVIEW", L"TQ_BUT_PREVIEW_TOOLTIP", &CMainFrame::StartSlideSync, 431,
              0);

    libribbon::IRibbonTabPanel* edit = panel(L"TQ_PANEL_EDIT");
    AddButton(edit, L"TQ_BUT_IMPORT_A", L"TQ_BUT_IMPORT_A", L"TQ_BUT_IMPORT_A_TOOLTIP", &CMainFrame::ImportAudio, 0,
              396);
    AddButton(edit, L"TQ_BUT_IMPORT_V", L"TQ_BUT_IMPORT_V", L"TQ_BUT_IMPORT_V_TOOLTIP", &CMainFrame::ImportVideo, 0,
              397);
    FollowControlState(
        AddButton(edit, L"TQ_BUT_DEL", L"TQ_BUT_DEL", L"TQ_BUT_DEL_TOOLTIP", &CMainFrame::OnDelete, 0, 430),
        CControlsStateDispatcher::kDeleteClipsControlId, CControlsStateDispatcher::Instance(),
        // The timeline tells of its selection also while a recording writes into the tracks.
        &CMainFrame::IsEditorIdle);

    const CSettings& settings = controller::GetSettings();
    libribbon::IRibbonTabPanel* view = panel(L"TQ_PANEL_VIEW");
    AddCheckBox(view, TranslatedId(L"TQ_CHECK_PIN_TRACKS"), L"TQ_CHECK_PIN_TRACKS", L"TQ_CHECK_PIN_TRACKS_TOOLTIP",
                settings.GetPinTracks(), &CMainFrame::SetPinTracks);
    // The box shows a distance as yes or no: a snap distance of 0 is unchecked, any other value is
    // checked.
    AddCheckBox(view, L"TQ_CHECK_STICKY_TRACKS", L"TQ_CHECK_STICKY_TRACKS", L"TQ_CHECK_STICKY_TRACKS_TOOLTIP",
                settings.GetSnapDistance() != 0, &CMainFrame::SetStickyTracks);
    AddCheckBox(view, L"TQ_CHECK_TRACKS_VOLUME", L"TQ_CHECK_TRACKS_VOLUME", L"TQ_CHECK_TRACKS_VOLUME_TOOLTIP",
                settings.GetTracksVolumeMode(), &CMainFrame::SetTracksVolumeMode);

    libribbon::IRibbonTabPanel* tools = panel(L"TQ_PANEL_TOOLS");
    AddButton(tools, L"TQ_BUT_OPTIONS", L"TQ_BUT_OPTIONS", L"TQ_BUT_OPTIONS_TOOLTIP", &CMainFrame::ShowOptions, 428,
              429);
}

void CMainFrame::CreateViewTab(libribbon::IRibbonTab* tab)
{
    libribbon::IRibbonTabPanels* panels = tab->GetPanels();
    const CSettings& settings = controller::GetSettings();
    libribbon::IRibbonTabPanel* show = panels->AddPanel(Translate(L"TQ_PANEL_SHOW"), 0, -1);
    // The slides and notes boxes start from the same two settings that CreatePanes passes to
    // ShowPane, so box and pane agree when the window opens.
    slidesCheck_ = AddCheckBox(show, L"TQ_CHECK_SLIDES", L"TQ_CHECK_SLIDES", L"TQ_CHECK_SLIDES_TOOLTIP",
                               settings.GetShowThumbnails(), &CMainFrame::ShowThumbnails);
    notesCheck_ = AddCheckBox(show, L"TQ_CHECK_NOTES", L"TQ_CHECK_NOTES", L"TQ_CHECK_NOTES_TOOLTIP",
                              settings.GetShowNotes(), &CMainFrame::ShowNotes);
    show->GetControls()->AddSeparator(false);
    AddCheckBox(show, L"TQ_CHECK_VIDEO", L"TQ_CHECK_VIDEO", L"TQ_CHECK_VIDEO_TOOLTIP", settings.GetShowVideo(),
                &CMainFrame::ShowVideo);
    AddCheckBox(show, L"TQ_CHECK_AUDIO", L"TQ_CHECK_AUDIO", L"TQ_CHECK_AUDIO_TOOLTIP", settings.GetShowAudio(),
                &CMainFrame::ShowAudio);

    libribbon::IRibbonTabPanel* zoom = panels->AddPanel(Translate(L"TQ_PANEL_ZOOM"), 0, -1);
    AddButton(zoom, L"TQ_BUT_ALL", L"TQ_BUT_ALL", L"TQ_BUT_ALL_TOOLTIP", &CMainFrame::ZoomToAll, 437, 0);
    AddButton(zoom, L"TQ_BUT_ZOOM", L"TQ_BUT_ZOOM", L"TQ_BUT_ZOOM_TOOLTIP", &CMainFrame::ZoomToSlide, 438, 0);
}

void CMainFrame::CreateApplicationMenu()
{
    if (libribbon::IRibbonApplicationButton* button = ribbon_.GetApplicationButton()) {
        if (HBITMAP picture = LoadPicture(112)) {
            button->SetImage(picture);
            ::DeleteObject(picture);
        }
    }
    libribbon::IRibbonApplicationMenu* menu = ribbon_.GetApplicationMenu();
    if (!menu)
        return;
    // The items share their ids with the ribbon's buttons, whose handlers they reach.
    const auto item = [&](libribbon::IRibbonButton* button, const wchar_t* textKey, const wchar_t* tooltipKey,
                          UINT largeImage, UINT smallImage) {
        // A null button is passed through, so the Close item below can test the result once, after
        // the texts and pictures have been set.
        if (!button)
            return button;
        button->SetText(Translate(textKey));
        SetPicture(*button, largeImage, true);
        SetPicture(*button, smallImage, false);
        button->SetToolTipText(Translate(tooltipKey));
        return button;
    };
    item(menu->AddButton(L"TQ_BUT_SAVE_N_CLOSE"), L"TQ_BUT_SAVE_N_CLOSE", L"TQ_BUT_SAVE_N_CLOSE_TOOLTIP", 392, 0);
    // No tab has a button with this id, so Close is the one item that gets its own handler here.
    // WM_CLOSE is posted and not sent: the window starts closing after the menu's event has
    // returned, not while the menu is still inside its own call.
    if (libribbon::IRibbonButton* close =
            item(menu->AddButton(L"TQ_BUT_CLOSE"), L"TQ_BUT_CLOSE", L"TQ_PANEL_CLOSE_TOOLTIP", 393, 0))
        close->Subscribe([this](libribbon::IRibbonControl&, libribbon::RibbonControlEvent) { PostMessage(WM_CLOSE); },
                         0);
    menu->AddSeparator();
    item(menu->AddButton(L"TQ_BUT_IMPORT_A"), L"TQ_BUT_IMPORT_A", L"TQ_BUT_IMPORT_A_TOOLTIP", 394, 396);
    item(menu->AddButton(L"TQ_BUT_IMPORT_V"), L"TQ_BUT_IMPORT_V", L"TQ_BUT_IMPORT_V_TOOLTIP", 395, 397);
    // The item shares the id of the Options button on the Home tab but shows its own text, so its
    // label can differ while the command stays the same.
    item(menu->AddBottomButton(L"TQ_BUT_OPTIONS"), L"TQ_BUT_MENU_OPTIONS", L"TQ_BUT_OPTIONS_TOOLTIP", 0, 429);
}

void CMainFrame::CreateUndoRedo()
{
    libribbon::IRibbonQuickAccessPanel* quickAccess = ribbon_.GetQuickAccessPanel();
    undoButton_ = quickAccess->AddUndoButton(L"undo_button_id", L"");
    redoButton_ = quickAccess->AddRedoButton(L"redo_button_id", L"");
    // Both buttons get the same treatment, undo with picture 313 and redo with 314, in the small
    // size only. A button that could not be added is skipped.
    for (auto [button, picture] : {std::make_pair(undoButton_, 313u), std::make_pair(redoButton_, 314u)}) {
        if (!button)
            continue;
        SetPicture(*button, picture, false);
        button->SetMaxMenuWidth(kActionListWidth);
    }
    CCommandsList& history = controller::CEditor::Instance().GetCommands();
    undoRedo_ = std::make_unique<CUndoRedoLists>(history, undoButton_, redoButton_);
    // The history belongs to the editor instance and not to this window, while the callback
    // captures the window. It therefore has to be removed with historyCookie_ before the window
    // object goes away; historySubscribed_ tells whether the cookie holds a subscription.
    historyCookie_ = history.AddListener([this](const boost::shared_ptr<ICommand>&) { OnHistoryChanged(); });
    historySubscribed_ = true;
}

void CMainFrame::AddHelpButton()
{
    CMFCToolBarImages strip;
    // The size is set before loading, since it decides how the strip is cut into single pictures.
    strip.SetImageSize(CSize(16, 16));
    // The extracted icon does not depend on the local strip. The final TRUE in the button's
    // constructor hands the icon over, and the button destroys it. If the strip fails to load, the
    // button is still added, without a picture.
    HICON icon = strip.Load(kToolbarStrip) ? strip.ExtractIcon(0) : nullptr;
    // No label; the text after the line feed is the key tip.
    auto* help = new CMFCRibbonButton(ID_HELP_BUTTON, L"\na", icon, FALSE, nullptr, TRUE);
    help->SetToolTipText(Translate(L"TQ_HELP_URL_TIP").c_str());
    ribbon_.GetMfcRibbonBar()->AddToTabs(help);
}

void CMainFrame::EnableRibbonKeyTips(bool enable)
{
    ribbon_.GetMfcRibbonBar()->EnableKeyTips(enable ? TRUE : FALSE);
}

} // namespace libtamberly

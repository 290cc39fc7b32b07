/*
 * Keeps the single editor controller and the presentation cursor, and opens, saves and closes
 * presentations through PowerPoint. OpenPresentation closes what is open, opens the file and hands
 * it to SetPresentation, which builds the model and takes it over. Save writes the model back and
 * moves the command history's save point, against which IsPresentationModified later compares.
 * ClosePresentation stops the media work, clears the history, lets go of the model and closes the
 * window, in that order.
 */
#include <libtamberly/Editor.h>

#include <libtamberly/ICommand.h>
#include <libtamberly/IImportedCopyHolder.h>
#include <libtamberly/IMediaController.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IRecordController.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/PresentationCursor.h>
#include <libtamberly/globals.h>

#include <libpresentation/CNarrationCache.h>
#include <libpresentation/CPresentationInfoStore.h>
#include <libpresentation/CSerializerPresentation.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/ISlidesModified.h>
#include <libpresentation/ResourceFolder.h>
#include <libpresentation/ResourceFolderFinder.h>

#include <genswf/PPTApplication.h>
#include <genswf/PPTException.h>
#include <genswf/PptPresentation.h>
#include <genswf/PptPresentations.h>

#include <libi18n/Translate.h>

#include <dvkutils/path_utils.h>

#include <win32/message_box.h>

#include <boost/make_shared.hpp>
#include <boost/pointer_cast.hpp>

#include <cstdlib>
#include <exception>
#include <new>

namespace libtamberly::controller {
namespace {

// Plain pointers rather than function-local statics: the controller's members
// reach Instance while it is being built, which a function-local static would
// not survive (its initialisation would be re-entered).
CEditor* editor = nullptr;
// Created on demand by GetPresentationCursor and owned here, not by the controller, so it can
// outlive the controller's members.
CPresentationCursor* cursor = nullptr;

// The resource folder's subfolder of the narration cache.
constexpr unsigned int kCacheSubfolder = 4;

SModeControllerFactory& Factory()
{
    static SModeControllerFactory factory = DefaultModeControllerFactory();
    return factory;
}

void ShowErrorMessage(const wchar_t* key)
{
    MessageBoxW(nullptr, Translate(key).c_str(), L"Tamberly", MB_OK | MB_ICONERROR);
}

} // namespace

CEditor& CEditor::Instance()
{
    if (editor)
        return *editor;
    void* storage = ::operator new(sizeof(CEditor));
    // Published before the constructor runs, so a member calling Instance meanwhile gets this same
    // object, still unfinished. Such a caller may use only what is already built.
    editor = static_cast<CEditor*>(storage);
    try {
        new (storage) CEditor();
    } catch (...) {
        // Cleared so that the next call starts afresh instead of returning an object that was
        // never completed.
        editor = nullptr;
        ::operator delete(storage);
        throw;
    }
    // The initialiser runs once, so the exit handler is registered a single time even if the
    // instance is destroyed and built again.
    static const bool registered = std::atexit(&CEditor::DestroyInstances) == 0;
    (void)registered;
    return *editor;
}

// The factory is read only while a CEditor is being constructed, so a new one has no effect on an
// existing instance.
void CEditor::SetModeControllerFactory(SModeControllerFactory factory)
{
    Factory() = std::move(factory);
}

void CEditor::DestroyInstanceForTesting()
{
    DestroyInstances();
}

void CEditor::DestroyInstances()
{
    // The controller first: its members unsubscribe from the cursor as they go.
    if (editor) {
        // Matches the placement new in Instance. The pointer stays set until the destructor is
        // through, so a member calling Instance on its way out gets this object and doesn't create
        // another.
        editor->~CEditor();
        ::operator delete(editor);
        editor = nullptr;
    }
    delete cursor;
    cursor = nullptr;
}

CEditor::CEditor()
    : mediaController_(Factory().media()), playbackController_(Factory().playback()),
      recordController_(Factory().record()), syncController_(Factory().sync())
{
    settings_.Load();
}

CEditor::~CEditor()
{
    // An exception leaving the destructor would terminate the process.
    try {
        settings_.Save();
    } catch (...) {
        // The options of this run are lost; the exit goes on.
    }
}

IPresentationCursor& CEditor::GetPresentationCursor()
{
    if (!cursor)
        cursor = new CPresentationCursor();
    return *cursor;
}

boost::shared_ptr<const libpresentation::IPresentation> CEditor::GetPresentation() const
{
    return presentation_;
}

// The previous presentation is gone even if the new one then fails to open. A CPPTException is
// reported to the user and gives false; other exceptions go on to the caller.
bool CEditor::OpenPresentation(const std::wstring& path)
{
    try {
        ClosePresentation();
        const std::wstring fullPath = dvkutils::get_full_path(path);
        const boost::shared_ptr<genswf::CPPTApplication> application =
            genswf::CPPTApplication::Create(genswf::CPPTApplication::StartPowerPoint());
        const CComPtr<PowerPoint::_Application> automation = application->GetInterface();
        if (FAILED(automation->put_Visible(PowerPoint::msoTrue)))
            ReportComError(__FILE_NAME__, __LINE__);
        if (FAILED(automation->put_WindowState(PowerPoint::ppWindowMinimized)))
            ReportComError(__FILE_NAME__, __LINE__);
        const boost::shared_ptr<genswf::CPptPresentation> opened = application->GetPresentations()->Open(
            fullPath, PowerPoint::msoFalse, PowerPoint::msoFalse, PowerPoint::msoTrue);
        const CComPtr<PowerPoint::_Presentation> presentation = opened->GetInterface();
        CComPtr<PowerPoint::DocumentWindows> windows;
        if (FAILED(presentation->get_Windows(&windows)))
            ReportComError(__FILE_NAME__, __LINE__);
        LONG count = 0;
        if (FAILED(windows->get_Count(&count)))
            ReportComError(__FILE_NAME__, __LINE__);
        CComPtr<PowerPoint::DocumentWindow> window;
        // PowerPoint's collections count from 1. This window is kept because CloseDocumentWindow
        // closes the file, and if need be PowerPoint, through it.
        if (FAILED(windows->Item(1, &window)))
            ReportComError(__FILE_NAME__, __LINE__);
        documentWindow_ = window;
        if (SetPresentation(presentation, false))
            return true;
        // The user was told; the file opened for nothing is closed again.
        try {
            CloseDocumentWindow();
        } catch (...) {
        }
        return false;
    } catch (const genswf::CPPTException&) {
        ShowErrorMessage(L"TQ_OPEN_PPT_ERROR_MESSAGE");
        return false;
    }
}

// OpenPresentation passes false for closeFirst: it has already closed the old presentation and
// stored the new window, which a second ClosePresentation would shut.
bool CEditor::SetPresentation(PowerPoint::_Presentation* presentation, bool closeFirst)
{
    try {
        if (closeFirst)
            ClosePresentation();
        // Built aside and taken over only once the whole model stands, so a
        // failure leaves no half-loaded presentation behind.
        const boost::shared_ptr<genswf::CPptPresentation> pptPresentation =
            presentation ? genswf::CPptPresentation::Create(presentation) : nullptr;
        const auto serializer = boost::make_shared<libpresentation::CSerializerPresentation>(pptPresentation);
        const boost::shared_ptr<libpresentation::IPresentation> model =
            libpresentation::CPresentationInfoStore::Load(serializer);
        // Asked for ahead of the assignments below, so that a failure here leaves the members
        // untouched.
        const int version = pptPresentation->GetApplication()->GetVersion();
        pptPresentation_ = pptPresentation;
        serializer_ = serializer;
        presentation_ = model;
        powerPointVersion_ = version;
        state_.Set(0);
        // Runs after the members are set, so code that asks the editor for the presentation finds
        // the new one.
        playbackController_->ReloadTracks();
        return true;
    } catch (...) {
        // Every failure, PowerPoint's (not a std::exception) among them.
    }
    ShowErrorMessage(L"TQ_OPEN_PPT_ERROR_MESSAGE");
    return false;
}

// The modified flag and the save point change only after the serializer has saved, so if that
// fails the presentation still counts as modified.
bool CEditor::Save()
{
    if (!presentation_ || !serializer_)
        return false;
    try {
        libpresentation::CPresentationInfoStore::Save(serializer_.get(), *presentation_);
        const boost::shared_ptr<libpresentation::CResourceFolder> folder =
            libpresentation::CResourceFolderFinder(*serializer_).Find();
        serializer_->Save();
        presentation_->GetSlides()->GetSlidesModified().SetModified(false, libpresentation::SLIDES_MODIFIED_NOTES);
        commands_.SetSavePoint();
        KeepSavedImportedCopies();
        // The cache is tidied last, once the save has gone through; without a resource folder
        // there is none to tidy.
        if (folder)
            libpresentation::CNarrationCache(folder->GetSubfolderPath(kCacheSubfolder), *presentation_->GetNarration())
                .Cleanup();
        return true;
    } catch (...) {
        // Every failure, PowerPoint's (not a std::exception) among them.
    }
    ShowErrorMessage(L"TQ_SAVE_PPT_ERROR_MESSAGE");
    return false;
}

// Tells the commands that are currently done that their import is now part of a saved narration.
// Undone commands in the redo tail are left out, since their imports are not in what was saved.
void CEditor::KeepSavedImportedCopies()
{
    for (std::uint32_t i = 0; i < commands_.GetUndoCount(); ++i)
        if (auto holder = boost::dynamic_pointer_cast<IImportedCopyHolder>(commands_.GetUndoCommand(i)))
            holder->OnNarrationSaved();
}

// The history is cleared while the model is still held, so the commands are released before the
// editor drops its presentation. The window goes last, after the references to the presentation.
void CEditor::ClosePresentation()
{
    // Every step runs whatever the others did, so the editor never keeps half
    // a presentation; the first failure is passed on at the end.
    std::exception_ptr failure;
    auto step = [&failure](auto&& action) {
        try {
            action();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    };
    step([this] { mediaController_->Stop(false); });
    step([this] { recordController_->ReleaseRecording(); });
    step([this] { playbackController_->Close(); });
    step([this] { commands_.Clear(); });
    step([this] {
        presentation_.reset();
        serializer_.reset();
        pptPresentation_.reset();
    });
    step([this] { CloseDocumentWindow(); });
    if (failure)
        std::rethrow_exception(failure);
}

// Closes the window the editor opened, and quits PowerPoint only if that was the last one. Does
// nothing when no window is held, as for a presentation given directly to SetPresentation.
void CEditor::CloseDocumentWindow()
{
    if (!documentWindow_)
        return;
    // Let go of first, so that a failure below does not leave it held.
    CComPtr<PowerPoint::DocumentWindow> window = std::move(documentWindow_);
    documentWindow_ = nullptr;
    // Fetched while the window is still open, because the remaining windows are counted through it
    // afterwards.
    CComPtr<PowerPoint::_Application> application;
    if (FAILED(window->get_Application(&application)))
        ReportComError(__FILE_NAME__, __LINE__);
    window->Close();
    window = nullptr;
    CComPtr<PowerPoint::DocumentWindows> windows;
    if (FAILED(application->get_Windows(&windows)))
        ReportComError(__FILE_NAME__, __LINE__);
    LONG count = 0;
    if (FAILED(windows->get_Count(&count)))
        ReportComError(__FILE_NAME__, __LINE__);
    // With another presentation still open in a window the count is at least 1, and PowerPoint
    // keeps running.
    if (count == 0)
        application->Quit();
}

// A history away from its save point answers true at once and leaves the flag false, so the flag
// is set only when defaulted durations are the sole change. The pointer may be null.
bool CEditor::IsPresentationModified(bool* onlyDefaultedDurations) const
{
    if (onlyDefaultedDurations)
        *onlyDefaultedDurations = false;
    if (!presentation_)
        return false;
    if (!commands_.IsAtSavePoint())
        return true;
    const libpresentation::ISlidesModified& modified = presentation_->GetSlides()->GetSlidesModified();
    if (!modified.IsModified(libpresentation::SLIDES_MODIFIED_NOTES))
        return false;
    if (onlyDefaultedDurations)
        *onlyDefaultedDurations = modified.IsOnlyModified(libpresentation::SLIDES_MODIFIED_DEFAULTED_DURATION);
    return true;
}

} // namespace libtamberly::controller

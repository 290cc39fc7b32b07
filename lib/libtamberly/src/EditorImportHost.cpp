/*
 * Connects media import to the running editor. The import namespace holds the replaceable factory
 * that makes the dialogs, while CEditorImportHost answers each question and forwards each change
 * through CEditor::Instance. The host stores nothing itself, so its answers follow whatever
 * presentation and cursor the editor has at the moment of the call.
 */
#include "EditorImportHost.h"

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/ImportDlg.h>
#include <libtamberly/TimelineController.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/ResourceFolder.h>

#include <stdexcept>

namespace libtamberly {

namespace import {

namespace {

// Built on first use, so a factory can be installed even during static initialisation elsewhere.
// It starts empty, and CreateImportDialog throws until one is set.
ImportDialogFactory& Factory()
{
    static ImportDialogFactory factory;
    return factory;
}

} // namespace

// Passing an empty factory uninstalls the current one.
void SetImportDialogFactory(ImportDialogFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<IImportDlg> CreateImportDialog(bool video, bool slideAtCursor)
{
    if (!Factory())
        throw std::logic_error("no import dialog");
    return Factory()(video, slideAtCursor);
}

} // namespace import

namespace controller {

bool CEditorImportHost::IsPresentationOpen() const
{
    return CEditor::Instance().GetPresentation() != nullptr;
}

unsigned int CEditorImportHost::GetCursorTime() const
{
    return CEditor::Instance().GetPresentationCursor().GetPosition();
}

// Writes start only when returning true. On a shared boundary the later slide counts: with slides
// 0-4000 and 4000-9000, a cursor at 4000 gives 4000.
bool CEditorImportHost::GetSlideStartAtCursor(unsigned int& start) const
{
    const int index = FindSlideIndexAtTime(GetCursorTime(), true);
    const auto presentation = CEditor::Instance().GetPresentation();
    if (index < 0 || !presentation)
        return false;
    start = presentation->GetSlides()->GetSlide(static_cast<unsigned int>(index)).GetStartTime();
    return true;
}

boost::shared_ptr<libpresentation::media::IAudioTracks> CEditorImportHost::GetAudioTracks()
{
    return CEditor::Instance().GetTimelineController().GetAudioTracks();
}

boost::shared_ptr<libpresentation::media::IVideoTracks> CEditorImportHost::GetVideoTracks()
{
    return CEditor::Instance().GetTimelineController().GetVideoTracks();
}

// Looked up from the editor's current serializer on each call, so no folder of an earlier
// presentation is held here.
boost::shared_ptr<libpresentation::CResourceFolder> CEditorImportHost::GetResourceFolder()
{
    return libpresentation::GetResourceFolder(CEditor::Instance().GetSerializerPresentation());
}

std::unique_ptr<import::IImportDlg> CEditorImportHost::CreateImportDialog(bool video, bool slideAtCursor)
{
    // The qualification matters: the bare name would find this member and recurse.
    return import::CreateImportDialog(video, slideAtCursor);
}

void CEditorImportHost::ImportAudioTrack(const boost::shared_ptr<libpresentation::media::IAudioTrack>& track,
                                         bool ownsImportedCopy)
{
    CEditor::Instance().GetTimelineController().ImportAudioTrack(track, ownsImportedCopy);
}

void CEditorImportHost::ImportVideoTrack(const boost::shared_ptr<libpresentation::media::IVideoTrack>& track,
                                         bool ownsImportedCopy)
{
    CEditor::Instance().GetTimelineController().ImportVideoTrack(track, ownsImportedCopy);
}

void CEditorImportHost::BeginTrackOperation(const std::wstring& description)
{
    CEditor::Instance().GetTimelineController().BeginTrackOperation(description);
}

void CEditorImportHost::EndTrackOperation()
{
    CEditor::Instance().GetTimelineController().EndTrackOperation();
}

} // namespace controller
} // namespace libtamberly

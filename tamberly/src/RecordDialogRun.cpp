/*
 * Runs the modal dialog that records narration, for audio or for video, and returns the dialog's
 * result. RunRecordDialog moves the cursor to the start slide, limits playback to one kind of
 * track and prepares the slide show, whose window then owns the dialog. A scope object made before
 * the last two steps undoes them on each way out, by return or by exception. Without slides, or
 * when the preparation fails, the result is IDCANCEL.
 */
#include <tamberly/RecordDialogRun.h>

#include <tamberly_ui/RecordNarrationDlg.h>

#include <libtamberly/Editor.h>
#include <libtamberly/IPlaybackController.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/TamberlyState.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/ISlidesModified.h>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace libtamberly {

namespace {

/// Puts back what the run changed, whichever way it ends.
class CRunScope {
public:
    CRunScope(libpresentation::ISlidesModified& modified) : modified_(modified)
    {
        // Durations defaulted at load stay marked whatever the dialog does.
        defaulted_ = modified_.IsModified(libpresentation::SLIDES_MODIFIED_DEFAULTED_DURATION);
        if (defaulted_)
            modified_.SetModified(false, libpresentation::SLIDES_MODIFIED_DEFAULTED_DURATION);
    }
    ~CRunScope()
    {
        controller::CEditor& editor = controller::CEditor::Instance();
        if (defaulted_)
            modified_.SetModified(true, libpresentation::SLIDES_MODIFIED_DEFAULTED_DURATION);
        // An exception must not leave a destructor, where it would end the program. Catching it
        // here also lets the editor's state go back to 0 when closing the show fails.
        try {
            editor.GetSyncController().CloseSlideShow();
            editor.GetPlaybackController().SetTrackMode(IPlaybackController::kTracksAll);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tamberly: %s\n", error.what());
        }
        editor.GetState().Set(0);
    }
    CRunScope(const CRunScope&) = delete;
    CRunScope& operator=(const CRunScope&) = delete;

private:
    libpresentation::ISlidesModified& modified_;
    bool defaulted_ = false;
};

} // namespace

INT_PTR RunRecordDialog(bool audio)
{
    controller::CEditor& editor = controller::CEditor::Instance();
    const auto presentation = editor.GetPresentation();
    // Ruling out a count of zero also keeps the count minus one below from wrapping round.
    if (!presentation || presentation->GetSlides()->GetCount() == 0)
        return IDCANCEL;
    libpresentation::ISlides& slides = *presentation->GetSlides();
    // The host's slide index comes from outside: past the end means the last slide.
    const unsigned int index =
        std::min(static_cast<unsigned int>(std::max(editor.GetStartSlideIndex(), 0)), slides.GetCount() - 1);
    // A start index of -1 has become 0 here, and 12 in a presentation of ten slides has become 9.
    editor.GetPresentationCursor().SetPosition(slides.GetSlide(index).GetStartTime());

    CRunScope scope(slides.GetSlidesModified());
    try {
        editor.GetPlaybackController().SetTrackMode(audio ? IPlaybackController::kTracksAudioOnly
                                                          : IPlaybackController::kTracksVideoOnly);
        editor.GetSyncController().Prepare();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tamberly: the slide show could not be prepared: %s\n", error.what());
        return IDCANCEL;
    }
    // Declared after the scope, the dialog is destroyed first, so the slide show window that owns
    // it is closed only once the dialog is gone.
    CRecordNarrationDlg dialog(audio);
    return dialog.DoModal(editor.GetSyncController().GetSlideShowWindow());
}

} // namespace libtamberly

// The preview area over the playback pane, as the main window shows them,
// during playback and during a synchronised video recording.

#include "DialogTestFixture.h"
#include "EditorFixture.h"

#include <tamberly_ui/PlaybackPane.h>
#include <tamberly_ui/PreviewArea.h>

#include <libtamberly/RecordSettings.h>
#include <libtamberly/Settings.h>
#include <libtamberly/SyncController.h>

#include <dvkutils/gdiplus.h>

#include <win32/window.h>

#include <memory>

namespace libtamberly {
namespace {

// Stacks the preview area and the playback pane in one popup frame, over an editor that holds
// three slides. The presentation is loaded into the area last, when the slide texts and both
// windows are in place.
class CentreAndPlaybackPaneTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        test::CEditorTest::SetUp();
        CComPtr<ppt::CPresentation> presentation = TakeOverThreeSlides();
        const wchar_t* texts[] = {L"Welcome\rA short talk", L"Agenda\rThe editor\rRecording", L"Questions"};
        for (std::size_t i = 0; i < 3; ++i) {
            presentation->Slides().items[i]->Shapes().items[0]->SetText(texts[i]);
            presentation->Slides().items[i]->background = RGB(235, 240, 250);
        }
        ASSERT_TRUE(
            frame_.CreateEx(0, L"Static", L"Tamberly", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 670), nullptr, 0));
        area_ = std::make_unique<CPreviewArea>();
        ASSERT_TRUE(area_->Create(&frame_, CRect(0, 0, 1000, 600), 59648));
        pane_ = std::make_unique<CPlaybackPane>();
        ASSERT_TRUE(pane_->Create(L"", &frame_, CRect(0, 600, 1000, 670), FALSE, 0xE805,
                                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | CBRS_BOTTOM));
        // MoveWindow takes a width and a height where CRect takes corners, so the last argument is
        // 70: the pane runs from 600 to 600 + 70 = 670, the bottom of the frame.
        pane_->MoveWindow(0, 600, 1000, 70);
        area_->LoadPresentation();
    }
    void TearDown() override
    {
        // The recording test leaves its run going, so it is ended here while the area and the pane
        // still exist.
        Sync().Stop(true);
        pane_.reset();
        area_.reset();
        frame_.DestroyWindow();
        test::CEditorTest::TearDown();
    }
    // The cast is unchecked and holds only as long as the editor's controller really is a
    // CSyncController.
    CSyncController& Sync() { return static_cast<CSyncController&>(Editor().GetSyncController()); }

    // The buttons' pictures are GDI+ bitmaps.
    dvkutils::gdiplus_holder gdiplus_;
    CWnd frame_;
    // Members are destroyed in reverse order, so the area and the pane go before the frame and
    // GDI+.
    std::unique_ptr<CPreviewArea> area_;
    std::unique_ptr<CPlaybackPane> pane_;
};

TEST_F(CentreAndPlaybackPaneTest, Playback)
{
    Editor().GetPresentationCursor().SetPosition(15000);
    Editor().GetState().Set(2);
    // Slides are counted from 0 here: position 15000 lies on the second slide, which is number 1.
    EXPECT_EQ(area_->GetShadow().GetPreview().GetShownSlide(), 1u);
    tamberly_ui_testing::SavePicture(frame_, "main-window-playback.png");
}

TEST_F(CentreAndPlaybackPaneTest, AVideoRecordingRunShowsTheSlideShowInThePreview)
{
    Editor().GetSettings().GetRecordSettings().SetVideoFormat({640, 480, 30.0});
    Editor().GetPresentationCursor().SetPosition(15000);
    Sync().Start(ISyncController::kKindRecordVideo, 2);
    Editor().GetState().Set(9);

    CPresentationPreviewCtrl& preview = area_->GetShadow().GetPreview();
    HWND show = Sync().GetSlideShowWindow();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(::GetParent(show), preview.GetSafeHwnd()) << "the show runs inside the slide preview";
    CRect shown, client;
    ::GetWindowRect(show, &shown);
    // The show's screen rectangle is converted to the preview's own coordinates, where the client
    // area starts at (0, 0); equality then means that the show fills the preview exactly.
    preview.ScreenToClient(&shown);
    preview.GetClientRect(&client);
    EXPECT_EQ(shown, client);
    EXPECT_TRUE(area_->GetMediaPreview().IsWindowVisible()) << "the camera's place beside the slide";
    EXPECT_TRUE(pane_->GetToolbar().IsWindowVisible());
    tamberly_ui_testing::SavePicture(frame_, "main-window-recording.png");
}

} // namespace
} // namespace libtamberly

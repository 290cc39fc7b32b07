// The preview area's layout and the slide preview that follows the cursor.

#include "DialogTestFixture.h"
#include "EditorFixture.h"

#include <tamberly_ui/FitSize.h>
#include <tamberly_ui/PreviewArea.h>

#include <libtamberly/RecordSettings.h>
#include <libtamberly/Settings.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>

#include <win32/window.h>

#include <memory>

namespace libtamberly {
namespace {

// Checks how the preview area sizes and places the slide and the video, first as plain
// calculations and then in real windows. FitSize scales a size into a bound, and CalcLayout uses
// it through a callback to share a 1000 x 600 area. The window tests create an area of that same
// size, so the rectangles from the calculation come up again there. Cursor and state changes on
// the editor then decide which slide is shown and whether the video window is open.
TEST(FitSizeTest, KeepsTheAspectAndRoundsToTheNearestPixel)
{
    const struct {
        CSize size, bound, fitted;
    } cases[] = {
        {{720, 540}, {720, 540}, {720, 540}}, {{960, 540}, {720, 540}, {720, 405}},
        {{640, 480}, {470, 560}, {470, 353}}, // 352.5 rounds up
        {{100, 400}, {300, 200}, {50, 200}}, // bound by the height
        {{0, 0}, {720, 540}, {0, 0}}, // nothing loaded yet
        {{720, 540}, {0, 540}, {0, 0}},
    };
    for (const auto& row : cases) {
        const CSize fitted = FitSize(row.size, row.bound);
        EXPECT_EQ(fitted.cx, row.fitted.cx) << row.size.cx << "x" << row.size.cy;
        EXPECT_EQ(fitted.cy, row.fitted.cy) << row.size.cx << "x" << row.size.cy;
    }
}

TEST(PreviewLayoutTest, SlideAloneOrBesideTheVideo)
{
    const CSize noVideo(0, 0);
    const CSize video(640, 480);
    const struct {
        const char* name;
        CSize slide;
        CSize video;
        // The slide rectangle is not 4:3 itself. 756 x 570 less 12 pixels each way is 744 x 558,
        // and beside a video 480 x 363 less 12 is 468 x 351, both exactly 4:3. The video rectangle
        // has no such extra: 470 x 353 is what FitSize gives for 640 x 480.
        CRect slideRect;
        CRect videoRect;
    } cases[] = {
        // 10 px left of the centre: the gap is kept without a video too.
        {"slide alone", {720, 540}, noVideo, {112, 15, 868, 585}, {0, 0, 0, 0}},
        {"slide and video", {720, 540}, video, {15, 118, 495, 481}, {510, 123, 980, 476}},
        {"no slide size yet", {0, 0}, noVideo, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CSize videoSize = row.video;
        // The layout does not take the video's size but asks for it with the bound it has to
        // offer. A video of 0 x 0 fits to 0 x 0, which is how the layout learns that the slide
        // stands alone.
        const auto layout = CPreviewArea::CalcLayout(CRect(0, 0, 1000, 600), row.slide,
                                                     [&](const CSize& bound) { return FitSize(videoSize, bound); });
        EXPECT_EQ(layout.slide, row.slideRect);
        EXPECT_EQ(layout.video, row.videoRect);
    }
}

class PreviewAreaTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        test::CEditorTest::SetUp();
        CComPtr<ppt::CPresentation> presentation = TakeOverThreeSlides();
        // The second slide, index 1, is the one under the cursor at 15000. Its text and background
        // are set before the area loads the presentation, so the exported picture has them.
        ppt::CSlide& agenda = *presentation->Slides().items[1];
        agenda.Shapes().items[0]->SetText(L"Agenda\rThe narration editor\rRecording slide by slide");
        agenda.background = RGB(230, 238, 250);
        ASSERT_TRUE(
            parent_.CreateEx(0, L"Static", L"Preview", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 600), nullptr, 0));
        area_ = std::make_unique<CPreviewArea>();
        ASSERT_TRUE(area_->Create(&parent_, CRect(0, 0, 1000, 600), 59648));
        // Creating the area does not fill it here. The tests rely on this explicit load to have
        // slide 1 showing.
        area_->LoadPresentation();
    }
    void TearDown() override
    {
        // The area is released while its parent window and the editor still exist.
        area_.reset();
        parent_.DestroyWindow();
        test::CEditorTest::TearDown();
    }
    CPresentationPreviewCtrl& Preview() { return area_->GetShadow().GetPreview(); }
    void MoveCursor(std::uint32_t time) { Editor().GetPresentationCursor().SetPosition(time); }
    // Returns the window's place in the area's client coordinates, the same system CalcLayout
    // answers in.
    CRect Placed(CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        area_->ScreenToClient(&rect);
        return rect;
    }

    CWnd parent_;
    std::unique_ptr<CPreviewArea> area_;
};

TEST_F(PreviewAreaTest, TheSlideUnderTheCursorIsShown)
{
    EXPECT_EQ(Preview().GetShownSlide(), 0u);
    EXPECT_EQ(Preview().GetSlideSize(), CSize(720, 540));
    EXPECT_EQ(Placed(area_->GetShadow()), CRect(112, 15, 868, 585));
    EXPECT_FALSE(area_->GetMediaPreview().IsWindowVisible()) << "no video tracks";
    // Slide indexes count from 0, so 15000, which lies in the second slide, shows index 1.
    MoveCursor(15000);
    EXPECT_EQ(Preview().GetShownSlide(), 1u);
    EXPECT_TRUE(Preview().HasPicture(1));
    EXPECT_FALSE(Preview().HasPicture(2)) << "pictures are exported when their slide comes";
    tamberly_ui_testing::SavePicture(parent_, "preview-area.png");
    MoveCursor(36000);
    EXPECT_EQ(Preview().GetShownSlide(), CPresentationPreviewCtrl::kNoSlide) << "past the last slide";
}

TEST_F(PreviewAreaTest, AfterASyncRunTheSlideAtTheCursorComesBack)
{
    Editor().GetState().Set(8);
    // The cursor moves during the run but the preview stays on index 0. The new position is taken
    // up only when the state returns to 0, and 31000 lies in the third slide.
    MoveCursor(31000);
    EXPECT_EQ(Preview().GetShownSlide(), 0u) << "the slide show is shown during the run";
    Editor().GetState().Set(0);
    EXPECT_EQ(Preview().GetShownSlide(), 2u);
}

TEST_F(PreviewAreaTest, RecordingVideoOpensTheVideoWindowAtTheRecordFormat)
{
    // The format has to be stored before state 6 is entered, as the video window takes its
    // proportions from it: 640 x 480 becomes 470 x 353.
    Editor().GetSettings().GetRecordSettings().SetVideoFormat({640, 480, 30.0});
    // Counted beforehand, because closes from the setup may already be in the log. Only the
    // increase belongs to the change of state.
    const int closed = calls.Count("playback.Close");
    Editor().GetState().Set(6);
    ASSERT_TRUE(area_->GetMediaPreview().IsWindowVisible());
    EXPECT_EQ(Placed(area_->GetMediaPreview()), CRect(510, 123, 980, 476));
    EXPECT_EQ(Placed(area_->GetShadow()), CRect(15, 118, 495, 481));
    EXPECT_GT(calls.Count("playback.Close"), closed) << "no playback while recording";
    Editor().GetState().Set(0);
    EXPECT_FALSE(area_->GetMediaPreview().IsWindowVisible());
}

} // namespace
} // namespace libtamberly

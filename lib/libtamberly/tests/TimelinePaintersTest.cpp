// The ruler, slides row and cursor markers drawn into bitmaps: ticks and
// labels by scale, titles, step markers and the held step's line, and the
// marker kinds. Leaves pictures of the top rows at two scales.

#include "EditorFixture.h"
#include "FakeTimelineView.h"

#include <libtamberly/AnimationStepCursor.h>
#include <libtamberly/CursorVizualizer.h>
#include <libtamberly/PostPainter.h>
#include <libtamberly/RulerVizualizer.h>
#include <libtamberly/SlidesDragState.h>
#include <libtamberly/SlidesVizualizer.h>
#include <libtamberly/TimelineUtils.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>

#include <mfc/dc.h>

#include <win32/gdi_surface.h>

#include <boost/make_shared.hpp>

#include <cstdlib>
#include <string>

namespace libtamberly::test {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

/// A white picture with a memory DC over it.
class CCanvas {
public:
    CCanvas(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(width, height, 1, 32, nullptr);
        previous_ = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, kWhite);
    }
    ~CCanvas() { dc.SelectObject(previous_); }
    bool Save(const std::string& name)
    {
        dc.SelectObject(previous_);
        const bool saved = win32::SaveBitmapAsPng(static_cast<HBITMAP>(bitmap.GetSafeHandle()), name);
        previous_ = dc.SelectObject(&bitmap);
        return saved;
    }
    /// Whether any pixel of the rectangle has that colour.
    bool Holds(const RECT& rect, COLORREF colour) const
    {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                if (dc.GetPixel(x, y) == colour)
                    return true;
        return false;
    }
    /// Whether a pixel of the rectangle lies within `tolerance` of the colour
    /// in each channel (text is drawn smoothed).
    bool HoldsNear(const RECT& rect, COLORREF colour, int tolerance) const
    {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                const COLORREF pixel = dc.GetPixel(x, y);
                if (std::abs(GetRValue(pixel) - GetRValue(colour)) <= tolerance &&
                    std::abs(GetGValue(pixel) - GetGValue(colour)) <= tolerance &&
                    std::abs(GetBValue(pixel) - GetBValue(colour)) <= tolerance)
                    return true;
            }
        return false;
    }
    bool HoldsText(const RECT& rect) const { return HoldsNear(rect, 0x000000, 0x50); }
    /// Whether every pixel of the rectangle has that colour.
    bool Only(const RECT& rect, COLORREF colour) const
    {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                if (dc.GetPixel(x, y) != colour)
                    return false;
        return true;
    }

    CDC dc;
    CBitmap bitmap;

private:
    CBitmap* previous_ = nullptr;
};

TEST(RulerVizualizerTest, LabelsShowThePartsTheLongestTimeNeeds)
{
    const struct {
        std::uint32_t time;
        std::uint32_t maxTime;
        bool subSecond;
        std::wstring text;
    } cases[] = {
        {3000, 9000, false, L"3"},        {3000, 12000, false, L"03"},         {3500, 12000, true, L"03.5"},
        {61000, 100000, false, L"01:01"}, {61000, 3600000, false, L"0:01:01"}, {61000, 36000000, true, L"00:01:01.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRulerVizualizer::LabelText(c.time, c.maxTime, c.subSecond), c.text) << c.time << " " << c.maxTime;
}

TEST(RulerVizualizerTest, TicksFollowTheStepOfTheScale)
{
    constexpr COLORREF kMajor = 0x44403B;
    constexpr COLORREF kMinor = 0x7C7877;
    {
        // 20 ms per pixel: a label every second, 50 pixels apart; the view
        // starts half a second in, so the half tick of 0 s lies at x 0.
        CFakeTimelineView view(20, 500, 400, 100000);
        CRulerVizualizer ruler(&view);
        CCanvas canvas(400, 30);
        ruler.Draw(canvas.dc, RECT{0, 0, 400, 30});
        EXPECT_EQ(canvas.dc.GetPixel(25, 18), kMajor);
        EXPECT_NE(canvas.dc.GetPixel(25, 17), kMajor) << "major ticks are 12 high";
        EXPECT_EQ(canvas.dc.GetPixel(0, 22), kMajor) << "the half tick";
        EXPECT_NE(canvas.dc.GetPixel(0, 21), kMajor);
        EXPECT_EQ(canvas.dc.GetPixel(30, 26), kMinor);
        EXPECT_NE(canvas.dc.GetPixel(30, 25), kMinor);
        EXPECT_EQ(canvas.dc.GetPixel(75, 18), kMajor);
        EXPECT_TRUE(canvas.HoldsText(RECT{15, 4, 36, 17})) << "the label of 1 s";
    }
    {
        // 5 ms per pixel: half a second, 100 pixels apart. The label of 0 at
        // x 0 is not drawn, its tick is.
        CFakeTimelineView view(5, 0, 400, 100000);
        CRulerVizualizer ruler(&view);
        CCanvas canvas(400, 30);
        ruler.Draw(canvas.dc, RECT{0, 0, 400, 30});
        EXPECT_EQ(canvas.dc.GetPixel(0, 18), kMajor);
        EXPECT_EQ(canvas.dc.GetPixel(100, 18), kMajor);
        EXPECT_EQ(canvas.dc.GetPixel(50, 22), kMajor);
        EXPECT_EQ(canvas.dc.GetPixel(10, 26), kMinor);
        EXPECT_FALSE(canvas.HoldsText(RECT{0, 4, 8, 17}));
        EXPECT_TRUE(canvas.HoldsText(RECT{80, 4, 121, 17}));
    }
}

TEST(CursorVizualizerTest, EachKindDrawsItsLineAndHead)
{
    CFakeTimelineView view(10, 1000, 200, 100000);
    const CTimelineUtils utils(&view);
    CCursorVizualizer markers(nullptr, &utils);
    CCanvas canvas(200, 310);
    markers.Draw(canvas.dc, 1500, CCursorVizualizer::kCursor);
    markers.Draw(canvas.dc, 2000, CCursorVizualizer::kRecordStart);
    markers.Draw(canvas.dc, 2500, CCursorVizualizer::kRecordHead);
    markers.Draw(canvas.dc, 3000, CCursorVizualizer::kTarget);
    const struct {
        int x;
        COLORREF colour;
    } lines[] = {{50, 0x000000}, {100, 0xB4B1E0}, {150, 0x1717DD}};
    for (const auto& line : lines) {
        EXPECT_TRUE(canvas.Holds(RECT{line.x, 100, line.x + 1, 200}, line.colour)) << line.x;
        EXPECT_EQ(canvas.dc.GetPixel(line.x, 2), line.colour) << "the head at " << line.x;
    }
    EXPECT_EQ(canvas.dc.GetPixel(50, 299), 0x000000u);
    EXPECT_EQ(canvas.dc.GetPixel(50, 300), kWhite) << "the line ends at 300";
    EXPECT_EQ(canvas.dc.GetPixel(47, 2), 0x000000u);
    EXPECT_EQ(canvas.dc.GetPixel(46, 2), kWhite);
    EXPECT_TRUE(canvas.Holds(RECT{100, 3, 101, 300}, kWhite)) << "the recording start is dashed";
    EXPECT_FALSE(canvas.Holds(RECT{150, 3, 151, 300}, kWhite));
    markers.Draw(canvas.dc, 1000 + 10 * 199, CCursorVizualizer::kTarget);
    EXPECT_EQ(canvas.dc.GetPixel(199, 100), 0x555555u);
}

class SlidesVizualizerTest : public CEditorTest {
protected:
    void SetUp() override
    {
        CEditorTest::SetUp();
        application = ppt::CApplication::Create();
        CComPtr<ppt::CPresentation> presentation = application->Presentations().Add(folder.Path(L"talk.pptx"));
        const auto add = [&](std::uint32_t transition, const std::vector<std::uint32_t>& steps,
                             const std::wstring& title, bool hidden = false) {
            AddTimedSlide(*presentation, transition, steps);
            ppt::CSlide& slide = presentation->Slide(presentation->Slides().size() - 1);
            slide.Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle, title);
            if (hidden)
                slide.Transition().hidden = PowerPoint::msoTrue;
        };
        add(0, {4000, 3000, 3000}, L"Welcome to the quarterly review");
        add(1000, {9000, 5000, 6000}, L"Where the money went");
        add(500, {300}, L"Short");
        add(1000, {5000, 4500}, L"Outtakes", true);
        add(0, {8000, 2000}, L"Questions and answers");
        ASSERT_TRUE(Editor().SetPresentation(presentation, true));
        slides = Editor().GetPresentation()->GetSlides();
    }

    /// The ruler and the slides row as the window paints them, with the
    /// step-line objects and the cursor on top.
    void PaintTopRows(CCanvas& canvas, const CFakeTimelineView& view, const SSlidesDragState& drag)
    {
        CRulerVizualizer ruler(&view);
        CPostPainter post;
        CSlidesVizualizer painter(&view, &post, nullptr);
        ruler.Draw(canvas.dc, RECT{0, 0, 800, 30});
        DrawRow(painter, canvas.dc, drag);
        post.Draw(canvas.dc);
        const CTimelineUtils utils(&view);
        CCursorVizualizer(nullptr, &utils).Draw(canvas.dc, 12000, CCursorVizualizer::kCursor);
    }

    /// A drag state holding a boundary of slide `index` (and its step `step`).
    SSlidesDragState Held(int kind, unsigned int index, int step = -1) const
    {
        SSlidesDragState drag;
        drag.kind = kind;
        drag.slide = &slides->GetSlide(index);
        if (step >= 0)
            drag.step = &drag.slide->GetAnimationSteps().GetStep(static_cast<unsigned int>(step));
        return drag;
    }
    /// The slides row as the window paints it, its top at y 30.
    void DrawRow(CSlidesVizualizer& painter, CDC& dc, const SSlidesDragState& drag)
    {
        dc.SetViewportOrg(0, 30);
        painter.Draw(slides, dc, RECT{0, 1, 800, 34}, RECT{0, 0, 800, 185}, drag);
        dc.SetViewportOrg(0, 0);
    }

    libpresentation::ISlides* slides = nullptr;
};

TEST_F(SlidesVizualizerTest, TitlesStepMarkersAndTheHeldStepsLine)
{
    CFakeTimelineView view(20, 0, 800, slides->GetDuration());
    CPostPainter post;
    CSlidesVizualizer painter(&view, &post, nullptr);
    CCanvas canvas(800, 250);
    // The held step at 20000 ms, x 1000, lies past the right edge.
    DrawRow(painter, canvas.dc, Held(SSlidesDragState::kStepStart, 1, 1));
    EXPECT_TRUE(post.IsEmpty()) << "the held step lies outside the view";

    CFakeTimelineView wide(80, 0, 800, slides->GetDuration());
    CSlidesVizualizer widePainter(&wide, &post, nullptr);
    DrawRow(widePainter, canvas.dc, Held(SSlidesDragState::kStepStart, 1, 2)); // 25000 ms
    ASSERT_FALSE(post.IsEmpty());

    // The held step's line: its x is 25000 / 80 = 312, drawn in window
    // coordinates after the origin went back.
    post.Draw(canvas.dc);
    EXPECT_TRUE(post.IsEmpty()) << "drawing empties the queue";
    EXPECT_EQ(canvas.dc.GetPixel(312, 100), 0xB2AFAEu);
    EXPECT_EQ(canvas.dc.GetPixel(312, 64 + CAnimationStepCursor::kLineLength - 1), 0xB2AFAEu);
    EXPECT_EQ(canvas.dc.GetPixel(312, 64 + CAnimationStepCursor::kLineLength), kWhite);

    // Titles: dark text in wide slides, grey and in parentheses for the
    // hidden one, none for the slide of 300 ms (7 px). Past the last slide
    // (52300 ms) nothing is left, so the row ends filled.
    EXPECT_TRUE(canvas.HoldsText(RECT{10, 38, 90, 60}));
    const int hiddenLeft = static_cast<int>(slides->GetSlide(3).GetStartTime() / 80);
    const RECT hidden{hiddenLeft + 10, 38, hiddenLeft + 60, 60};
    EXPECT_TRUE(canvas.HoldsNear(hidden, 0x6E6E6E, 0x10));
    EXPECT_FALSE(canvas.HoldsNear(hidden, 0x000000, 0x40)) << "grey, not black";
    const int shortLeft = static_cast<int>(slides->GetSlide(2).GetStartTime() / 80);
    EXPECT_FALSE(canvas.HoldsNear(RECT{shortLeft + 1, 38, shortLeft + 6, 60}, 0x6E6E6E, 0x60));

    CCanvas tail(800, 65);
    CFakeTimelineView late(40, 30000, 800, slides->GetDuration());
    CSlidesVizualizer latePainter(&late, &post, nullptr);
    DrawRow(latePainter, tail.dc, SSlidesDragState{});
    const int end = static_cast<int>((slides->GetDuration() - 30000) / 40);
    EXPECT_EQ(latePainter.GetDrawnRight(), end);
    EXPECT_TRUE(tail.Only(RECT{end + 1, 31, 800, 64}, 0x46413C));
}

TEST_F(SlidesVizualizerTest, APreviewedDragShowsItsOwnTimes)
{
    CFakeTimelineView view(20, 0, 800, slides->GetDuration());
    CPostPainter post;
    CSlidesVizualizer painter(&view, &post, nullptr);
    SSlidesDragState drag = Held(SSlidesDragState::kSlideEnd, 0);
    drag.dragging = true;
    drag.notMoved = false;
    for (unsigned int i = 0; i < slides->GetCount(); ++i) {
        const auto& slide = slides->GetSlide(i);
        SSlideTimings record{slide.GetStartTime() + (i > 0 ? 2000u : 0u),
                             slide.GetDuration() + (i == 0 ? 2000u : 0u),
                             slide.GetTransitionDuration(),
                             {}};
        for (unsigned int j = 0; j < slide.GetAnimationSteps().GetCount(); ++j)
            record.steps.push_back({slide.GetAnimationSteps().GetStep(j).GetStartTime() + (i > 0 ? 2000u : 0u),
                                    slide.GetAnimationSteps().GetStep(j).GetDuration()});
        drag.preview.push_back(record);
    }
    CCanvas canvas(800, 65);
    DrawRow(painter, canvas.dc, drag);
    EXPECT_EQ(painter.GetDrawnRight(), 800);
    // Slide 0 now ends at 12000 ms (x 600): its edge moved with the preview.
    EXPECT_EQ(canvas.dc.GetPixel(599, 50), 0x46413Cu);
    EXPECT_NE(canvas.dc.GetPixel(499, 50), 0x46413Cu);
    EXPECT_TRUE(canvas.Save("slides-row-drag.png"));
}

TEST_F(SlidesVizualizerTest, PicturesOfTheTopRowsAtTwoScales)
{
    const SSlidesDragState drag = Held(SSlidesDragState::kStepStart, 1, 1);
    for (const std::uint32_t scale : {60u, 20u}) {
        CFakeTimelineView view(scale, scale == 20 ? 5000 : 0, 800, slides->GetDuration());
        CCanvas canvas(800, 250);
        PaintTopRows(canvas, view, drag);
        EXPECT_TRUE(canvas.Save("timeline-top-rows-" + std::to_string(scale) + "ms.png"));
    }
}

} // namespace
} // namespace libtamberly::test

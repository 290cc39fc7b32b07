/*
 * Paints three rows of label and value: the slide number out of the count, the time within the
 * slide and the time within the presentation. The texts are not cached. GetValues reads the cursor
 * and the presentation anew in each paint, so a cursor move or a timing change only has to
 * invalidate the window.
 */
#include <tamberly_ui/PresentationInfoCtrl.h>

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/ITimelineController.h>
#include <libtamberly/TextHelpers.h>

#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlides.h>

#include <libi18n/Translate.h>

#include <dvkutils/format_time.h>

#include <mfc/dc.h>
#include <mfc/msg_map.h>
#include <mfc/wnd_dc.h>

namespace libtamberly {

namespace {

const int kRows[] = {12, 29, 46};
constexpr int kLabelLeft = 8;
// Ten hours are 36,000,000 ms. From this value on FormatInfoTime passes true as the third
// formatting argument.
constexpr std::uint32_t kTenHours = 10u * 3600u * 1000u;

} // namespace

BEGIN_MESSAGE_MAP(CPresentationInfoCtrl, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CPresentationInfoCtrl::~CPresentationInfoCtrl()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

int CPresentationInfoCtrl::OnCreate(LPCREATESTRUCTW create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    CreateFontWithFallback(font_, 12, L"Tahoma", FW_NORMAL);
    // The listener captures this, so its cookie is kept for OnDestroy to remove it before the
    // object can go.
    timelineCookie_ =
        controller::CEditor::Instance().GetTimelineController().AddListener([this](const unsigned int& event) {
            if (event == controller::TIMELINE_EVENT_TIMINGS_CHANGED)
                Invalidate(FALSE);
        });
    return 0;
}

void CPresentationInfoCtrl::OnDestroy()
{
    controller::CEditor::Instance().GetTimelineController().RemoveListener(timelineCookie_);
    timelineCookie_ = 0;
    CWnd::OnDestroy();
}

// The position passed in is not needed, since GetValues asks the cursor object itself while
// painting.
void CPresentationInfoCtrl::OnCursorChanged(unsigned int)
{
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

std::wstring CPresentationInfoCtrl::FormatInfoTime(std::uint32_t milliseconds)
{
    return FormatTimeParts(milliseconds, true, milliseconds >= kTenHours, true, true, true, true, false);
}

std::vector<std::wstring> CPresentationInfoCtrl::GetValues() const
{
    boost::shared_ptr<libpresentation::IPresentation> presentation = controller::CEditor::Instance().GetPresentation();
    // OnPaint indexes the result by row, so three strings have to come back even when nothing is
    // loaded.
    if (!presentation)
        return {L"", L"", L""};
    libpresentation::ISlides& slides = *presentation->GetSlides();
    const std::uint32_t time = GetCursorObject().GetPosition();
    const int index = controller::FindSlideIndexAtTime(time, true);
    std::wstring slide = L"/" + std::to_wstring(slides.GetCount());
    std::wstring inSlide;
    // A negative index means no slide at the cursor: the first value then stays at "/20" for 20
    // slides and the second stays empty. Index 4 gives "5/20", as the index counts from zero.
    if (index >= 0) {
        const libpresentation::ISlide& current = slides.GetSlide(static_cast<unsigned int>(index));
        slide = std::to_wstring(index + 1) + slide;
        // The subtraction is unsigned and relies on the slide starting at or before the cursor. A
        // cursor at 65,000 ms in a slide that starts at 60,000 gives 5,000.
        inSlide = FormatInfoTime(time - current.GetStartTime()) + L" " + Translate(L"TQ_INFO_CURRENT_SLIDE_DUR") +
                  L" " + FormatInfoTime(current.GetDuration());
    }
    return {slide, inSlide,
            FormatInfoTime(time) + L" " + Translate(L"TQ_INFO_PRES_DUR") + L" " + FormatInfoTime(slides.GetDuration())};
}

BOOL CPresentationInfoCtrl::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area through the buffer, so erasing first would only cause
    // flicker.
    return TRUE;
}

void CPresentationInfoCtrl::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CDC& dc = *buffer_.GetMemoryDC(&paint, client);
    dc.FillSolidRect(&client, RGB(240, 240, 240));
    dc.SetBkMode(TRANSPARENT);
    CFont* previousFont = dc.SelectObject(&font_);
    ::SetTextColor(dc, RGB(40, 40, 40));
    const std::vector<std::wstring> values = GetValues();
    // The duration labels join their values ("5.0 of 20.0"); the row labels stand at the left.
    const std::wstring labels[] = {Translate(L"TQ_INFO_CURRENT_SLIDE"), Translate(L"TQ_INFO_CURRENT_SLIDE_POS"),
                                   Translate(L"TQ_INFO_PRES_TIME")};
    // With TA_RIGHT the x coordinate is the right edge of the text, so the values end 10 pixels
    // before the client's right side whatever their length.
    const int valueRight = client.Width() - 10;
    for (int row = 0; row < 3; ++row) {
        ::SetTextAlign(dc, TA_LEFT);
        dc.TextOut(kLabelLeft, kRows[row], labels[row]);
        ::SetTextAlign(dc, TA_RIGHT);
        dc.TextOut(valueRight, kRows[row], values[static_cast<std::size_t>(row)]);
    }
    // font_ is taken out of the memory DC again, so that the DC does not keep hold of a font this
    // window owns.
    dc.SelectObject(previousFont);
    buffer_.Flush();
}

} // namespace libtamberly

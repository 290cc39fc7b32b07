/*
 * Holds the changes a slide show needs in PowerPoint and in its windows, each made by a
 * constructor and taken back by the destructor. The settings are changed only around the start of
 * the show, while CSlideShowClose keeps the black slide, the show and the moved window together
 * and releases them in a fixed order. The entry effects are separate: they are saved per slide
 * when switched off and written back one by one or all at once.
 */
#include "SlideShowParts.h"

#include <libtamberly/ISlideShow.h>
#include <libtamberly/SlideShowException.h>

#include <genswf/PPTApplication.h>

#include <win32/message.h>
#include <win32/window.h>

namespace libtamberly::slideshow {

CSlideShowConfigure::CSlideShowConfigure(PowerPoint::SlideShowSettings* settings) : settings_(settings)
{
    // All three values are read before the first write, so Restore never writes back a value this
    // object has set.
    if (FAILED(settings->get_AdvanceMode(&advanceMode_)) || FAILED(settings->get_ShowType(&showType_)) ||
        FAILED(settings->get_ShowScrollbar(&showScrollbar_)))
        throw CSlideShowException(L"configure slide show");
    if (FAILED(settings->put_AdvanceMode(PowerPoint::ppSlideShowManualAdvance)) ||
        FAILED(settings->put_ShowType(PowerPoint::ppShowTypeWindow)) ||
        FAILED(settings->put_ShowScrollbar(PowerPoint::msoFalse))) {
        // Half set is not left behind.
        Restore();
        throw CSlideShowException(L"configure slide show");
    }
}

void CSlideShowConfigure::Restore()
{
    // Results are ignored, so one refused setting does not stop the others from being put back.
    settings_->put_AdvanceMode(advanceMode_);
    settings_->put_ShowType(showType_);
    settings_->put_ShowScrollbar(showScrollbar_);
}

CSlideShowConfigure::~CSlideShowConfigure()
{
    Restore();
}

CSlideShowDummySlide::CSlideShowDummySlide(PowerPoint::_Presentation* presentation)
{
    CComPtr<PowerPoint::Slides> slides;
    if (FAILED(presentation->get_Slides(&slides)) || !slides)
        throw CSlideShowException(L"get slides");
    if (FAILED(slides->Add(1, PowerPoint::ppLayoutBlank, &slide_)) || !slide_)
        throw CSlideShowException(L"add dummy slide");
    // A slide that cannot be made black still stands in front; the show goes on.
    CComPtr<PowerPoint::ShapeRange> background;
    CComPtr<PowerPoint::FillFormat> fill;
    CComPtr<PowerPoint::ColorFormat> color;
    if (FAILED(slide_->put_DisplayMasterShapes(PowerPoint::msoFalse)) ||
        FAILED(slide_->put_FollowMasterBackground(PowerPoint::msoFalse)) ||
        FAILED(slide_->get_Background(&background)) || !background || FAILED(background->get_Fill(&fill)) || !fill ||
        FAILED(fill->Solid()) || FAILED(fill->get_ForeColor(&color)) || !color)
        return;
    color->put_RGB(0);
}

CSlideShowDummySlide::~CSlideShowDummySlide()
{
    slide_->Delete();
}

CSlideShowRun::CSlideShowRun(PowerPoint::SlideShowSettings* settings)
{
    CComPtr<PowerPoint::SlideShowWindow> window;
    if (FAILED(settings->Run(&window)) || !window)
        throw CSlideShowException(L"run slide show");
    LONG handle = 0;
    if (FAILED(window->get_HWND(&handle)) || handle == 0) {
        // The show is already running and the destructor will not run after a throw, so it is
        // ended here.
        CComPtr<PowerPoint::SlideShowView> view;
        if (SUCCEEDED(window->get_View(&view)) && view)
            view->Exit();
        throw CSlideShowException(L"get slide show window handle");
    }
    if (FAILED(window->get_View(&view_)) || !view_)
        throw CSlideShowException(L"get slide show view");
    // PowerPoint gives the handle as a 32-bit LONG; going through LONG_PTR widens it to pointer
    // size before the cast.
    window_ = reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
}

CSlideShowRun::~CSlideShowRun()
{
    try {
        CComPtr<PowerPoint::_Application> application;
        // The application and the root window are fetched before Exit, because afterwards the view
        // and the window's parent chain may no longer answer.
        view_->get_Application(&application);
        const HWND root = GetRootWindow(window_);
        view_->Exit();
        // PowerPoint 2010 leaves the frame of an ended show on the screen.
        if (application && genswf::CPPTApplication::Create(application)->GetVersion() == 14)
            SendMessageW(root, WM_CLOSE, 0, 0);
    } catch (...) {
        // Nothing is left to undo.
    }
}

CSlideShowMoveWindow::CSlideShowMoveWindow(HWND window, HWND host)
    : window_(window), host_(host), root_(GetRootWindow(window))
{
    ShowWindow(root_, SW_HIDE);
    RECT rect{};
    GetWindowRect(window_, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(window_, &corner);
    savedRect_ = {corner.x, corner.y, corner.x + rect.right - rect.left, corner.y + rect.bottom - rect.top};
    // The child style is set before the new parent. It lacks WS_VISIBLE, so the window stays
    // hidden until Fit shows it, and WS_DISABLED keeps the user's mouse and keyboard input away
    // from it; messages posted to it directly still arrive.
    previousStyle_ = SetWindowLongW(window_, GWL_STYLE, static_cast<LONG>(WS_CHILD | WS_DISABLED));
    previousParent_ = SetParent(window_, host_);
    Fit();
}

CSlideShowMoveWindow::~CSlideShowMoveWindow()
{
    // The parent goes back first, since MoveWindow takes its coordinates relative to the parent of
    // a child window.
    SetParent(window_, previousParent_);
    SetWindowLongW(window_, GWL_STYLE, previousStyle_);
    MoveWindow(window_, savedRect_.left, savedRect_.top, savedRect_.right - savedRect_.left,
               savedRect_.bottom - savedRect_.top, TRUE);
    ShowWindow(root_, SW_SHOWMINNOACTIVE);
}

void CSlideShowMoveWindow::Fit()
{
    RECT client{};
    GetClientRect(host_, &client);
    // The window sits at 0, 0 because a child's position counts from the host's client area. The
    // size is taken once, so Fit has to be called again after the host is resized.
    MoveWindow(window_, 0, 0, client.right - client.left, client.bottom - client.top, TRUE);
    ShowWindow(window_, SW_SHOW);
}

CSlideShowClose::~CSlideShowClose()
{
    // The window returns to its frame while the show still exists, and the show ends before its
    // first slide is deleted. Each reset ends the object only if no one else shares it.
    move_.reset();
    run_.reset();
    dummy_.reset();
}

CSlideShowEntryEffects::~CSlideShowEntryEffects()
{
    try {
        RestoreAll();
    } catch (...) {
        // The effects that could not be written stay off.
    }
}

CComPtr<PowerPoint::SlideShowTransition> CSlideShowEntryEffects::TransitionOf(std::uint32_t slide)
{
    // An empty pointer is returned when the slides have been let go, the slide is not found or it
    // yields no transition; callers test for it.
    CComPtr<PowerPoint::SlideShowTransition> transition;
    if (!slides_)
        return transition;
    VARIANT index;
    VariantInit(&index);
    index.vt = VT_I4;
    // Show position n + 1: the dummy slide is the first.
    index.lVal = static_cast<LONG>(slide + 1);
    CComPtr<PowerPoint::_Slide> item;
    if (SUCCEEDED(slides_->Item(index, &item)) && item)
        item->get_SlideShowTransition(&transition);
    return transition;
}

void CSlideShowEntryEffects::Suppress(std::uint32_t slide)
{
    CComPtr<PowerPoint::SlideShowTransition> transition = TransitionOf(slide);
    PowerPoint::PpEntryEffect effect = PowerPoint::ppEffectNone;
    // A slide already suppressed reads as "none" and returns here, so the effect saved the first
    // time is not overwritten by "none".
    if (!transition || FAILED(transition->get_EntryEffect(&effect)) || effect == PowerPoint::ppEffectNone)
        return;
    saved_[slide] = effect;
    transition->put_EntryEffect(PowerPoint::ppEffectNone);
}

void CSlideShowEntryEffects::Restore(std::uint32_t slide)
{
    auto found = saved_.find(slide);
    if (found == saved_.end())
        return;
    if (CComPtr<PowerPoint::SlideShowTransition> transition = TransitionOf(slide))
        transition->put_EntryEffect(found->second);
    // The entry goes even if the effect could not be written, so HasSaved is false after each
    // Restore.
    saved_.erase(found);
}

void CSlideShowEntryEffects::RestoreAll()
{
    for (const auto& [slide, effect] : saved_) {
        if (CComPtr<PowerPoint::SlideShowTransition> transition = TransitionOf(slide))
            transition->put_EntryEffect(effect);
    }
    saved_.clear();
    // From here on TransitionOf finds nothing. The destructor's own call after an explicit
    // RestoreAll therefore has no effect.
    slides_.Release();
}

} // namespace libtamberly::slideshow

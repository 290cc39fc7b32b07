/*
 * Runs a PowerPoint show from two threads. CreateSlideShow puts a black slide in front, starts the
 * show and hands the view to CSlideShow. While the show runs, slide changes go to a view thread
 * through command_ and two events; while it is paused, they are made directly on the caller's
 * thread with the entry effect switched off. Each command waits for the one before, and the
 * waiting thread clicks the show if PowerPoint is holding the view thread. Because of the black
 * slide, slide n stands at show position n + 1.
 */
#include "SlideShow.h"

#include <libtamberly/SlideShowException.h>

#include <com/combase.h>
#include <com/marshal.h>
#include <com/wait.h>

#include <win32/event.h>
#include <win32/handle.h>
#include <win32/input.h>
#include <win32/message.h>
#include <win32/thread.h>
#include <win32/wait.h>
#include <win32/window.h>

#include <boost/make_shared.hpp>

#include <memory>

namespace libtamberly::slideshow {

CSlideShow::SHandle::~SHandle()
{
    if (handle)
        CloseHandle(handle);
}

CSlideShow::CSlideShow(PowerPoint::SlideShowView* view, HWND window, boost::shared_ptr<CSlideShowClose> close,
                       PowerPoint::Slides* slides, bool running)
    : view_(view), window_(window), running_(running), close_(std::move(close)), entryEffects_(slides)
{
    // The view belongs to the creating thread's apartment, so the view thread may not use the
    // pointer directly. The stream carries it over once: the kUnmarshal command reads and releases
    // it.
    if (FAILED(CoMarshalInterThreadInterfaceInStream(__uuidof(PowerPoint::SlideShowView), view_, &viewStream_)) ||
        !viewStream_)
        throw CSlideShowException(L"marshal view");
    workEvent_.handle = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!workEvent_.handle)
        throw CSlideShowException(L"create work event");
    // Manual reset and signalled from the start: the view thread counts as idle before its first
    // command, so the first HandOver does not block.
    resultEvent_.handle = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    if (!resultEvent_.handle)
        throw CSlideShowException(L"create result event");
    thread_.handle = CreateThread(nullptr, 0, ThreadMain, this, 0, nullptr);
    if (!thread_.handle)
        throw CSlideShowException(L"create view thread");
    threadRunning_ = true;
    HandOver(kUnmarshal);
    WaitIdle();
    if (!result_) {
        // The destructor does not run when a constructor throws, so the thread has to end here,
        // before the members it reads through this are destroyed.
        Quit();
        throw CSlideShowException(L"marshal view in thread");
    }
}

CSlideShow::~CSlideShow()
{
    // Each step has its own try block, so a failing one does not keep the later ones from running.
    // The show is let go last, because the steps before it still use the view and the slides.
    try {
        ShowDummySlide();
    } catch (...) {
    }
    try {
        Quit();
    } catch (...) {
    }
    try {
        entryEffects_.RestoreAll();
    } catch (...) {
    }
    close_.reset();
}

DWORD CSlideShow::ThreadMain(LPVOID self)
{
    static_cast<CSlideShow*>(self)->RunThread();
    return 0;
}

void CSlideShow::RunThread()
{
    CoInitialize(nullptr);
    CComPtr<PowerPoint::SlideShowView> view;
    for (;;) {
        DWORD index = 0;
        const HANDLE work = workEvent_.handle;
        if (FAILED(CoWaitForMultipleHandles(0, INFINITE, 1, &work, &index)))
            break;
        switch (command_.load()) {
        case kQuit:
            // The proxy must be released while the apartment still exists, hence before
            // CoUninitialize. Quit waits for the thread handle, so the result event is not set on
            // this path.
            view.Release();
            CoUninitialize();
            return;
        case kNext:
            // busy_ is set only around calls that can block inside PowerPoint; WaitIdle clicks the
            // show just in that span.
            busy_ = true;
            result_ = SUCCEEDED(view->Next());
            busy_ = false;
            break;
        case kGotoSlide:
            busy_ = true;
            result_ = SUCCEEDED(view->GotoSlide(static_cast<LONG>(currentSlide_ + 1), PowerPoint::msoTrue));
            busy_ = false;
            break;
        case kUnmarshal: {
            view.Release();
            PowerPoint::SlideShowView* unmarshalled = nullptr;
            CoUnmarshalInterface(viewStream_, __uuidof(PowerPoint::SlideShowView),
                                 reinterpret_cast<void**>(&unmarshalled));
            view.Attach(unmarshalled);
            viewStream_.Release();
            result_ = view != nullptr;
            break;
        }
        default:
            break;
        }
        SetEvent(resultEvent_.handle);
    }
    view.Release();
    CoUninitialize();
}

void CSlideShow::WaitIdle()
{
    const HANDLE result = resultEvent_.handle;
    for (;;) {
        // A PowerPoint call that waits for a click inside the show returns.
        if (busy_)
            Click();
        DWORD index = 0;
        const HRESULT waited = CoWaitForMultipleHandles(0, kClickInterval, 1, &result, &index);
        // RPC_S_CALLPENDING means the interval ran out, so the loop goes round and may click
        // again. Every other result, a failed wait included, ends the waiting.
        if (waited != RPC_S_CALLPENDING)
            return;
    }
}

void CSlideShow::Signal(ECommand command)
{
    // The order matters. The command must be stored before the thread wakes, and the result event
    // reset before that too: a later reset could wipe out the signal of a quick command and leave
    // WaitIdle waiting for good.
    command_ = command;
    ResetEvent(resultEvent_.handle);
    SetEvent(workEvent_.handle);
}

void CSlideShow::HandOver(ECommand command)
{
    WaitIdle();
    Signal(command);
}

void CSlideShow::Quit()
{
    // Makes a second call harmless, as when the destructor follows an earlier Quit.
    if (!threadRunning_)
        return;
    HandOver(kQuit);
    threadRunning_ = false;
    DWORD index = 0;
    const HANDLE thread = thread_.handle;
    CoWaitForMultipleHandles(0, INFINITE, 1, &thread, &index);
}

void CSlideShow::Next()
{
    HandOver(kNext);
}

void CSlideShow::GotoSlide(unsigned int index)
{
    // The index counts from 0, n from 1. Index 4 gives n = 5, shown at position 6 behind the black
    // slide.
    const std::uint32_t n = index + 1;
    if (running_) {
        if (n == currentSlide_ && entryEffects_.HasSaved(n))
            ShowDummySlide();
        else
            WaitIdle();
        // Entered from the black slide, the slide plays its own transition again.
        entryEffects_.Restore(n);
        // Written after the wait and before the signal, since the view thread reads it while it
        // carries out kGotoSlide.
        currentSlide_ = n;
        Signal(kGotoSlide);
        return;
    }
    WaitIdle();
    // Must come before the jump, or the transition would play. Going to the same slide twice keeps
    // the saved effect, as Suppress then reads "none" and returns.
    entryEffects_.Suppress(n);
    view_->GotoSlide(static_cast<LONG>(n + 1), PowerPoint::msoTrue);
    view_->put_State(PowerPoint::ppSlideShowPaused);
    if (n != currentSlide_)
        entryEffects_.Restore(currentSlide_);
    currentSlide_ = n;
}

void CSlideShow::Pause()
{
    if (!running_)
        return;
    // Lets a slide change in progress finish before the state is changed from this thread.
    WaitIdle();
    view_->put_State(PowerPoint::ppSlideShowPaused);
    running_ = false;
}

void CSlideShow::Resume()
{
    if (running_)
        return;
    view_->put_State(PowerPoint::ppSlideShowRunning);
    running_ = true;
}

void CSlideShow::ShowDummySlide()
{
    WaitIdle();
    view_->GotoSlide(1, PowerPoint::msoTrue);
}

void CSlideShow::Click()
{
    // Posted rather than sent, so the caller does not wait for the show window to handle it.
    PostMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, 0);
}

boost::shared_ptr<ISlideShow> CreateSlideShow(PowerPoint::_Presentation* presentation, HWND host, bool running)
{
    CComPtr<PowerPoint::Slides> slides;
    if (FAILED(presentation->get_Slides(&slides)) || !slides)
        throw CSlideShowException(L"get slides");
    CComPtr<PowerPoint::SlideShowSettings> settings;
    if (FAILED(presentation->get_SlideShowSettings(&settings)) || !settings)
        throw CSlideShowException(L"get slide show settings");
    // The presentation keeps its own settings: they go back when this goes,
    // while the show runs with those set here.
    CSlideShowConfigure configure(settings);
    // The slide has to be added before the show is run, so that the show includes it. If a later
    // step throws, the locals unwind in reverse: the show ends, then the slide goes, then the
    // settings return.
    auto dummy = boost::make_shared<CSlideShowDummySlide>(presentation);
    auto run = boost::make_shared<CSlideShowRun>(settings);
    CComPtr<PowerPoint::SlideShowView> view = run->GetView();
    const HWND window = run->GetWindow();
    boost::shared_ptr<CSlideShowMoveWindow> move;
    if (host)
        move = boost::make_shared<CSlideShowMoveWindow>(window, host);
    else
        ShowWindow(GetRootWindow(window), SW_SHOWMAXIMIZED);
    auto close = boost::make_shared<CSlideShowClose>(std::move(dummy), std::move(run), std::move(move));
    return boost::make_shared<CSlideShow>(view, window, std::move(close), slides, running);
}

boost::shared_ptr<ISlideShow> StartSlideShow(PowerPoint::_Presentation* presentation, HWND host, bool running)
{
    boost::shared_ptr<ISlideShow> show = CreateSlideShow(presentation, host, running);
    // Index 0 is show position 2, so the show opens on the first real slide and not on the black
    // one.
    show->GotoSlide(0);
    return show;
}

HWND GetRootWindow(HWND window)
{
    for (HWND parent = GetParent(window); parent; parent = GetParent(window))
        window = parent;
    return window;
}

} // namespace libtamberly::slideshow

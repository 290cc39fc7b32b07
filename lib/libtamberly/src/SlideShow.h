#pragma once

#include <libtamberly/ISlideShow.h>

#include "SlideShowParts.h"

#include <com/stream.h>

#include <atomic>
#include <cstdint>

namespace libtamberly::slideshow {

/// The running show. The user-interface thread owns it and holds the view as
/// PowerPoint gave it; the view thread, a single-threaded apartment of its
/// own, holds the view unmarshalled and runs one command at a time (next, go
/// to a slide, and the hand-shakes unmarshal and quit). The result event is
/// signalled whenever the view thread is idle: a hand-over first waits for it
/// (pumping messages, clicking the show while the thread is busy inside
/// PowerPoint, and again at every interval, so that no wait is unbounded),
/// then writes the command, resets the event and wakes the thread.
class CSlideShow : public ISlideShow {
public:
    /// The interval after which a hand-over that is still waiting clicks the
    /// show again when the view thread is busy.
    static constexpr DWORD kClickInterval = 250;

    /// Throws CSlideShowException "marshal view", "create work event",
    /// "create result event", "create view thread" or "marshal view in thread".
    CSlideShow(PowerPoint::SlideShowView* view, HWND window, boost::shared_ptr<CSlideShowClose> close,
               PowerPoint::Slides* slides, bool running);
    /// Shows the black slide, ends the view thread, restores the entry
    /// effects, then lets go of the show; every failure is dropped.
    ~CSlideShow() override;
    CSlideShow(const CSlideShow&) = delete;
    CSlideShow& operator=(const CSlideShow&) = delete;

    void Next() override;
    void GotoSlide(unsigned int index) override;
    void Pause() override;
    void Resume() override;
    bool IsRunning() const override { return running_; }
    void ShowDummySlide() override;
    void Click() override;
    HWND GetWindow() const override { return window_; }

private:
    enum ECommand : int { kQuit = 0, kNext = 1, kGotoSlide = 2, kUnmarshal = 3 };

    struct SHandle {
        HANDLE handle = nullptr;
        SHandle() = default;
        SHandle(const SHandle&) = delete;
        SHandle& operator=(const SHandle&) = delete;
        ~SHandle();
    };

    static DWORD ThreadMain(LPVOID self);
    void RunThread();
    /// Until the view thread is idle.
    void WaitIdle();
    void HandOver(ECommand command);
    /// Hands over without waiting first (the caller has waited).
    void Signal(ECommand command);
    void Quit();

    CComPtr<PowerPoint::SlideShowView> view_;
    CComPtr<IStream> viewStream_;
    SHandle thread_;
    SHandle workEvent_;
    SHandle resultEvent_;
    std::atomic<int> command_{kQuit};
    std::atomic<std::uint32_t> currentSlide_{0};
    std::atomic<bool> result_{true};
    std::atomic<bool> busy_{false};
    HWND window_;
    bool running_;
    boost::shared_ptr<CSlideShowClose> close_;
    CSlideShowEntryEffects entryEffects_;
    bool threadRunning_ = false;
};

} // namespace libtamberly::slideshow

#pragma once

// The slide show: its settings, and a running show's window and view.
//
// Run opens a frame window (top level, the screen's size) holding the show
// window, which draws the slide of the current show position at its size with
// the slide pictures. The view is the one object of the stand-in that is used
// from two threads (the show's owner and a thread it hands the view to); it
// guards itself with one lock, never held while it waits or calls out.

#include <powerpoint/standin/object.h>
#include <win32/user_types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace ppt {

class CSlideShowSettings : public CObject<PowerPoint::SlideShowSettings> {
public:
    CSlideShowSettings(StatePtr state, CPresentation* presentation)
        : CObject(std::move(state)), presentation_(presentation)
    {
    }
    void Orphan() { presentation_ = nullptr; }

    PowerPoint::PpSlideShowAdvanceMode advanceMode = PowerPoint::ppSlideShowUseSlideTimings;
    PowerPoint::PpSlideShowType showType = PowerPoint::ppShowTypeSpeaker;
    PowerPoint::MsoTriState showScrollbar = PowerPoint::msoTrue;

    HRESULT get_AdvanceMode(PowerPoint::PpSlideShowAdvanceMode* mode) override;
    HRESULT put_AdvanceMode(PowerPoint::PpSlideShowAdvanceMode mode) override;
    HRESULT get_ShowType(PowerPoint::PpSlideShowType* type) override;
    HRESULT put_ShowType(PowerPoint::PpSlideShowType type) override;
    HRESULT get_ShowScrollbar(PowerPoint::MsoTriState* show) override;
    HRESULT put_ShowScrollbar(PowerPoint::MsoTriState show) override;
    /// Opens the windows on the calling thread, which then owns them.
    HRESULT Run(PowerPoint::SlideShowWindow** window) override;

private:
    CPresentation* presentation_;
};

class CSlideShowWindow : public CObject<PowerPoint::SlideShowWindow> {
public:
    CSlideShowWindow(StatePtr state, CSlideShowView& view);

    HRESULT get_HWND(LONG* window) override;
    HRESULT get_View(PowerPoint::SlideShowView** view) override;

private:
    CComPtr<CSlideShowView> view_;
};

class CSlideShowView : public CObject<PowerPoint::SlideShowView> {
public:
    /// Opens the frame and the show window on the calling thread, running on
    /// position 1. The presentation registers the show.
    CSlideShowView(StatePtr state, CPresentation& presentation);
    ~CSlideShowView() override;

    /// Called by the presentation that goes.
    void Orphan();

    HWND Window() const { return window_; }
    HWND Frame() const { return frame_; }
    LONG Position() const;
    LONG ClickIndex() const;
    bool IsRunning() const;
    bool HasExited() const;
    /// What the show was asked and what reached its windows, in order:
    /// "Next", "GotoSlide <position> <entry effect played>", "State <state>",
    /// "Exit", "click", "WM_CLOSE".
    std::vector<std::string> Log() const;
    /// For tests: while set, Next and GotoSlide of a running show called from a
    /// thread other than the windows' own wait until a click reaches the show
    /// window, as a show waits inside an effect for the presenter.
    void SetBlockUntilClick(bool block);
    /// True while such a call waits.
    bool IsWaitingForClick() const;

    HRESULT get_Application(PowerPoint::_Application** application) override;
    /// A paused show does not advance.
    HRESULT Next() override;
    HRESULT GotoSlide(LONG index, PowerPoint::MsoTriState resetSlide) override;
    HRESULT get_State(PowerPoint::PpSlideShowState* state) override;
    HRESULT put_State(PowerPoint::PpSlideShowState state) override;
    HRESULT get_CurrentShowPosition(LONG* position) override;
    HRESULT GetClickIndex(LONG* index) override;
    /// Ends the show; the windows close, except that PowerPoint 2010 leaves
    /// its frame until it is sent WM_CLOSE.
    HRESULT Exit() override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HWND window);
    void OnClick();
    void OnClose();
    /// Waits (the lock released meanwhile) for a click when a test asks so.
    void WaitForClick(std::unique_lock<std::mutex>& lock);
    /// The lock must be held.
    LONG ClicksOf(LONG position) const;
    void Redraw();

    mutable std::mutex mutex_;
    std::condition_variable clicked_;
    // Guarded by mutex_.
    CPresentation* presentation_;
    LONG position_ = 1;
    LONG clickIndex_ = 0;
    PowerPoint::PpSlideShowState state_ = PowerPoint::ppSlideShowRunning;
    bool exited_ = false;
    bool blockUntilClick_ = false;
    bool waiting_ = false;
    unsigned long clicks_ = 0;
    std::vector<std::string> log_;
    // Set on the windows' thread at construction.
    DWORD thread_ = 0;
    HWND frame_ = nullptr;
    HWND window_ = nullptr;
};

} // namespace ppt

#pragma once

// The pieces a running slide show puts into PowerPoint and its windows, each
// undone by its destructor (which catches and drops every failure).

#include <powerpoint/object_model.h>
#include <win32/user_types.h>

#include <com/com_ptr.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>

namespace libtamberly::slideshow {

/// The show's settings for the run (manual advance, in a window, no scroll
/// bar), the presentation's own ones put back when it goes.
class CSlideShowConfigure {
public:
    /// Throws CSlideShowException "configure slide show" at the first failing call.
    explicit CSlideShowConfigure(PowerPoint::SlideShowSettings* settings);
    ~CSlideShowConfigure();
    CSlideShowConfigure(const CSlideShowConfigure&) = delete;
    CSlideShowConfigure& operator=(const CSlideShowConfigure&) = delete;

private:
    void Restore();

    CComPtr<PowerPoint::SlideShowSettings> settings_;
    PowerPoint::PpSlideShowAdvanceMode advanceMode_ = PowerPoint::ppSlideShowUseSlideTimings;
    PowerPoint::PpSlideShowType showType_ = PowerPoint::ppShowTypeSpeaker;
    PowerPoint::MsoTriState showScrollbar_ = PowerPoint::msoTrue;
};

/// A blank black slide in front of the first one, deleted when it goes.
class CSlideShowDummySlide {
public:
    /// Throws CSlideShowException "get slides" or "add dummy slide".
    explicit CSlideShowDummySlide(PowerPoint::_Presentation* presentation);
    ~CSlideShowDummySlide();
    CSlideShowDummySlide(const CSlideShowDummySlide&) = delete;
    CSlideShowDummySlide& operator=(const CSlideShowDummySlide&) = delete;

private:
    CComPtr<PowerPoint::_Slide> slide_;
};

/// The running show: its window and view. Going ends the show; PowerPoint
/// 2010 leaves its frame behind, which is then closed.
class CSlideShowRun {
public:
    /// Throws CSlideShowException "run slide show", "get slide show window
    /// handle" or "get slide show view".
    explicit CSlideShowRun(PowerPoint::SlideShowSettings* settings);
    virtual ~CSlideShowRun();
    CSlideShowRun(const CSlideShowRun&) = delete;
    CSlideShowRun& operator=(const CSlideShowRun&) = delete;

    virtual CComPtr<PowerPoint::SlideShowView> GetView() const { return view_; }
    virtual HWND GetWindow() const { return window_; }

private:
    CComPtr<PowerPoint::SlideShowView> view_;
    HWND window_ = nullptr;
};

/// The show window made a child of a host window and its frame hidden; put
/// back (and the frame minimised) when it goes.
class CSlideShowMoveWindow {
public:
    CSlideShowMoveWindow(HWND window, HWND host);
    virtual ~CSlideShowMoveWindow();
    CSlideShowMoveWindow(const CSlideShowMoveWindow&) = delete;
    CSlideShowMoveWindow& operator=(const CSlideShowMoveWindow&) = delete;

    /// Makes the show window fill the host's client area.
    virtual void Fit();

private:
    HWND window_;
    HWND previousParent_ = nullptr;
    LONG previousStyle_ = 0;
    RECT savedRect_{};
    HWND host_;
    HWND root_;
};

/// What must stay while the show lives, released window move first, then the
/// run, then the dummy slide.
class CSlideShowClose {
public:
    CSlideShowClose(boost::shared_ptr<CSlideShowDummySlide> dummy, boost::shared_ptr<CSlideShowRun> run,
                    boost::shared_ptr<CSlideShowMoveWindow> move)
        : dummy_(std::move(dummy)), run_(std::move(run)), move_(std::move(move))
    {
    }
    ~CSlideShowClose();
    CSlideShowClose(const CSlideShowClose&) = delete;
    CSlideShowClose& operator=(const CSlideShowClose&) = delete;

private:
    boost::shared_ptr<CSlideShowDummySlide> dummy_;
    boost::shared_ptr<CSlideShowRun> run_;
    boost::shared_ptr<CSlideShowMoveWindow> move_;
};

/// The entry effects of slides shown while the show was paused, switched off
/// until they are restored. Slides are numbered without the dummy slide.
class CSlideShowEntryEffects {
public:
    explicit CSlideShowEntryEffects(PowerPoint::Slides* slides) : slides_(slides) {}
    ~CSlideShowEntryEffects();
    CSlideShowEntryEffects(const CSlideShowEntryEffects&) = delete;
    CSlideShowEntryEffects& operator=(const CSlideShowEntryEffects&) = delete;

    void Suppress(std::uint32_t slide);
    void Restore(std::uint32_t slide);
    bool HasSaved(std::uint32_t slide) const { return saved_.count(slide) != 0; }
    /// In ascending order of the slides; also lets go of the slides.
    void RestoreAll();

private:
    CComPtr<PowerPoint::SlideShowTransition> TransitionOf(std::uint32_t slide);

    CComPtr<PowerPoint::Slides> slides_;
    std::map<std::uint32_t, PowerPoint::PpEntryEffect> saved_;
};

} // namespace libtamberly::slideshow

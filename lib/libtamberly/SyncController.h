#pragma once

#include <libtamberly/CursorListenerImpl.h>
#include <libtamberly/EventDispatcherImpl.h>
#include <libtamberly/ISyncController.h>
#include <libtamberly/SyncManager.h>

#include <cstdint>

namespace libtamberly {

/// The editor's sync controller: it owns the sync manager, turns the attached
/// view's button events into its operations and keeps the view's buttons in
/// step with it. Button events: 0 start preview, 1 stop the pass, 2 pause,
/// 3 previous slide, 4 next slide, 5 next step, 6 resume, 7 current slide only
/// from the check box, 8 skip the transition, 9 start sync, 10 start recording
/// (record kinds only), 11 finish the slide's recording, 12 record the next
/// slide, 13 restart the camera preview. Start-button values: 0 next step,
/// 1 next slide, 2 resume the preview, 3 resume the sync pass, 4 resume the
/// recording, 5 stop, 6 skip the transition, 7 start recording, 8 start the
/// preview, 9 start the sync pass. Application thread only.
class CSyncController : public CEventDispatcherImpl<ISyncController, unsigned int>,
                        public CCursorListenerImpl<CSyncController> {
public:
    CSyncController();
    /// Ends a run still open, without cancelling; failures are dropped.
    ~CSyncController() override;
    CSyncController(const CSyncController&) = delete;
    CSyncController& operator=(const CSyncController&) = delete;

    void AttachView(ISyncButtons* view) override;
    void Start(int kind, int mode) override;
    void Prepare() override;
    void Begin(int kind, int mode) override;
    int GetKind() const override { return kind_; }
    void Stop(bool cancel) override;
    void CloseSlideShow() override;
    void EndRun(bool cancel) override;
    void SetHostWindow(HWND window) override { hostWindow_ = window; }
    bool IsIdle() const override;
    bool IsIdleOrPreviewing() const override;
    void Toggle() override;
    void StopPass() override;
    void GotoSlide(int index) override;
    HWND GetSlideShowWindow() const override;

    void OnCursorChanged(unsigned int position) override;

    CSyncManager& GetManager() { return manager_; }

private:
    void OnButton(unsigned int event);
    void OnManagerEvent(unsigned int event);
    void RefreshButtons();
    void RefreshNextSlide();
    void RefreshPrevSlide();
    void RefreshStartButton();
    void RefreshMode();
    void RefreshStepsLeft();
    void RefreshSlideTime();

    ISyncButtons* view_ = nullptr;
    CSyncManager manager_;
    std::uint32_t viewCookie_ = 0;
    std::uint32_t managerCookie_ = 0;
    HWND hostWindow_ = nullptr;
    int kind_ = 1;
};

} // namespace libtamberly

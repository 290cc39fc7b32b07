#pragma once

#include <mfc/ribbon_panel.h>

#include <vector>

namespace libribbon {

/// A ribbon panel whose highlight fades in and out in steps of 17 every 20 ms
/// (thread timers of the user-interface thread), so that it takes about 300 ms.
class CMFCRibbonPanelEx : public CMFCRibbonPanel {
    DECLARE_DYNCREATE(CMFCRibbonPanelEx)
public:
    static constexpr int kFadeStep = 17;
    static constexpr UINT kFadeInterval = 20;

    CMFCRibbonPanelEx();
    ~CMFCRibbonPanelEx() override;

    void Highlight(BOOL highlight, CPoint point) override;
    virtual void FadeOut();
    virtual BYTE GetHighlightAlpha() const;
    /// The text before a line feed is the name (and the collapsed button's
    /// caption), the text after it the collapsed button's key tip.
    void SetName(LPCWSTR name) override;

private:
    enum Direction { None = 0, FadingIn = 1, FadingOut = 2 };

    static void OnFadeTimer(HWND window, UINT message, UINT_PTR id, DWORD time);
    void StartFade();
    void FadeStep(UINT_PTR timer);
    void EndTimer(UINT_PTR timer);

    int alpha_ = 0;
    int direction_ = None;
    std::vector<UINT_PTR> timers_;
};

} // namespace libribbon

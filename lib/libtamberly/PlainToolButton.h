#pragma once

#include <mfc/wnd.h>

#include <memory>
#include <string>

class CToolTipCtrl;

namespace libtamberly {

/// A push button for the timeline header's tools: a short caption where the
/// tool's images would be, a tooltip, and a pressed look. It offers what the
/// header asks of an image button, so that one can take its place.
class CPlainToolButton : public CWnd {
public:
    /// `size` stands for the size of the button's images.
    CPlainToolButton(std::wstring caption, SIZE size);
    ~CPlainToolButton() override;

    /// A visible child of `parent` with that id, at `rect` or at (0, 0) in its size.
    BOOL Create(CWnd* parent, UINT id, const RECT* rect = nullptr);
    void SetToolTipText(const std::wstring& text);
    const std::wstring& GetToolTipText() const { return tip_; }
    void SetPressed(bool pressed);
    bool IsPressed() const { return pressed_; }
    SIZE GetImageSize() const { return size_; }

private:
    std::wstring caption_;
    SIZE size_;
    std::wstring tip_;
    bool pressed_ = false;
    std::unique_ptr<CToolTipCtrl> tooltip_;
};

} // namespace libtamberly

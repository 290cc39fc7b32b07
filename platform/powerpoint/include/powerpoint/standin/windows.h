#pragma once

#include <powerpoint/standin/object.h>

#include <vector>

namespace ppt {

/// A snapshot of windows: those of one presentation, or of the whole application.
class CDocumentWindows : public CObject<PowerPoint::DocumentWindows> {
public:
    explicit CDocumentWindows(StatePtr state) : CObject(std::move(state)) {}

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(LONG index, PowerPoint::DocumentWindow** window) override;

    std::vector<CComPtr<CDocumentWindow>> items;
};

/// The one window of a presentation. Closing it closes the presentation
/// (without saving); a window whose presentation is gone answers E_FAIL.
class CDocumentWindow : public CObject<PowerPoint::DocumentWindow> {
public:
    CDocumentWindow(StatePtr state, CPresentation* presentation)
        : CObject(std::move(state)), presentation_(presentation)
    {
    }

    /// Called by the presentation when it goes.
    void Orphan() { presentation_ = nullptr; }

    HRESULT get_Application(PowerPoint::_Application** application) override;
    HRESULT Close() override;

private:
    CPresentation* presentation_;
};

} // namespace ppt

#pragma once

#include <libtamberly/CursorListenerImpl.h>

#include <mfc/rich_edit_ctrl.h>

#include <string>

namespace libpresentation {
class ISlide;
}

namespace libtamberly {

/// The speaker notes of the slide under the cursor, edited in place. An edit
/// goes only into the slide whose notes the editor holds, so a text left
/// standing while the pane was hidden never lands on another slide.
class CNotesCtrl : public CRichEditCtrl, public CCursorListenerImpl<CNotesCtrl> {
public:
    CNotesCtrl();
    ~CNotesCtrl() override;

    void Refresh();
    void OnCursorMoved(unsigned int time);
    void OnCursorChanged(unsigned int position) override { OnCursorMoved(position); }
    /// Shows a text without taking it as an edit.
    void SetNotesText(const std::wstring& text);

    int OnCreate(LPCREATESTRUCTW create);
    void OnDestroy();
    void OnChange();
    void OnSetFocus(CWnd* oldWnd);
    void OnKillFocus(CWnd* newWnd);
    DECLARE_MESSAGE_MAP()

private:
    /// The slide last found at the cursor.
    libpresentation::ISlide* slide_ = nullptr;
    /// The slide whose notes the editor's text is; edits go to it alone.
    libpresentation::ISlide* textSlide_ = nullptr;
    bool ready_ = false;
    bool settingText_ = false;
};

} // namespace libtamberly

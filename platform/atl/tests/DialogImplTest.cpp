#include <atl/controls.h>
#include <atl/dialog_impl.h>

#include <win32/input.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

/// An owner-drawn button that draws itself from the reflected WM_DRAWITEM.
class CSelfDrawnButton : public ATL::CWindowImpl<CSelfDrawnButton, WTL::CButton> {
public:
    BEGIN_MSG_MAP(CSelfDrawnButton)
    MESSAGE_HANDLER(ATL::OCM_DRAWITEM, OnDrawItem)
    DEFAULT_REFLECTION_HANDLER()
    END_MSG_MAP()

    LRESULT OnDrawItem(UINT, WPARAM, LPARAM lParam, BOOL&)
    {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        ++draws;
        if ((item->itemState & ODS_SELECTED) && !pressedSeen) {
            pressedSeen = true; // drawn pressed: the user lets go
            PostMessageW(m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
        }
        return TRUE;
    }
    int draws = 0;
    bool pressedSeen = false;
};

/// An edit that hears its own changes back from its parent.
class CNotesEdit : public ATL::CWindowImpl<CNotesEdit, WTL::CEdit> {
public:
    BEGIN_MSG_MAP(CNotesEdit)
    REFLECTED_COMMAND_CODE_HANDLER(EN_CHANGE, OnChange)
    DEFAULT_REFLECTION_HANDLER()
    END_MSG_MAP()

    LRESULT OnChange(WORD, WORD, HWND, BOOL&)
    {
        ++changes;
        return 0;
    }
    int changes = 0;
};

class CReflectingDialog : public ATL::CDialogImpl<CReflectingDialog> {
public:
    enum { IDD = 200 };

    BEGIN_MSG_MAP(CReflectingDialog)
    MESSAGE_HANDLER(WM_INITDIALOG, OnInitDialog)
    MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
    COMMAND_ID_HANDLER(IDOK, OnClose)
    COMMAND_ID_HANDLER(IDCANCEL, OnClose)
    COMMAND_HANDLER(1011, BN_CLICKED, OnStart)
    COMMAND_HANDLER(1006, CBN_SELCHANGE, OnSlide)
    REFLECT_NOTIFICATIONS()
    END_MSG_MAP()

    LRESULT OnInitDialog(UINT, WPARAM, LPARAM lParam, BOOL&)
    {
        initParameter = lParam;
        CenterWindow();
        start.SubclassWindow(GetDlgItem(1011));
        notes.SubclassWindow(GetDlgItem(1018));
        slides = GetDlgItem(1006);
        slides.AddString(L"1. Welcome");
        slides.AddString(L"2. Agenda");
        slides.SetCurSel(0);
        // What a user does: press the start button (released once it is drawn
        // pressed), then the rest after the click.
        PostMessageW(start, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        return TRUE;
    }
    LRESULT OnDestroy(UINT, WPARAM, LPARAM, BOOL& handled)
    {
        start.UnsubclassWindow();
        notes.UnsubclassWindow();
        handled = FALSE;
        return 0;
    }
    LRESULT OnClose(WORD, WORD id, HWND, BOOL&)
    {
        EndDialog(id);
        return 0;
    }
    LRESULT OnStart(WORD, WORD, HWND, BOOL&)
    {
        ++startClicks;
        // Type a character into the notes, choose the next slide, press Escape.
        PostMessageW(notes, WM_CHAR, L'x', 1);
        slides.SetFocus();
        PostMessageW(slides, WM_KEYDOWN, VK_DOWN, 1);
        PostMessageW(slides, WM_KEYDOWN, VK_ESCAPE, 1);
        return 0;
    }
    LRESULT OnSlide(WORD, WORD, HWND, BOOL&)
    {
        chosenSlide = slides.GetCurSel();
        return 0;
    }

    CSelfDrawnButton start;
    CNotesEdit notes;
    WTL::CComboBox slides;
    LPARAM initParameter = 0;
    int startClicks = 0;
    int chosenSlide = -1;
};

TEST(DialogImplTest, AModalDialogWithReflectedNotifications)
{
    CReflectingDialog dialog;
    EXPECT_EQ(dialog.DoModal(nullptr, 55), IDCANCEL);
    EXPECT_EQ(dialog.initParameter, 55);
    EXPECT_EQ(dialog.startClicks, 1);
    EXPECT_GT(dialog.start.draws, 0) << "the owner-draw request came back to the button";
    EXPECT_TRUE(dialog.start.pressedSeen);
    EXPECT_EQ(dialog.notes.changes, 1) << "the edit heard its own change";
    EXPECT_EQ(dialog.chosenSlide, 1);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.start.m_hWnd, nullptr);
}

TEST(DialogImplTest, AMissingTemplateFails)
{
    struct CMissing : ATL::CDialogImpl<CMissing> {
        enum { IDD = 999 };
        BEGIN_MSG_MAP(CMissing)
        END_MSG_MAP()
    } dialog;
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

} // namespace

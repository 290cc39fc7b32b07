/*
 * Checks that window texts which are translation keys get replaced at every depth, and that other
 * texts stay. The first test runs a modal dialog that records its texts during its own
 * initialisation; the second builds a small window tree by hand and translates it with a stub that
 * puts keys in angle brackets.
 */
#include "DialogTestFixture.h"

#include <tamberly_ui/AutoTranslateDlg.h>

#include <win32/button.h>
#include <win32/window.h>

using tamberly_ui_testing::ItemText;

namespace {

class CNestedDlg : public CAutoTranslateDlg<CNestedDlg> {
public:
    enum { IDD = 900 };
    using Base = CAutoTranslateDlg<CNestedDlg>;

    // The base comes first in the map, so it has translated the texts by the time OnInitDialog
    // reads them. It must leave WM_INITDIALOG unhandled, or the entry below it would not be
    // reached.
    BEGIN_MSG_MAP(CNestedDlg)
    CHAIN_MSG_MAP(Base)
    MESSAGE_HANDLER(WM_INITDIALOG, OnInitDialog)
    END_MSG_MAP()

    LRESULT OnInitDialog(UINT, WPARAM, LPARAM, BOOL&)
    {
        wchar_t text[64] = {};
        GetWindowText(text, 64);
        captionAtInit = text;
        okAtInit = ItemText(m_hWnd, 11);
        groupAtInit = ItemText(m_hWnd, 10);
        plainAtInit = ItemText(m_hWnd, 12);
        // Ending the dialog during its initialisation lets DoModal return without a user.
        EndDialog(IDOK);
        return TRUE;
    }
    std::wstring captionAtInit;
    std::wstring okAtInit;
    std::wstring groupAtInit;
    std::wstring plainAtInit;
};

class DlgTranslatorTest : public tamberly_ui_testing::CDialogTest {};

TEST_F(DlgTranslatorTest, KeysAreTranslatedAtEveryDepthBeforeTheDialogsOwnInitialisation)
{
    CNestedDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.captionAtInit, L"Options");
    EXPECT_EQ(dialog.okAtInit, L"OK") << "a button inside a group box";
    EXPECT_EQ(dialog.groupAtInit, L"Timings");
    EXPECT_EQ(dialog.plainAtInit, L"Not a key");
}

TEST_F(DlgTranslatorTest, TextsThatAreNoKeysStayAsTheTemplateHasThem)
{
    struct CRecordingTranslator : kestrelwick_commons::IDlgTranslator {
        // A search that starts at 0 can match at the beginning alone: TQ_TOP gives 0, plain gives
        // npos.
        bool HasTranslation(const std::wstring& key) override { return key.rfind(L"TQ_", 0) == 0; }
        std::wstring Translate(const std::wstring& key) override { return L"<" + key + L">"; }
    } translator;
    HWND parent =
        CreateWindowExW(0, L"Static", L"TQ_TOP", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    HWND group = CreateWindowExW(0, L"Button", L"TQ_GROUP", WS_CHILD | BS_GROUPBOX, 0, 0, 90, 90, parent, nullptr,
                                 nullptr, nullptr);
    // A grandchild of parent, which a walk over direct children would miss.
    HWND inner = CreateWindowExW(0, L"Button", L"TQ_INNER", WS_CHILD, 4, 4, 40, 14, group, nullptr, nullptr, nullptr);
    HWND plain = CreateWindowExW(0, L"Static", L"plain", WS_CHILD, 4, 40, 40, 14, parent, nullptr, nullptr, nullptr);
    translator.TranslateWindow(parent);
    auto text = [](HWND window) {
        wchar_t buffer[64] = {};
        GetWindowTextW(window, buffer, 64);
        return std::wstring(buffer);
    };
    EXPECT_EQ(text(parent), L"<TQ_TOP>");
    EXPECT_EQ(text(group), L"<TQ_GROUP>");
    EXPECT_EQ(text(inner), L"<TQ_INNER>") << "a button inside a group box";
    EXPECT_EQ(text(plain), L"plain");
    DestroyWindow(parent);
}

} // namespace

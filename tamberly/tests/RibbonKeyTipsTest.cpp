// The main window's help button on the ribbon's tab row and the ribbon's key
// tips: shown on Alt, the help key opening help, kept away by a pan with Alt held.

#include "DialogTestFixture.h"
#include "MainFrameFixture.h"

#include <libtamberly/PresentationTimelineWnd.h>

#include <mfc/ribbon_bar.h>
#include <mfc/ribbon_button.h>

#include <shell/shell_execute.h>

#include <win32/input.h>

#include <string>
#include <vector>

namespace libtamberly::test {
namespace {

// Drives the real main window with posted keys and sent mouse messages, then reads the ribbon's
// key tip level and the addresses that reached the URL opener. SetUp loads a presentation and
// swaps in an opener that only records, so a test can check the help page without launching a
// browser. Key posts one message and pumps the queue, and Alt builds a full press and release from
// two such calls.
class RibbonKeyTipsTest : public CMainFrameTest {
protected:
    void SetUp() override
    {
        CMainFrameTest::SetUp();
        LoadPresentation();
        previousOpener_ = shell::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        // Restored first, because the recording opener captures this fixture and must not outlive
        // it.
        shell::SetUrlOpener(previousOpener_);
        CMainFrameTest::TearDown();
    }
    CMFCRibbonBar& Bar() { return *frame->GetRibbon().GetMfcRibbonBar(); }
    /// A key message to the window with the focus, through the application's filter.
    void Key(UINT message, WPARAM key)
    {
        HWND focus = GetFocus();
        // Posted rather than sent, since a sent message goes straight to the window procedure and
        // skips the message loop's filtering. Bit 29 is the context code, which Windows sets while
        // Alt is down; the release carries 0.
        PostMessageW(focus ? focus : frame->m_hWnd, message, key, message == WM_SYSKEYDOWN ? 1 << 29 : 0);
        Pump();
    }
    void Alt()
    {
        Key(WM_SYSKEYDOWN, VK_MENU);
        Key(WM_SYSKEYUP, VK_MENU);
    }
    std::vector<std::wstring> ShownKeys()
    {
        std::vector<std::wstring> keys;
        for (const CMFCRibbonBar::KeyTip& tip : Bar().GetShownKeyTips())
            keys.emplace_back(tip.keys.GetString());
        return keys;
    }

    // Addresses in the order requested; comparing the whole vector also catches a page opened
    // twice.
    std::vector<std::string> opened;

private:
    shell::UrlOpener previousOpener_;
};

const std::string kHelpPage = "https://help.corvale-solutions.example/tamberly/";

TEST_F(RibbonKeyTipsTest, TheHelpButtonSitsAtTheRightOfTheTabRowAndOpensHelp)
{
    // Asserted, not expected, so that a missing button ends the test before element 0 is used.
    ASSERT_EQ(Bar().GetTabElementCount(), 1);
    auto* help = dynamic_cast<CMFCRibbonButton*>(Bar().GetTabElement(0));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->GetID(), static_cast<UINT>(ID_HELP_BUTTON));
    EXPECT_STREQ(help->GetText(), L"");
    EXPECT_EQ(help->GetKeys(), L"a");
    EXPECT_EQ(help->GetToolTipText(), L"Help");
    EXPECT_EQ(help->GetImageSize(FALSE), CSize(16, 16)) << "picture 0 of the toolbar strip";
    CRect bar;
    Bar().GetClientRect(&bar);
    const CRect tab = Bar().GetCategory(1)->GetTabRect();
    EXPECT_GT(help->GetRect().left, tab.right);
    EXPECT_GE(help->GetRect().right, bar.right - 8);
    EXPECT_EQ(Bar().HitTest(help->GetRect().CenterPoint()), help);

    const CPoint centre = help->GetRect().CenterPoint();
    Bar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    Bar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    EXPECT_EQ(opened, std::vector<std::string>{kHelpPage});
}

TEST_F(RibbonKeyTipsTest, AltShowsTheKeyTipsAndTheHelpKeyOpensHelp)
{
    frame->SetFocus();
    Alt();
    ASSERT_EQ(Bar().GetKeyTipsLevel(), 1);
    // The tabs, the application button and the quick access buttons set no key tips; the help button does.
    EXPECT_EQ(ShownKeys(), std::vector<std::wstring>{L"a"});
    // Taken while the tips are still up, as the next key dismisses them.
    tamberly_ui_testing::SavePicture(frame->m_hWnd, "main-window-key-tips.png");
    Key(WM_KEYDOWN, 'A');
    EXPECT_EQ(Bar().GetKeyTipsLevel(), 0);
    EXPECT_EQ(opened, std::vector<std::string>{kHelpPage});

    frame->EnableRibbonKeyTips(false);
    Alt();
    EXPECT_EQ(Bar().GetKeyTipsLevel(), 0);
    frame->EnableRibbonKeyTips(true);
    Alt();
    EXPECT_EQ(Bar().GetKeyTipsLevel(), 1);
}

TEST_F(RibbonKeyTipsTest, APanOfATrackWithAltHeldKeepsTheKeyTipsAway)
{
    CPresentationTimelineWnd& timeline = frame->GetTimelinePane().GetTimelineWnd();
    timeline.SetFocus();
    const LPARAM onTheAudioClip = MAKELPARAM(timeline.GetUtils().XAtTime(5000), 80);
    // Only the press is sent, so Alt counts as held through the mouse messages that follow.
    Key(WM_SYSKEYDOWN, VK_MENU);
    timeline.SendMessage(WM_MOUSEMOVE, 0, onTheAudioClip);
    timeline.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, onTheAudioClip);
    // Button down has switched the tips off, so the Alt release below finds them disabled and the
    // level stays 0.
    EXPECT_FALSE(Bar().IsKeyTipsEnabled());
    Key(WM_SYSKEYUP, VK_MENU);
    EXPECT_EQ(Bar().GetKeyTipsLevel(), 0) << "Alt released during the pan";
    timeline.SendMessage(WM_LBUTTONUP, 0, onTheAudioClip);
    EXPECT_TRUE(Bar().IsKeyTipsEnabled());
    // A complete press after the pan proves that the suppression ended with the button release.
    Alt();
    EXPECT_EQ(Bar().GetKeyTipsLevel(), 1);
}

} // namespace
} // namespace libtamberly::test

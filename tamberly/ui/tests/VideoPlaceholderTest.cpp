// The record dialog's video window and its "not available" picture.

#include "DialogTestFixture.h"
#include "SimulatedDevices.h"

#include <tamberly_ui/VideoPlaceholder.h>

#include <dvkutils/gdiplus.h>

#include <dshow/devices.h>

#include <win32/window.h>

#include <memory>

namespace libtamberly {
namespace {

// Hosts the placeholder in a visible window over a simulated set of cameras, which each test
// passes to Open because the placeholder's picture depends on it. Open must come first in a test,
// as no window exists before it.
class VideoPlaceholderTest : public tamberly_ui_testing::CDialogTest {
protected:
    void Open(std::vector<dshow::testing::SCamera> cameras)
    {
        // The devices are simulated before the placeholder is created, so it never meets the
        // machine's real cameras.
        devices_ = std::make_unique<testing::CSimulatedDevices>(std::move(cameras),
                                                                std::vector<dshow::testing::SMicrophone>{});
        ASSERT_TRUE(parent_.CreateEx(0, L"Static", L"Video", WS_POPUP | WS_VISIBLE, CRect(0, 0, 320, 240), nullptr, 0));
        ASSERT_TRUE(placeholder_.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 240),
                                        &parent_, 1));
    }
    void TearDown() override
    {
        // Undone in reverse order: child window, parent, then the devices they were created over.
        placeholder_.DestroyWindow();
        parent_.DestroyWindow();
        devices_.reset();
        tamberly_ui_testing::CDialogTest::TearDown();
    }

    // Started before the placeholder loads its picture, as the application does.
    dvkutils::gdiplus_holder gdiplus_;
    std::unique_ptr<testing::CSimulatedDevices> devices_;
    CWnd parent_;
    CVideoPlaceholder placeholder_;
};

// Having video enabled isn't enough: with an empty camera list the picture still shows, and its
// image must be loaded.
TEST_F(VideoPlaceholderTest, WithoutACameraThePictureShowsEvenWithVideoOn)
{
    Open({});
    EXPECT_TRUE(placeholder_.IsVideoEnabled());
    EXPECT_TRUE(placeholder_.ShowsNoVideo());
    EXPECT_TRUE(placeholder_.GetPainter().HasImage());
    tamberly_ui_testing::SavePicture(parent_, "video-not-available.png");
}

// One default camera is enough to hide the picture, until switching video off brings it back.
TEST_F(VideoPlaceholderTest, WithACameraThePictureShowsOnlyWithVideoOff)
{
    Open({dshow::testing::SCamera{}});
    EXPECT_FALSE(placeholder_.ShowsNoVideo()) << "the camera preview is shown there";
    placeholder_.EnableVideo(false);
    EXPECT_TRUE(placeholder_.ShowsNoVideo());
}

} // namespace
} // namespace libtamberly

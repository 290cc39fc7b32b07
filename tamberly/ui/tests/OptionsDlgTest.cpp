/*
 * Runs the options dialog against simulated cameras and microphones and checks what it shows and
 * what it writes. A dialog test prepares the settings and calls Run, which hands its lambda to
 * RunWithUser, so the checks inside the lambda happen while the dialog is open. Device and format
 * choices reach the settings at once, whereas the duration waits for OK. The tests at the end
 * exercise the duration conversion and the number box without the dialog.
 */
#include "DialogTestFixture.h"
#include "SimulatedDevices.h"

#include <tamberly_ui/OptionsDlg.h>
#include <tamberly_ui/OptionsDlgController.h>

#include <libtamberly/Settings.h>

#include <win32/combo_box.h>
#include <win32/message.h>
#include <win32/window.h>

#include <vector>

// The simulated microphone's default format list trips a false
// maybe-uninitialized warning in optimised builds.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

using libtamberly::COptionsDlg;
using libtamberly::COptionsDlgController;
using libtamberly::testing::CameraFormat;
using namespace tamberly_ui_testing;

namespace {

dshow::testing::SCamera Camera(const std::wstring& name, const std::wstring& path,
                               std::vector<dshow::testing::SVideoFormat> formats)
{
    dshow::testing::SCamera camera;
    camera.name = name;
    camera.devicePath = path;
    camera.formats = std::move(formats);
    return camera;
}

dshow::testing::SMicrophone Microphone(const std::wstring& name, LONG waveInId)
{
    dshow::testing::SMicrophone microphone;
    microphone.name = name;
    // The settings hold this number as text: waveInId 1 is the audio device L"1".
    microphone.waveInId = waveInId;
    return microphone;
}

// CB_GETCURSEL gives -1 when nothing is selected, so a missing selection cannot pass for item 0.
int Selection(HWND dialog, int id)
{
    return static_cast<int>(SendMessageW(GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0));
}

class OptionsDlgTest : public CDialogTest {
protected:
    // The simulated devices are in place from construction on, before Run builds a controller that
    // lists them.
    OptionsDlgTest() : devices_(Cameras(), Microphones()) {}

    // Both cameras have the same name and differ in their device path, so a lookup by name would
    // pick the wrong one. The first camera's formats are out of display order, which makes the
    // dialog's sorting visible.
    static std::vector<dshow::testing::SCamera> Cameras()
    {
        std::vector<dshow::testing::SCamera> cameras;
        cameras.push_back(Camera(
            L"Desk Camera", L"cam-desk",
            {CameraFormat(MEDIASUBTYPE_YUY2, 640, 480, 30.0), CameraFormat(MEDIASUBTYPE_YUY2, 1280, 720, 29.97),
             CameraFormat(MEDIASUBTYPE_YUY2, 1280, 720, 15.0), CameraFormat(MEDIASUBTYPE_YUY2, 320, 240, 30.0)}));
        cameras.push_back(Camera(L"Desk Camera", L"cam-usb", {CameraFormat(MEDIASUBTYPE_YUY2, 800, 600, 25.0)}));
        return cameras;
    }
    static std::vector<dshow::testing::SMicrophone> Microphones()
    {
        std::vector<dshow::testing::SMicrophone> microphones;
        microphones.push_back(Microphone(L"Headset", 0));
        microphones.push_back(Microphone(L"Headset", 1));
        return microphones;
    }

    // The controller and the dialog are built anew for each call, so what a dialog shows at its
    // start comes from settings_. The window is asked for through a lambda because m_hWnd is not
    // set until DoModal has created the dialog.
    INT_PTR Run(const std::function<void(HWND)>& user)
    {
        COptionsDlgController controller(&settings_);
        COptionsDlg dialog(&controller);
        return RunWithUser([&] { return dialog.DoModal(); }, [&] { return dialog.m_hWnd; }, user);
    }

    libtamberly::testing::CSimulatedDevices devices_;
    libtamberly::CSettings settings_;
};

TEST_F(OptionsDlgTest, ListsTheDevicesAndTheSortedFormatsOfTheStoredCamera)
{
    auto& record = settings_.GetRecordSettings();
    record.SetAudioDevice(L"1");
    record.SetVideoDevice(L"cam-desk");
    record.SetVideoFormat({1280, 720, 15.0});
    settings_.SetEmptySlideDuration(2500);
    std::vector<std::wstring> texts;
    const INT_PTR result = Run([&](HWND dialog) {
        EXPECT_EQ(ListItems(dialog, COptionsDlg::IDC_AUDIO_DEVICE),
                  (std::vector<std::wstring>{L"Headset (Default)", L"Headset"}));
        EXPECT_EQ(Selection(dialog, COptionsDlg::IDC_AUDIO_DEVICE), 1) << "found by identifier, not by name";
        EXPECT_EQ(ListItems(dialog, COptionsDlg::IDC_VIDEO_DEVICE),
                  (std::vector<std::wstring>{L"Desk Camera (Default)", L"Desk Camera"}));
        // Larger pictures come first and, within one size, higher rates. 29.97 is shown rounded as
        // 30fps, and the default mark stays with 640x480, the first format the camera offers,
        // although it is now third. The stored 1280x720 at 15 is therefore item 1.
        EXPECT_EQ(ListItems(dialog, COptionsDlg::IDC_VIDEO_FORMAT),
                  (std::vector<std::wstring>{L"1280x720 30fps", L"1280x720 15fps", L"640x480 30fps (Default)",
                                             L"320x240 30fps"}));
        EXPECT_EQ(Selection(dialog, COptionsDlg::IDC_VIDEO_FORMAT), 1);
        EXPECT_EQ(ItemText(dialog, COptionsDlg::IDC_DURATION), L"2.5");
        for (int id : {1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, IDOK, IDCANCEL})
            texts.push_back(ItemText(dialog, id));
        SavePicture(dialog, "options-dialog.png");
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Timings", L"Default slide duration:", L"seconds", L"Audio Settings",
                                                L"Sound recording device:", L"Video settings",
                                                L"Video recording device:", L"Video format:", L"OK", L"Cancel"}));
    EXPECT_EQ(settings_.GetEmptySlideDuration(), 2500u);
}

TEST_F(OptionsDlgTest, ChoicesGoStraightIntoTheSettingsByIdentifier)
{
    auto& record = settings_.GetRecordSettings();
    record.SetAudioDevice(L"gone");
    record.SetVideoDevice(L"gone");
    std::vector<std::wstring> formatsAfterChange;
    Run([&](HWND dialog) {
        // The fallback is already in the settings when the dialog opens, before the user has
        // chosen anything.
        EXPECT_EQ(record.GetAudioDevice(), L"0") << "an unknown device falls back to the first";
        EXPECT_EQ(record.GetVideoDevice(), L"cam-desk");
        // The item reads 30fps but 29.97 must be stored, so the value cannot be taken from the
        // shown text.
        ChooseListItem(dialog, COptionsDlg::IDC_VIDEO_FORMAT, 0);
        EXPECT_TRUE(record.MatchesVideoFormat(1280, 720, 29.97));
        ChooseListItem(dialog, COptionsDlg::IDC_AUDIO_DEVICE, 1);
        // Changing the camera refills the format list. The second camera lacks the 1280x720 format
        // chosen above, so its own 800x600 has to replace that in the settings without a further
        // choice.
        ChooseListItem(dialog, COptionsDlg::IDC_VIDEO_DEVICE, 1);
        formatsAfterChange = ListItems(dialog, COptionsDlg::IDC_VIDEO_FORMAT);
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(record.GetAudioDevice(), L"1");
    EXPECT_EQ(record.GetVideoDevice(), L"cam-usb");
    EXPECT_EQ(formatsAfterChange, (std::vector<std::wstring>{L"800x600 25fps (Default)"}));
    EXPECT_TRUE(record.MatchesVideoFormat(800, 600, 25.0)) << "the new camera's shown format is the chosen one";
}

TEST_F(OptionsDlgTest, OkStoresTheTypedDurationAndCancelLeavesIt)
{
    settings_.SetEmptySlideDuration(5000);
    EXPECT_EQ(Run([](HWND dialog) {
                  EXPECT_EQ(ItemText(dialog, COptionsDlg::IDC_DURATION), L"5");
                  SetDlgItemTextW(dialog, COptionsDlg::IDC_DURATION, L"7.25");
                  SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
              }),
              IDCANCEL);
    EXPECT_EQ(settings_.GetEmptySlideDuration(), 5000u);
    EXPECT_EQ(Run([](HWND dialog) {
                  SetDlgItemTextW(dialog, COptionsDlg::IDC_DURATION, L"7.25");
                  SendMessageW(dialog, WM_COMMAND, IDOK, 0);
              }),
              IDOK);
    // Durations are kept in tenths of a second with halves rounded up: 7.25 s is 72.5 tenths,
    // which becomes 73, or 7300 ms.
    EXPECT_EQ(settings_.GetEmptySlideDuration(), 7300u);
}

TEST(OptionsDurationTest, TextsAreClampedBeforeTheyAreConverted)
{
    // The range is 0.1 to 100 seconds, so 0 gives 100 ms and 1000 gives 100000. The limits must be
    // applied to the floating-point value, because converting 1e300 or infinity to a 32-bit
    // integer is undefined in C++. A NaN compares false with both limits and is refused, as is
    // text with anything left over, such as 5s.
    const struct {
        const wchar_t* text;
        bool converts;
        std::uint32_t milliseconds;
    } cases[] = {
        {L"7.25", true, 7300},    {L"0", true, 100},      {L"1000", true, 100000},    {L"2.5", true, 2500},
        {L"1e300", true, 100000}, {L"inf", true, 100000}, {L"-inf", true, 100},       {L"nan", false, 0},
        {L"", false, 0},          {L"5s", false, 0},      {L"pasted text", false, 0},
    };
    for (const auto& c : cases) {
        std::uint32_t milliseconds = 0;
        EXPECT_EQ(COptionsDlg::ParseDuration(c.text, milliseconds), c.converts) << c.text;
        // For a refused text the output value is left open.
        if (c.converts) {
            EXPECT_EQ(milliseconds, c.milliseconds) << c.text;
        }
    }
    EXPECT_EQ(COptionsDlg::FormatDuration(5000), L"5");
    EXPECT_EQ(COptionsDlg::FormatDuration(100000), L"100");
}

TEST(OptionsDurationTest, TheNumberBoxKeepsDigitsAndOnePoint)
{
    HWND parent = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 100, 40, nullptr, nullptr, nullptr, nullptr);
    HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD, 0, 0, 80, 20, parent, nullptr, nullptr, nullptr);
    libtamberly::CNubmberEditBox box(L"tip");
    ASSERT_TRUE(box.SubclassWindow(edit));
    // Traced: 1 stays, a is dropped, the point and 2 stay, the second point and the minus are
    // dropped, 5 gives 1.25, the backspace removes it and 3 makes 1.23. The filter must therefore
    // let the backspace through.
    for (wchar_t c : std::wstring(L"1a.2.-5\b3"))
        SendMessageW(edit, WM_CHAR, c, 1);
    EXPECT_EQ(box.GetText(), L"1.23");
    // Puts the edit's own window procedure back, so destroying the parent no longer calls into
    // box.
    box.UnsubclassWindow();
    DestroyWindow(parent);
}

} // namespace

/*
 * Brings up the real main window for the tests, loads a fixed presentation into it and stands in
 * for the user by pumping messages, clicking ribbon controls and answering message boxes. SetUp
 * must run before anything that uses the frame pointer. Loading goes through the application
 * object and then tells the timeline about the added tracks.
 */
#include "MainFrameFixture.h"

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CVideoTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/IVideoTracks.h>

#include <libtamberly/MainWindow.h>

#include <libribbon/IRibbonButtonEx.h>
#include <libribbon/IRibbonCheckBox.h>

#include <mfc/ribbon_base_element.h>

#include <boost/make_shared.hpp>

namespace libtamberly::test {

void CMainFrameTest::AdjustFactory(controller::SModeControllerFactory& factory)
{
    // The double writes to the fixture's call log, so the fixture must outlive the controller.
    factory.media = [this] { return std::make_unique<CRecordingMediaController>(calls); };
}

void CMainFrameTest::SetUp()
{
    // The doubles come with a new controller.
    controller::CEditor::DestroyInstanceForTesting();
    CEditorTest::SetUp();
    win32::SetMessageBoxPolicy([this](const win32::MessageBoxRequest& request) {
        messages.push_back(request.text);
        // An answer serves one message box; the next gets IDOK again.
        return std::exchange(answer_, IDOK);
    });
    CMainFrame::ResetFirstShowForTesting();
    ASSERT_TRUE(app.StartMode(2));
    frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    Pump();
}

void CMainFrameTest::TearDown()
{
    if (app.m_pMainWnd)
        app.m_pMainWnd->DestroyWindow();
    // Takes leftover messages, the quit message among them, off the thread's queue before the next
    // test.
    Pump();
    CEditorTest::TearDown();
}

void CMainFrameTest::LoadPresentation()
{
    application = ppt::CApplication::Create();
    presentation = application->Presentations().Add(folder.Path(L"talk.pptx"));
    BuildThreeSlides(*presentation);
    ASSERT_TRUE(app.SetPresentation(presentation));
    // Start and length are in milliseconds: 2000 + 6000 ends the audio at 8 s, 12000 + 14000 the
    // video at 26 s.
    libpresentation::INarration& narration = *Editor().GetPresentation()->GetNarration();
    narration.GetAudioTracks()->Add(
        boost::make_shared<libpresentation::media::CAudioTrack>(L"Z:\\a.wav", 2000, 6000, 0, 0, 1, 8000));
    narration.GetVideoTracks()->Add(
        boost::make_shared<libpresentation::media::CVideoTrack>(L"Z:\\v.mkv", 12000, 14000, 0, 0, 64, 48, 25.0));
    // The tracks came past the timeline controller: the sync manager's word brings them into the rows.
    CWnd& timeline = frame->GetTimelinePane().GetTimelineWnd();
    timeline.SendMessage(WM_AUDIO_TRACKS_CHANGED);
    timeline.SendMessage(WM_VIDEO_TRACKS_CHANGED);
    // Runs after both track messages, so the duration is worked out with the new rows in place.
    frame->GetTimelinePane().RefreshDuration();
    Pump();
}

void CMainFrameTest::Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // A quit message is dropped so that the rest of the queue is still handled.
        if (message.message == WM_QUIT)
            continue;
        if (!app.PreTranslateMessage(&message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void CMainFrameTest::Click(const std::wstring& id)
{
    libribbon::IRibbonControl* control = frame->GetRibbon().GetControl(id);
    CMFCRibbonBaseElement* element = nullptr;
    // Buttons and check boxes expose their element through different interfaces. An unknown id or
    // another kind of control leaves the pointer null and fails the assertion.
    if (auto* button = dynamic_cast<libribbon::IRibbonButtonEx*>(control))
        element = button->GetMfcElement();
    else if (auto* box = dynamic_cast<libribbon::IControlEx<libribbon::IRibbonCheckBox>*>(control))
        element = box->GetMfcElement();
    ASSERT_NE(element, nullptr);
    element->OnClick(element->GetRect().CenterPoint());
}

} // namespace libtamberly::test

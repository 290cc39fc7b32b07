/*
 * Builds filter graphs over simulated devices and runs them on a clock that moves only when a test
 * advances it, so the expected times are exact. A test finds its devices through the system device
 * enumerator, adds them to the fixture's graph, lets the capture graph builder connect them and
 * starts the graph through IMediaControl. The simulated devices and forced creation failures are
 * set by free functions and not on the graph, so they last until they are set again or cleared.
 */
#include <dshow/devices.h>
#include <dshow/graph.h>
#include <dshow/testing/filters.h>

#include <com/combase.h>
#include <win32/clock.h>
#include <win32/surface.h>
#include <win32/window.h>

#include <gtest/gtest.h>

using dshow::testing::CRecordingSink;

namespace {

// COM on the test's thread, the classes registered and a virtual clock.
class CGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the first CoCreateInstance; TearDown balances it.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ASSERT_TRUE(SUCCEEDED(dshow::RegisterClasses()));
        ASSERT_EQ(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                   reinterpret_cast<void**>(&graph_)),
                  S_OK);
        ASSERT_EQ(graph_->QueryInterface(&control_), S_OK);
        ASSERT_EQ(graph_->QueryInterface(&events_), S_OK);
        dshow::testing::SCamera camera;
        // Two formats, at 400000 and 200000 units of 100 ns a picture, which is 25 and 50 pictures
        // a second. Their order is the order in which the stream configuration numbers them.
        camera.formats = {{MEDIASUBTYPE_YUY2, 32, 24, 400000, true}, {MEDIASUBTYPE_RGB24, 16, 12, 200000, true}};
        camera.pictures = 10;
        dshow::testing::SMicrophone microphone;
        microphone.waveInId = 3;
        microphone.frames = 4410;
        dshow::testing::SetSimulatedDevices({camera}, {microphone});
    }
    void TearDown() override
    {
        // TearDown runs even when an assertion ended SetUp early, so there may be no control
        // interface yet.
        if (control_)
            control_->Stop();
        // The interfaces are released by hand because the members' destructors run only after
        // TearDown, when CoUninitialize has already closed COM on this thread.
        events_ = nullptr;
        control_ = nullptr;
        graph_ = nullptr;
        dshow::testing::ClearSimulatedDevices();
        CoUninitialize();
    }
    // Binds the category's first device to a filter, and gives a null pointer when there is none
    // or it cannot be bound.
    CComPtr<IBaseFilter> Device(REFCLSID category)
    {
        CComPtr<ICreateDevEnum> devices;
        CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_ICreateDevEnum,
                         reinterpret_cast<void**>(&devices));
        CComPtr<IEnumMoniker> monikers;
        CComPtr<IMoniker> moniker;
        CComPtr<IBaseFilter> filter;
        // Compared with S_OK and not tested with SUCCEEDED: an empty category answers S_FALSE, a
        // success code that comes with a null enumerator.
        if (devices->CreateClassEnumerator(category, &monikers, 0) == S_OK &&
            monikers->Next(1, &moniker, nullptr) == S_OK)
            BindMoniker(moniker, 0, IID_IBaseFilter, reinterpret_cast<void**>(&filter));
        return filter;
    }
    // Makes a new builder on each call. That is enough for tests that call it twice, because the
    // filters and connections belong to the graph.
    CComPtr<ICaptureGraphBuilder2> Builder()
    {
        CComPtr<ICaptureGraphBuilder2> builder;
        CoCreateInstance(CLSID_CaptureGraphBuilder2, nullptr, CLSCTX_INPROC_SERVER, IID_ICaptureGraphBuilder2,
                         reinterpret_cast<void**>(&builder));
        builder->SetFiltergraph(graph_);
        return builder;
    }

    // Declared before useClock_, which refers to it, and before the graph, so both clock objects
    // outlive the interfaces below.
    win32::ManualClock clock_{1000000000};
    win32::ScopedClock useClock_{clock_};
    CComPtr<IGraphBuilder> graph_;
    CComPtr<IMediaControl> control_;
    CComPtr<IMediaEvent> events_;
};

TEST_F(CGraphTest, DeviceEnumeratorListsTheSimulatedDevicesWithTheirProperties)
{
    CComPtr<ICreateDevEnum> devices;
    ASSERT_EQ(CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_ICreateDevEnum,
                               reinterpret_cast<void**>(&devices)),
              S_OK);
    // The property that identifies a device differs in name and type: a string path for cameras, a
    // number for microphones.
    struct SCase {
        const CLSID* category;
        const wchar_t* name;
        const wchar_t* id;
        VARTYPE type;
    };
    for (const SCase& c : {SCase{&CLSID_VideoInputDeviceCategory, L"Simulated Camera", L"DevicePath", VT_BSTR},
                           SCase{&CLSID_AudioInputDeviceCategory, L"Simulated Microphone", L"WaveInID", VT_I4}}) {
        CComPtr<IEnumMoniker> monikers;
        ASSERT_EQ(devices->CreateClassEnumerator(*c.category, &monikers, 0), S_OK);
        CComPtr<IMoniker> moniker;
        ASSERT_EQ(monikers->Next(1, &moniker, nullptr), S_OK);
        CComPtr<IPropertyBag> bag;
        ASSERT_EQ(moniker->BindToStorage(nullptr, nullptr, IID_IPropertyBag, reinterpret_cast<void**>(&bag)), S_OK);
        VARIANT value;
        // Needed before the first Read, which looks at the variant's type as it comes in.
        // VariantClear later frees the string and leaves the variant empty for the next Read.
        VariantInit(&value);
        ASSERT_EQ(bag->Read(L"FriendlyName", &value, nullptr), S_OK);
        EXPECT_STREQ(value.bstrVal, c.name);
        VariantClear(&value);
        ASSERT_EQ(bag->Read(c.id, &value, nullptr), S_OK);
        EXPECT_EQ(value.vt, c.type);
        VariantClear(&value);
        // S_FALSE means fewer monikers than asked for, so each category holds exactly one device.
        IMoniker* none = nullptr;
        EXPECT_EQ(monikers->Next(1, &none, nullptr), S_FALSE);
    }
    // The enumerator made earlier is used again, so the list must be looked up at each
    // CreateClassEnumerator and not once at creation.
    dshow::testing::SetSimulatedDevices({}, {});
    CComPtr<IEnumMoniker> empty;
    EXPECT_EQ(devices->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, &empty, 0), S_FALSE);
    EXPECT_EQ(empty.p, nullptr);
}

TEST_F(CGraphTest, CameraFormatsAreChosenThroughStreamConfig)
{
    CComPtr<IBaseFilter> camera = Device(CLSID_VideoInputDeviceCategory);
    ASSERT_TRUE(camera);
    ASSERT_EQ(graph_->AddFilter(camera, L"video source"), S_OK);
    CComPtr<IPin> pin;
    // TRUE asks for a pin that is not connected yet, and 0 for the first match.
    ASSERT_EQ(Builder()->FindPin(camera, PINDIR_OUTPUT, &PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, TRUE, 0, &pin), S_OK);
    CComPtr<IAMStreamConfig> config;
    ASSERT_EQ(pin->QueryInterface(&config), S_OK);
    int count = 0, size = 0;
    ASSERT_EQ(config->GetNumberOfCapabilities(&count, &size), S_OK);
    ASSERT_EQ(count, 2);
    AM_MEDIA_TYPE* second = nullptr;
    VIDEO_STREAM_CONFIG_CAPS caps{};
    // Index 1 is the 16 x 12 RGB24 format from SetUp. The returned type belongs to the caller, who
    // frees it with DeleteMediaType.
    ASSERT_EQ(config->GetStreamCaps(1, &second, reinterpret_cast<BYTE*>(&caps)), S_OK);
    EXPECT_EQ(caps.InputSize.cx, 16);
    // Chosen before the pin is connected, so that RenderStream below has to connect with this
    // format and not with the first one, YUY2.
    ASSERT_EQ(config->SetFormat(second), S_OK);
    DeleteMediaType(second);

    CRecordingSink* sink = nullptr;
    // Make gives two views of one filter: the plain pointer for looking inside, and the counted
    // one that keeps it alive. The plain pointer is good only as long as holdSink is.
    CComPtr<IBaseFilter> holdSink = CRecordingSink::Make(&sink);
    graph_->AddFilter(holdSink, L"sink");
    ASSERT_EQ(Builder()->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, camera, nullptr, holdSink), S_OK);
    EXPECT_EQ(sink->Pin()->CurrentMediaType().subtype, MEDIASUBTYPE_RGB24);
}

TEST_F(CGraphTest, CaptureRunsOnTheGraphClockAndStopWaitsForTheThreads)
{
    CComPtr<IBaseFilter> camera = Device(CLSID_VideoInputDeviceCategory);
    CComPtr<IBaseFilter> microphone = Device(CLSID_AudioInputDeviceCategory);
    CRecordingSink *pictures = nullptr, *sound = nullptr;
    CComPtr<IBaseFilter> holdPictures = CRecordingSink::Make(&pictures), holdSound = CRecordingSink::Make(&sound);
    for (auto [filter, name] : {std::pair<IBaseFilter*, const wchar_t*>{camera, L"video source"},
                                {microphone, L"audio source"},
                                {holdPictures, L"pictures"},
                                {holdSound, L"sound"}})
        ASSERT_EQ(graph_->AddFilter(filter, name), S_OK);
    CComPtr<ICaptureGraphBuilder2> builder = Builder();
    // The preview first: it splits the camera's only pin.
    ASSERT_EQ(builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Video, camera, nullptr, nullptr), S_OK);
    ASSERT_EQ(builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, camera, nullptr, holdPictures), S_OK);
    // With no category and no type given, any output pin of the microphone will do.
    ASSERT_EQ(builder->RenderStream(nullptr, nullptr, microphone, nullptr, holdSound), S_OK);

    ASSERT_EQ(control_->Run(), S_OK);
    // Nothing is captured before its time comes on the clock.
    ASSERT_TRUE(pictures->WaitForSamples(1));
    {
        // The streaming threads are still running, so the samples are read under the sink's lock.
        // Only the first picture is there: it is due at stream time 0, the second at 400000, and
        // the clock has not moved since Run.
        const auto held = pictures->Lock();
        EXPECT_EQ(pictures->samples.size(), 1u);
    }
    // One second is enough for the whole recording: the tenth picture is due at 9 * 400000 =
    // 3600000, and UNITS is 10000000.
    clock_.Advance(UNITS);
    ASSERT_TRUE(pictures->WaitForSamples(10));
    ASSERT_TRUE(sound->WaitForSamples(1));
    ASSERT_TRUE(pictures->WaitForEnd());
    ASSERT_EQ(control_->Stop(), S_OK);
    // Read without the lock, which holds only because Stop returns after the streaming threads
    // have ended.
    ASSERT_EQ(pictures->samples.size(), 10u);
    // Start times count from Run and not from the clock's own start value, so picture 3 is at
    // 1200000, or 0.12 s.
    EXPECT_EQ(pictures->samples[3].start, 3 * 400000);
    // YUY2 stores Y0 U Y1 V, so byte 2 is the luma of the second pixel in the first row.
    EXPECT_EQ(pictures->samples[0].data[2], dshow::testing::PatternLuma(0, 1, 0));
    // Starts as running, so a GetState that leaves it untouched cannot pass the check.
    OAFilterState state = State_Running;
    control_->GetState(0, &state);
    EXPECT_EQ(state, State_Stopped);
}

// The clock moves 2 + 5 + 1 = 8 seconds, but the 5 pass while the graph is paused. The second Run
// has to move the start time forward by that much for the sink to read 3 seconds.
TEST_F(CGraphTest, StreamTimeLeavesOutPausedTime)
{
    CRecordingSink* sink = nullptr;
    CComPtr<IBaseFilter> holdSink = CRecordingSink::Make(&sink);
    ASSERT_EQ(graph_->AddFilter(holdSink, L"sink"), S_OK);
    ASSERT_EQ(control_->Run(), S_OK);
    clock_.Advance(2 * UNITS);
    ASSERT_EQ(control_->Pause(), S_OK);
    clock_.Advance(5 * UNITS);
    ASSERT_EQ(control_->Run(), S_OK);
    clock_.Advance(UNITS);
    CRefTime time;
    ASSERT_EQ(sink->StreamTime(time), S_OK);
    EXPECT_EQ(time.m_time, 3 * UNITS);
}

TEST_F(CGraphTest, RenderingFallsBackWhenAMixingRendererCannotBeMade)
{
    CComPtr<IBaseFilter> camera = Device(CLSID_VideoInputDeviceCategory);
    ASSERT_EQ(graph_->AddFilter(camera, L"video source"), S_OK);
    dshow::testing::SetCreationFails(CLSID_VideoMixingRenderer9, true);
    CComPtr<IBaseFilter> failed;
    // Makes sure the failure is really in force; otherwise the fallback below would prove nothing.
    EXPECT_TRUE(FAILED(CoCreateInstance(CLSID_VideoMixingRenderer9, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                        reinterpret_cast<void**>(&failed))));
    // Without a sink, the builder has to find a video renderer by itself.
    ASSERT_EQ(Builder()->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, camera, nullptr, nullptr), S_OK);
    // TearDown does not undo this setting, so it is switched back here for the tests that follow.
    dshow::testing::SetCreationFails(CLSID_VideoMixingRenderer9, false);
    CComPtr<IBaseFilter> renderer;
    ASSERT_EQ(graph_->FindFilterByName(L"Video Renderer", &renderer), S_OK);
    CLSID clsid;
    renderer->GetClassID(&clsid);
    // The older mixing renderer has taken the place of the one that could not be made.
    EXPECT_EQ(clsid, CLSID_VideoMixingRenderer);
}

LRESULT CALLBACK PlainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(CGraphTest, VideoRendererDrawsIntoItsOwnersSurface)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PlainWindow;
    windowClass.lpszClassName = L"DirectShowGraphTestWindow";
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(0, L"DirectShowGraphTestWindow", L"", 0, 0, 0, 64, 48, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);

    dshow::testing::SCamera camera;
    camera.formats = {{MEDIASUBTYPE_RGB32, 8, 8, 400000, true}};
    camera.pictures = 1;
    // Replaces the fixture's devices, and has to come before Device, which binds whatever camera
    // is listed at that moment.
    dshow::testing::SetSimulatedDevices({camera}, {});
    CComPtr<IBaseFilter> source = Device(CLSID_VideoInputDeviceCategory);
    ASSERT_EQ(graph_->AddFilter(source, L"video source"), S_OK);
    ASSERT_EQ(Builder()->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Video, source, nullptr, nullptr), S_OK);
    CComPtr<IVideoWindow> video;
    CComPtr<IBasicVideo> basic;
    ASSERT_EQ(graph_->QueryInterface(&video), S_OK);
    ASSERT_EQ(graph_->QueryInterface(&basic), S_OK);
    LONG width = 0, height = 0;
    // The size of the picture itself, known from the connection before the graph has run.
    ASSERT_EQ(basic->GetVideoSize(&width, &height), S_OK);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 8);
    video->put_Owner(reinterpret_cast<OAHWND>(window));
    // Left, top, width and height: the 8 x 8 picture is to fill columns 16 to 47 and rows 8 to 39
    // of the window.
    video->SetWindowPosition(16, 8, 32, 32);
    ASSERT_EQ(control_->Run(), S_OK);
    // Has to come before the wait below, which has no time limit: nothing else moves the clock on
    // to the end of the stream.
    clock_.Advance(UNITS);
    LONG code = 0;
    ASSERT_EQ(events_->WaitForCompletion(-1, &code), S_OK);
    EXPECT_EQ(code, EC_COMPLETE);
    control_->Stop();

    const win32::SurfaceView surface = win32::GetWindowSurface(window);
    // Four bytes a pixel: this is column 30, row 20, within the video's rectangle, and the next is
    // column 2, row 2, which the renderer must leave black.
    const BYTE* inside = surface.pixels + 20 * surface.stride + 30 * 4;
    const BYTE* outside = surface.pixels + 2 * surface.stride + 2 * 4;
    EXPECT_NE(inside[1], 0); // green carries the pattern
    EXPECT_EQ(outside[0] | outside[1] | outside[2], 0);
    DestroyWindow(window);
}

} // namespace

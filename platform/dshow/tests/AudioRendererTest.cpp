// The audio renderer as the graph's clock: it follows the process clock, the
// graph chooses it, and sound is consumed when that clock reaches it.

#include <dshow/graph.h>
#include <dshow/testing/filters.h>
#include <dshow/testing/scopes.h>

#include <win32/clock.h>

#include <gtest/gtest.h>

#include <future>

namespace {

using dshow::testing::CPushSource;

class AudioRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(com_.Result()));
        ASSERT_TRUE(SUCCEEDED(dshow::RegisterClasses()));
        ASSERT_EQ(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                   reinterpret_cast<void**>(&graph_)),
                  S_OK);
        ASSERT_EQ(graph_->QueryInterface(&control_), S_OK);
        ASSERT_EQ(CoCreateInstance(CLSID_DSoundRender, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                   reinterpret_cast<void**>(&renderer_)),
                  S_OK);
        holdSource_ = CPushSource::Make(&source_, dshow::testing::PcmType(), 1600);
        ASSERT_EQ(graph_->AddFilter(holdSource_, L"source"), S_OK);
        ASSERT_EQ(graph_->AddFilter(renderer_, L"renderer"), S_OK);
        ASSERT_EQ(graph_->Render(source_->Pin()), S_OK);
    }
    void TearDown() override
    {
        if (control_)
            control_->Stop();
    }

    /// Pushes 0.1 s of silence stamped `start` on a thread of its own.
    std::future<HRESULT> PushAt(REFERENCE_TIME start)
    {
        return std::async(std::launch::async, [this, start] {
            const BYTE silence[1600] = {};
            return source_->Push(silence, sizeof silence, &start);
        });
    }

    win32::ManualClock clock_{50 * UNITS};
    win32::ScopedClock useClock_{clock_};
    dshow::testing::CScopedCom com_;
    CComPtr<IGraphBuilder> graph_;
    CComPtr<IMediaControl> control_;
    CComPtr<IBaseFilter> renderer_;
    CPushSource* source_ = nullptr;
    CComPtr<IBaseFilter> holdSource_;
};

TEST_F(AudioRendererTest, IsTheGraphsClockAndFollowsTheProcessClock)
{
    CComPtr<IReferenceClock> own;
    ASSERT_EQ(renderer_->QueryInterface(&own), S_OK);
    ASSERT_EQ(control_->Run(), S_OK);
    CComPtr<IReferenceClock> chosen;
    ASSERT_EQ(renderer_->GetSyncSource(&chosen), S_OK);
    EXPECT_EQ(chosen.p, own.p);
    CComPtr<IReferenceClock> sourceClock;
    ASSERT_EQ(holdSource_->GetSyncSource(&sourceClock), S_OK);
    EXPECT_EQ(sourceClock.p, own.p);

    REFERENCE_TIME before = 0, after = 0;
    ASSERT_EQ(own->GetTime(&before), S_OK);
    EXPECT_EQ(before, 50 * UNITS);
    clock_.Advance(3 * UNITS);
    ASSERT_EQ(own->GetTime(&after), S_OK);
    EXPECT_EQ(after - before, 3 * UNITS);
}

TEST_F(AudioRendererTest, SoundIsConsumedOnceTheClockReachesItsTime)
{
    ASSERT_EQ(control_->Run(), S_OK);
    // Due at once: the graph started at the clock's present.
    EXPECT_EQ(PushAt(0).get(), S_OK);

    std::future<HRESULT> later = PushAt(2 * UNITS);
    clock_.Advance(1 * UNITS);
    EXPECT_EQ(later.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    clock_.Advance(1 * UNITS);
    EXPECT_EQ(later.get(), S_OK);
}

TEST_F(AudioRendererTest, StopEndsTheWaitOfSoundNotYetDue)
{
    ASSERT_EQ(control_->Run(), S_OK);
    std::future<HRESULT> waiting = PushAt(100 * UNITS);
    ASSERT_EQ(control_->Stop(), S_OK);
    // Whatever the pin answers, the pushing thread is free again.
    waiting.get();
}

} // namespace

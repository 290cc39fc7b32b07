/*
 * Checks how the amplitude pool shares one calculation among tracks of the same file and counts
 * their uses. The fixture limits the pool to one worker and keeps that worker busy with a blocking
 * task, so calculators stay in the queue and can be counted. Releasing the blocker is what lets a
 * calculation run.
 */
#include "BlockingTrackTask.h"
#include "FakeAudioStream.h"

#include <libtamberly/AmplitudeThreadsPool.h>
#include <libtamberly/DefaultAmplitudeCalculator.h>
#include <libtamberly/DummyAmplitudeCalculator.h>
#include <libtamberly/ITrackTask.h>
#include <libtamberly/TrackThreadsPool.h>

#include <libpresentation/CAudioTrack.h>

#include <win32/thread.h>
#include <win32/wait.h>

#include <gtest/gtest.h>

namespace {

using libtamberly::CAmplitudeThreadsPool;

class CAmplitudeThreadsPoolTest : public ::testing::Test {
protected:
    CAmplitudeThreadsPoolTest()
    {
        pool.GetThreads().AddTask(blocker, 0);
        // Until the blocker has started it might still sit in the queue and be counted by Queued.
        WaitForSingleObject(blocker->started, INFINITE);
    }
    // Runs before the members are destroyed, so the worker is not left waiting on the event while
    // the pool goes away.
    ~CAmplitudeThreadsPoolTest() override { blocker->release.SetEvent(); }
    std::size_t Queued() { return pool.GetThreads().GetQueue().size(); }

    // Declared before pool, so the processor count is set before the pool is built and reset after
    // it is destroyed.
    struct SProcessors {
        SProcessors() { win32::SetProcessorCountForTesting(1); }
        ~SProcessors() { win32::SetProcessorCountForTesting(0); }
    } processors;
    boost::shared_ptr<fakes::CFakeAudioStream> stream = boost::make_shared<fakes::CFakeAudioStream>(
        1, 8000, 8000, [](std::uint64_t, int) { return std::int16_t{100}; });
    libpresentation::media::CAudioTrack a{L"Z:\\a.wav", 0, 1000, 0, 0, 1, 8000};
    libpresentation::media::CAudioTrack sameFile{L"Z:\\a.wav", 5000, 1000, 0, 0, 1, 8000};
    libpresentation::media::CAudioTrack b{L"Z:\\b.wav", 0, 1000, 0, 0, 1, 8000};
    CAmplitudeThreadsPool pool;
    boost::shared_ptr<fakes::CBlockingTrackTask> blocker = boost::make_shared<fakes::CBlockingTrackTask>();
};

TEST_F(CAmplitudeThreadsPoolTest, TracksOfOneFileShareOneCalculation)
{
    const auto first = pool.GetCalculator(a, stream, nullptr);
    const auto second = pool.GetCalculator(sameFile, stream, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Queued(), 1u);
    const auto other = pool.GetCalculator(b, stream, nullptr);
    EXPECT_NE(other, first);
    EXPECT_EQ(Queued(), 2u);
    EXPECT_TRUE(dynamic_cast<libtamberly::math::CDefaultAmplitudeCalculator*>(first.get()));
    // Without sound: a flat waveform, never a decoding one.
    libpresentation::media::CAudioTrack silent{L"Z:\\silent.mkv", 0, 1000, 0, 0, 1, 8000};
    EXPECT_TRUE(dynamic_cast<libtamberly::math::CDummyAmplitudeCalculator*>(
        pool.GetCalculator(silent, nullptr, nullptr).get()));
}

TEST_F(CAmplitudeThreadsPoolTest, TheLastReleaseCancelsThatCalculatorOnly)
{
    const auto first = pool.GetCalculator(a, stream, nullptr);
    // The result is dropped, but the request still counts as a second use, so two releases are
    // needed to take the calculator off the queue.
    pool.GetCalculator(sameFile, stream, nullptr);
    const auto other = pool.GetCalculator(b, stream, nullptr);
    pool.Release(first);
    EXPECT_EQ(Queued(), 2u);
    pool.Release(first);
    ASSERT_EQ(Queued(), 1u);
    EXPECT_EQ(pool.GetThreads().GetQueue().front(), other);
}

TEST_F(CAmplitudeThreadsPoolTest, ClearForgetsEveryCalculator)
{
    const auto first = pool.GetCalculator(a, stream, nullptr);
    // The test still holds first, yet the next request for the same track gets a new object.
    pool.Clear();
    EXPECT_EQ(Queued(), 0u);
    const auto again = pool.GetCalculator(a, stream, nullptr);
    EXPECT_NE(again, first);
    // Once the worker is free the new one runs to its end.
    blocker->release.SetEvent();
    // Gives up after 2000 sleeps of 5 ms, 10 seconds or somewhat more, so a stuck worker does not
    // hang the loop.
    for (int i = 0; i < 2000 && !again->IsDone(); ++i)
        Sleep(5);
    EXPECT_TRUE(again->IsDone());
    EXPECT_FALSE(first->IsDone());
}

} // namespace

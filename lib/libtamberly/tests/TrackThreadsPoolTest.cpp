/*
 * Tests the worker pool with tasks that, unless told to throw, block inside Execute until the test
 * sets their release event or the pool sets the cancel event. The fixture fixes the pool at one
 * slot, so a started task occupies the whole pool and later ones stay in the queue, where they can
 * be counted. Tests therefore wait for a task to start before they look at the queue. Tasks still
 * blocked at the end of a test are cancelled by the fixture's Stop.
 */
#include <libtamberly/ITrackTask.h>
#include <libtamberly/TrackThreadsPool.h>

#include <mfc/sync_objects.h>

#include <win32/thread.h>
#include <win32/wait.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace {

using libtamberly::CTrackThreadsPool;
using libtamberly::ITrackTask;

/// Runs until released or cancelled, and tells what happened.
class CFakeTask : public ITrackTask {
public:
    explicit CFakeTask(std::string name, bool throws = false) : name_(std::move(name)), throws_(throws) {}

    bool IsSameTask(const ITrackTask& other) const override
    {
        const auto* fake = dynamic_cast<const CFakeTask*>(&other);
        return fake && fake->name_ == name_;
    }
    // started is set after slot_ and runs are written, so a test that has waited for it can read
    // the plain slot_ without a lock. A throwing task leaves before the wait and never sets
    // finished, so no test may wait for that.
    void Execute(unsigned int slot, CEvent& cancel) override
    {
        slot_ = slot;
        ++runs;
        started.SetEvent();
        if (throws_)
            throw std::runtime_error("task failed");
        const HANDLE waits[2] = {release, cancel};
        // With both events set the wait reports the lowest index, so release wins over cancel and
        // cancelled stays false.
        cancelled = WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0 + 1;
        finished.SetEvent();
    }
    bool WaitStarted() { return WaitForSingleObject(started, 10000) == WAIT_OBJECT_0; }
    bool WaitFinished() { return WaitForSingleObject(finished, 10000) == WAIT_OBJECT_0; }

    // Manual-reset and not signalled at first: once set they stay set, so a wait that begins late
    // still succeeds.
    CEvent started{FALSE, TRUE};
    CEvent finished{FALSE, TRUE};
    CEvent release{FALSE, TRUE};
    std::atomic<int> runs{0};
    std::atomic<bool> cancelled{false};
    // 99 is no slot of a pool that stops at eight, so a task that never ran cannot pass for one
    // run in slot 0.
    unsigned int slot_ = 99;

private:
    std::string name_;
    bool throws_;
};

boost::shared_ptr<CFakeTask> Task(const std::string& name, bool throws = false)
{
    return boost::make_shared<CFakeTask>(name, throws);
}

/// Makes the process report `count` processors while it lives.
class CScopedProcessors {
public:
    explicit CScopedProcessors(DWORD count) { win32::SetProcessorCountForTesting(count); }
    ~CScopedProcessors() { win32::SetProcessorCountForTesting(0); }
    CScopedProcessors(const CScopedProcessors&) = delete;
    CScopedProcessors& operator=(const CScopedProcessors&) = delete;
};

/// A pool of one worker slot, as on a single-processor machine.
class CTrackThreadsPoolTest : public ::testing::Test {
protected:
    ~CTrackThreadsPoolTest() override { CTrackThreadsPool::Stop(pool); }
    std::size_t Queued() const { return pool->GetQueue().size(); }

    // Declared before pool because members are initialised in this order and Start must already
    // see one processor. On destruction the count is reset after Stop has run.
    CScopedProcessors processors{1};
    CTrackThreadsPool* pool = CTrackThreadsPool::Start();
};

TEST_F(CTrackThreadsPoolTest, RunsTasksOneAfterAnotherOnOneSlot)
{
    ASSERT_EQ(pool->GetSlotCount(), 1u);
    auto first = Task("a");
    auto second = Task("b");
    pool->AddTask(first, 0);
    pool->AddTask(second, 0);
    ASSERT_TRUE(first->WaitStarted());
    EXPECT_EQ(Queued(), 1u);
    first->release.SetEvent();
    ASSERT_TRUE(second->WaitStarted());
    EXPECT_EQ(second->slot_, 0u);
    second->release.SetEvent();
    ASSERT_TRUE(second->WaitFinished());
    EXPECT_FALSE(first->cancelled);
}

TEST_F(CTrackThreadsPoolTest, DropsAnEqualQueuedTaskAndHoldsOneEqualToARunningOne)
{
    auto running = Task("a");
    pool->AddTask(running, 0);
    ASSERT_TRUE(running->WaitStarted());
    auto again = Task("a");
    pool->AddTask(again, 0);
    // This third task equals again, which is already queued, and is dropped; again itself equals
    // only the running one and stays, hence a count of 1.
    pool->AddTask(Task("a"), 0);
    EXPECT_EQ(Queued(), 1u);
    // It waits for the equal one, then runs (and finds its result).
    running->release.SetEvent();
    ASSERT_TRUE(again->WaitStarted());
    again->release.SetEvent();
    ASSERT_TRUE(again->WaitFinished());
}

TEST_F(CTrackThreadsPoolTest, CancelActsOnTheTaskObject)
{
    auto running = Task("a");
    pool->AddTask(running, 0);
    ASSERT_TRUE(running->WaitStarted());
    auto queued = Task("b");
    pool->AddTask(queued, 0);
    pool->AddTask(Task("c"), 0);

    // An equal task of another object cancels nothing.
    pool->CancelTask(Task("a"));
    pool->CancelTask(Task("b"));
    EXPECT_EQ(Queued(), 2u);
    EXPECT_FALSE(running->finished.Lock(0));

    pool->CancelTask(queued);
    // Only c is left. The count must be read before running is cancelled, because the freed slot
    // may then take c from the queue.
    ASSERT_EQ(Queued(), 1u);
    pool->CancelTask(running);
    ASSERT_TRUE(running->WaitFinished());
    EXPECT_TRUE(running->cancelled);
    EXPECT_EQ(queued->runs, 0);
}

TEST_F(CTrackThreadsPoolTest, AStaleCancelDoesNotStopTheNextTaskOfTheSlot)
{
    auto first = Task("a");
    pool->AddTask(first, 0);
    ASSERT_TRUE(first->WaitStarted());
    auto next = Task("b");
    pool->AddTask(next, 0);
    first->release.SetEvent();
    ASSERT_TRUE(first->WaitFinished());
    // Aimed at a task that has just ended: the slot's event is set.
    pool->CancelTask(first);
    ASSERT_TRUE(next->WaitStarted());
    // Lock(0) only polls: next must still be blocked, although the cancel was aimed at the slot it
    // now occupies.
    EXPECT_FALSE(next->finished.Lock(0));
    next->release.SetEvent();
    ASSERT_TRUE(next->WaitFinished());
    EXPECT_FALSE(next->cancelled);
}

TEST_F(CTrackThreadsPoolTest, TheLimitCutsTheNewestQueuedTasks)
{
    auto running = Task("run");
    pool->AddTask(running, 0);
    ASSERT_TRUE(running->WaitStarted());
    for (int i = 0; i < 7; ++i)
        pool->AddTask(Task("q" + std::to_string(i)), 0);
    pool->AddTask(Task("new"), 5);
    // Seven queued tasks exceed the limit of 5, so three go and new makes five. The limit of 0 in
    // the loop above cut nothing.
    EXPECT_EQ(Queued(), 5u);
    EXPECT_TRUE(pool->GetQueue().front()->IsSameTask(*Task("q0")));
    EXPECT_TRUE(pool->GetQueue().back()->IsSameTask(*Task("new")));
    // Exactly at the limit nothing is cut.
    pool->AddTask(Task("newer"), 5);
    EXPECT_EQ(Queued(), 6u);
    running->release.SetEvent();
}

TEST_F(CTrackThreadsPoolTest, AThrowingTaskFreesItsSlot)
{
    auto failing = Task("bad", true);
    auto next = Task("b");
    pool->AddTask(failing, 0);
    pool->AddTask(next, 0);
    ASSERT_TRUE(next->WaitStarted());
    next->release.SetEvent();
    ASSERT_TRUE(next->WaitFinished());
}

TEST_F(CTrackThreadsPoolTest, StopCancelsTheRunningTaskAndRunsNoQueuedOne)
{
    auto running = Task("a");
    auto queued = Task("b");
    pool->AddTask(running, 0);
    ASSERT_TRUE(running->WaitStarted());
    pool->AddTask(queued, 0);
    CTrackThreadsPool::Stop(pool);
    // The fixture's destructor passes pool to Stop again, so it must not still point at the
    // stopped pool.
    pool = nullptr;
    EXPECT_TRUE(running->cancelled);
    EXPECT_EQ(queued->runs, 0);
    // Workers let go of their task before the pool is done.
    EXPECT_EQ(running.use_count(), 1);
}

TEST(TrackThreadsPoolSlotsTest, LeaveOneProcessorFreeAndStopAtEight)
{
    // One slot less than processors, but at least 1 and at most 8: 2 gives 1, 4 gives 3, 9 gives 8
    // and 64 is held at 8.
    for (const auto& [processors, slots] : {std::pair{1u, 1u}, {2u, 1u}, {4u, 3u}, {9u, 8u}, {64u, 8u}}) {
        CScopedProcessors scoped(processors);
        CTrackThreadsPool* pool = CTrackThreadsPool::Start();
        EXPECT_EQ(pool->GetSlotCount(), slots) << processors;
        CTrackThreadsPool::Stop(pool);
    }
}

} // namespace

/*
 * Checks the critical section and the interlocked functions, with real threads where exclusion or
 * atomicity is at stake. Helper threads are joined before their results are read, so the plain
 * locals they write need no lock.
 */
#include <win32/sync.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(CriticalSectionTest, IsRecursiveAndExcludesOtherThreads)
{
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    EXPECT_TRUE(TryEnterCriticalSection(&section));
    BOOL otherThreadEntered = TRUE;
    // The attempt has to come from a second thread: the owner's own attempt succeeds by recursion
    // and would prove nothing.
    std::thread([&] { otherThreadEntered = TryEnterCriticalSection(&section); }).join();
    EXPECT_FALSE(otherThreadEntered);
    // There were two entries, the Enter and the successful Try, so two leaves are needed before
    // another thread gets in.
    LeaveCriticalSection(&section);
    LeaveCriticalSection(&section);
    std::thread([&] {
        otherThreadEntered = TryEnterCriticalSection(&section);
        if (otherThreadEntered)
            LeaveCriticalSection(&section);
    }).join();
    EXPECT_TRUE(otherThreadEntered);
    DeleteCriticalSection(&section);
}

TEST(InterlockedTest, ReturnsNewValuesAndOldOnExchange)
{
    LONG volatile value = 5;
    EXPECT_EQ(InterlockedIncrement(&value), 6);
    EXPECT_EQ(InterlockedDecrement(&value), 5);
    EXPECT_EQ(InterlockedExchange(&value, 9), 5);
    EXPECT_EQ(InterlockedExchangeAdd(&value, 2), 9);
    EXPECT_EQ(InterlockedCompareExchange(&value, 1, 4), 11); // no match, unchanged
    EXPECT_EQ(InterlockedCompareExchange(&value, 1, 11), 11);
    EXPECT_EQ(value, 1);
}

TEST(InterlockedTest, CountsFromManyThreads)
{
    LONG volatile count = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i)
                InterlockedIncrement(&count);
        });
    for (auto& thread : threads)
        thread.join();
    // 4 threads times 10000 increments; a lost update would leave less.
    EXPECT_EQ(count, 40000);
}

} // namespace

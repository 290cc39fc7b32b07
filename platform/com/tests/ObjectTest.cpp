/*
 * Checks the two basic promises of a COM object built on the shared template: QueryInterface
 * reaches the listed interfaces and their bases from any of them, and the object lives exactly as
 * long as its last reference. The second test moves one reference through copy, move, Detach and
 * Attach.
 */
#include "TestInterfaces.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectTest, QueryInterfaceAnswersListedInterfacesIUnknownAndIDispatch)
{
    int live = 0;
    CComPtr<CCounter> counter = com::Make<CCounter>(&live);
    CComPtr<IUnknown> unknown;
    CComPtr<IDispatch> dispatch;
    CComPtr<ICounter> asCounter;
    CComPtr<IOther> other;
    ASSERT_EQ(counter->QueryInterface(&unknown), S_OK);
    ASSERT_EQ(counter->QueryInterface(&dispatch), S_OK);
    ASSERT_EQ(unknown->QueryInterface(&asCounter), S_OK);
    ASSERT_EQ(asCounter->QueryInterface(&other), S_OK);
    // The cast gives both sides the same pointer type, so this compares the addresses of the
    // IDispatch part.
    EXPECT_EQ(static_cast<IDispatch*>(asCounter.p), dispatch.p);
    EXPECT_EQ(other->Ping(), S_OK);

    // Every path gives the same identity for IUnknown.
    CComPtr<IUnknown> again;
    ASSERT_EQ(other->QueryInterface(&again), S_OK);
    EXPECT_EQ(again.p, unknown.p);

    void* raw = &live;
    EXPECT_EQ(counter->QueryInterface(__uuidof(IUnused), &raw), E_NOINTERFACE);
    EXPECT_EQ(raw, nullptr);
}

TEST(ObjectTest, LastReleaseDestroysTheObject)
{
    int live = 0;
    {
        CComPtr<ICounter> first = com::Make<CCounter>(&live);
        CComPtr<ICounter> copy = first;
        CComPtr<ICounter> moved = std::move(copy);
        EXPECT_EQ(copy.p, nullptr);
        // Detach hands the reference out without releasing it, and Attach takes it over without
        // adding one. After first.Release() below, it is the only reference left.
        ICounter* detached = moved.Detach();
        CComPtr<ICounter> attached;
        attached.Attach(detached);
        first.Release();
        EXPECT_EQ(live, 1);
        LONG value = 0;
        attached->Next(&value);
        EXPECT_EQ(value, 1);
    }
    EXPECT_EQ(live, 0);
}

} // namespace

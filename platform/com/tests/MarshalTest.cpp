/*
 * Checks who owns the reference while an interface pointer travels through a marshalling stream.
 * The live count of the shared counter object is the measure: it stays 1 while the stream or a
 * pointer still holds the object, and falls to 0 with the last of them.
 */
#include "TestInterfaces.h"

#include <com/marshal.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(MarshalTest, TheStreamCarriesOneReferenceToAnotherThread)
{
    int live = 0;
    CComPtr<ICounter> counter = com::Make<CCounter>(&live);
    IStream* stream = nullptr;
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(__uuidof(IOther), counter, &stream), S_OK);
    counter.Release();
    EXPECT_EQ(live, 1); // the stream keeps the object

    HRESULT unmarshalled = E_FAIL;
    HRESULT pinged = E_FAIL;
    // The lambda writes to locals by reference, so the thread is joined before they are read.
    // Inside it, CoGetInterfaceAndReleaseStream also gives up the stream, which is why the test
    // never releases it.
    std::thread([&] {
        IOther* other = nullptr;
        unmarshalled = CoGetInterfaceAndReleaseStream(stream, __uuidof(IOther), reinterpret_cast<void**>(&other));
        if (other) {
            pinged = other->Ping();
            other->Release();
        }
    }).join();
    EXPECT_EQ(unmarshalled, S_OK);
    EXPECT_EQ(pinged, S_OK);
    EXPECT_EQ(live, 0);
}

TEST(MarshalTest, AStreamUnmarshalsOnceAndReleasesWhatWasNeverTaken)
{
    int live = 0;
    CComPtr<ICounter> counter = com::Make<CCounter>(&live);
    IStream* stream = nullptr;
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(__uuidof(ICounter), counter, &stream), S_OK);
    ICounter* first = nullptr;
    ASSERT_EQ(CoUnmarshalInterface(stream, __uuidof(ICounter), reinterpret_cast<void**>(&first)), S_OK);
    EXPECT_EQ(first, counter.p);
    // A non-null start value shows that the failed call really clears the output.
    void* second = &live;
    EXPECT_EQ(CoUnmarshalInterface(stream, __uuidof(ICounter), &second), STG_E_READFAULT);
    EXPECT_EQ(second, nullptr);
    stream->Release();
    // This drops only the unmarshalled reference. The smart pointer still holds the object for the
    // second half.
    first->Release();

    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(__uuidof(IOther), counter, &stream), S_OK);
    counter.Release();
    EXPECT_EQ(live, 1);
    // Releasing the stream must also drop the reference it still carries, or the count would stay
    // at 1.
    stream->Release(); // never unmarshalled
    EXPECT_EQ(live, 0);
}

TEST(MarshalTest, FailuresLeaveNoReferenceBehind)
{
    int live = 0;
    CComPtr<ICounter> counter = com::Make<CCounter>(&live);
    // Any non-null value will do here, because the pointer is only compared and never followed.
    IStream* stream = reinterpret_cast<IStream*>(&live);
    EXPECT_EQ(CoMarshalInterThreadInterfaceInStream(__uuidof(IUnused), counter, &stream), E_NOINTERFACE);
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(CoMarshalInterThreadInterfaceInStream(__uuidof(IOther), nullptr, &stream), E_INVALIDARG);

    // Asking the unmarshalled object for an interface it lacks still consumes the stream's reference.
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(__uuidof(IOther), counter, &stream), S_OK);
    counter.Release();
    void* unused = nullptr;
    EXPECT_EQ(CoGetInterfaceAndReleaseStream(stream, __uuidof(IUnused), &unused), E_NOINTERFACE);
    EXPECT_EQ(live, 0);
}

} // namespace

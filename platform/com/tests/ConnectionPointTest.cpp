/*
 * Exercises the sink array through Advise, Unadvise and InvokeEach, using sinks that append their
 * own number to a vector owned by the test. That vector therefore shows who was called and in
 * which order. It is declared before the array and the sinks because they hold a bare pointer to
 * it.
 */
#include <com/connection_point.h>
#include <com/object.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct IEventsForTest : IDispatch {};

} // namespace

COM_DECLARE_UUID(IEventsForTest, "6C2B7F10-3A55-4E0B-9C61-2D8E4F1A0B01")

namespace {

class Sink : public com::Object<IEventsForTest> {
public:
    Sink(std::vector<int>* calls, int name) : calls_(calls), name_(name) {}
    HRESULT GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override
    {
        EXPECT_EQ(member, 1);
        EXPECT_EQ(flags, DISPATCH_METHOD);
        EXPECT_EQ(params->cArgs, 0u);
        calls_->push_back(name_);
        // Number 3 answers S_FALSE so that a test can tell whose result InvokeEach returned. In
        // the middle of the array it must be hidden by the later S_OK.
        return name_ == 3 ? S_FALSE : S_OK;
    }

private:
    std::vector<int>* calls_;
    int name_;
};

class Plain : public com::Object<IUnknown> {};

TEST(ConnectionPointTest, CookiesAreSlotsAndAFreedOneIsReused)
{
    std::vector<int> calls;
    com::SinkArray sinks(__uuidof(IEventsForTest));
    std::vector<CComPtr<Sink>> made;
    DWORD cookies[5] = {};
    for (int i = 0; i < 5; ++i) {
        made.push_back(com::Make<Sink>(&calls, i + 1));
        ASSERT_EQ(sinks.Advise(made.back().p, &cookies[i]), S_OK);
        EXPECT_EQ(cookies[i], static_cast<DWORD>(i + 1)); // past four slots the array grows
    }
    ASSERT_EQ(sinks.Unadvise(2), S_OK);
    EXPECT_EQ(sinks.Unadvise(2), CONNECT_E_NOCONNECTION);
    // Cookies start at 1, so 0 matches no slot, and 99 lies beyond the slots in use.
    EXPECT_EQ(sinks.Unadvise(0), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(sinks.Unadvise(99), CONNECT_E_NOCONNECTION);

    EXPECT_EQ(sinks.InvokeEach(1), S_OK); // the last sink's result
    // Slot 2 is empty by now and is passed over.
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4, 5}));

    auto again = com::Make<Sink>(&calls, 6);
    DWORD cookie = 0;
    ASSERT_EQ(sinks.Advise(again.p, &cookie), S_OK);
    // The freed slot is taken again instead of a sixth one being opened.
    EXPECT_EQ(cookie, 2u);
}

TEST(ConnectionPointTest, AdviseRefusesOtherSinksAndAFullArray)
{
    std::vector<int> calls;
    com::SinkArray sinks(__uuidof(IEventsForTest), 4);
    // Starts at a nonzero value so that the check for 0 proves the refused Advise wrote to it.
    DWORD cookie = 7;
    auto plain = com::Make<Plain>();
    EXPECT_EQ(sinks.Advise(plain.p, &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(sinks.InvokeEach(1), S_OK); // nobody advised

    auto sink = com::Make<Sink>(&calls, 3);
    // Advising the same object again is no error: each call takes a slot of its own, hence four
    // calls below.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(sinks.Advise(sink.p, &cookie), S_OK);
    EXPECT_EQ(sinks.Advise(sink.p, &cookie), CONNECT_E_ADVISELIMIT);
    EXPECT_EQ(sinks.InvokeEach(1), S_FALSE);
    EXPECT_EQ(calls.size(), 4u);
}

} // namespace

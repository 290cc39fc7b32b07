/*
 * Checks how control events reach their handlers: cookies, filters, the control passed along,
 * unsubscribing during a call, and the result of FireControlEvent. Test controls fire events
 * directly or through a collection that looks them up by id. A Log collects the calls as strings,
 * so each test can compare the exact sequence.
 */
#include "TestControl.h"

#include <libribbon/ControlEvents.h>
#include <libribbon/ControlsCollectionImpl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace libribbon {
namespace {

using testing::CTestControl;
using Collection = CControlsCollectionImpl<IRibbonControlsCollection, IRibbonEventDispatcher, IRibbonControl>;

/// Records the calls as "name:event".
struct Log {
    std::vector<std::string> calls;
    // The returned handler points back to this Log, which must therefore still exist whenever the
    // handler is called.
    RibbonControlHandler Handler(const std::string& name)
    {
        return [this, name](IRibbonControl&, RibbonControlEvent event) {
            calls.push_back(name + ":" + std::to_string(event));
        };
    }
};

TEST(ControlEventsTest, CookiesCountUpAndFiltersChooseTheHandlers)
{
    CTestControl checkBox(L"loop", RibbonControlEventCheckBox);
    Log log;
    EXPECT_EQ(1u, checkBox.Subscribe(log.Handler("all"), 0));
    EXPECT_EQ(2u, checkBox.Subscribe(log.Handler("check"), RibbonControlEventCheckBox));
    checkBox.FireCommand();
    // This event does not match the second handler's filter, so only the handler with filter 0,
    // which accepts every event, is called.
    checkBox.Fire(RibbonControlEventButton);
    EXPECT_EQ((std::vector<std::string>{"all:2", "check:2", "all:1"}), log.calls);
    checkBox.Unsubscribe(1);
    // Cookie 7 was never given out, and removing it changes nothing. The next cookie is 3, since
    // the freed 1 is not used again.
    checkBox.Unsubscribe(7);
    EXPECT_EQ(3u, checkBox.Subscribe(log.Handler("late"), 0));
    log.calls.clear();
    checkBox.Fire(RibbonControlEventCheckBox);
    EXPECT_EQ((std::vector<std::string>{"check:2", "late:2"}), log.calls);
}

TEST(ControlEventsTest, HandlersReceiveTheControlItself)
{
    CTestControl button(L"play", RibbonControlEventButton);
    IRibbonControl* received = nullptr;
    button.Subscribe([&](IRibbonControl& control, RibbonControlEvent) { received = &control; }, 0);
    button.FireCommand();
    EXPECT_EQ(static_cast<IRibbonControl*>(&button), received);
}

TEST(ControlEventsTest, AHandlerMayUnsubscribeWhileItRuns)
{
    CTestControl button(L"play", RibbonControlEventButton);
    Log log;
    // Captured by reference, because the cookie is known only once the second Subscribe call below
    // has returned.
    unsigned second = 0;
    button.Subscribe(
        [&](IRibbonControl& control, RibbonControlEvent) {
            log.calls.push_back("first");
            control.Unsubscribe(1);
            control.Unsubscribe(second);
        },
        0);
    second = button.Subscribe(log.Handler("second"), 0);
    button.Subscribe(log.Handler("third"), RibbonControlEventGallery);
    button.Subscribe(log.Handler("fourth"), 0);
    button.Fire(RibbonControlEventButton);
    // The first handler removes itself and the second, yet the second still gets the event in
    // progress; removal shows from the next Fire on. The third is left out both times by its
    // filter.
    EXPECT_EQ((std::vector<std::string>{"first", "second:1", "fourth:1"}), log.calls)
        << "the walk keeps the order and the filters it started with";
    log.calls.clear();
    button.Fire(RibbonControlEventButton);
    EXPECT_EQ((std::vector<std::string>{"fourth:1"}), log.calls);
}

TEST(ControlEventsTest, FireControlEventReportsWhatHappened)
{
    Collection controls;
    CTestControl button(L"play", RibbonControlEventButton), label(L"caption", RibbonControlEventAll),
        failing(L"record", RibbonControlEventButton), emptyHandler(L"stop", RibbonControlEventButton);
    for (CTestControl* control : {&button, &label, &failing, &emptyHandler})
        controls.Add(control->GetId(), control);
    Log log;
    button.Subscribe(log.Handler("play"), 0);
    failing.Subscribe(log.Handler("before"), 0);
    failing.Subscribe([](IRibbonControl&, RibbonControlEvent) { throw std::runtime_error("handler failed"); }, 0);
    failing.Subscribe(log.Handler("after"), 0);
    emptyHandler.Subscribe(RibbonControlHandler(), 0);

    const struct {
        const wchar_t* id;
        bool result;
        std::vector<std::string> calls;
    } cases[] = {
        {L"play", true, {"play:1"}},      {L"nothing", false, {}}, {L"caption", false, {}},
        {L"record", false, {"before:1"}}, {L"stop", false, {}},
    };
    // Only "play" gives true. An unknown id, the caption without handlers, a throwing handler and
    // an empty handler all give false, so the caller cannot tell them apart. The exception in
    // "record" does not reach the caller, but it ends the walk: "before" has run, "after" has not.
    for (const auto& c : cases) {
        log.calls.clear();
        EXPECT_EQ(c.result, FireControlEvent(controls, c.id)) << std::wstring(c.id).size();
        EXPECT_EQ(c.calls, log.calls);
    }
}

} // namespace
} // namespace libribbon

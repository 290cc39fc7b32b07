/*
 * Checks the collection that maps ids to controls and to their event dispatchers. Several controls
 * may share an id, so the tests follow the order of adding and make sure that removal goes by id
 * and control together. Lookups of absent ids go through ExpectNoControl. The controls live on the
 * stack, and the collection is given only their addresses.
 */
#include "TestControl.h"

#include <libribbon/ControlEvents.h>
#include <libribbon/ControlsCollectionImpl.h>

#include <gtest/gtest.h>

namespace libribbon {
namespace {

using testing::CTestControl;
using Collection = CControlsCollectionImpl<IRibbonControlsCollection, IRibbonEventDispatcher, IRibbonControl>;

// Implements the control interface but not IRibbonEventDispatcher, which is the reason Add refuses
// it.
class PlainControl : public testing::CWithoutTooltip<IRibbonControl> {
public:
    unsigned Subscribe(const RibbonControlHandler&, unsigned) override { return 0; }
    void Unsubscribe(unsigned) override {}
    const std::wstring& GetId() const override { return id_; }
    bool IsEnabled() const override { return true; }
    void Enable(bool) override {}
    bool AttachToPanel(IRibbonTabPanel*) override { return false; }
    bool DetachFromPanel(IRibbonTabPanel*) override { return false; }

private:
    std::wstring id_ = L"plain";
};

// Both lookups must throw a runtime_error with the same message. FAIL reports a call that returns
// normally and leaves this helper at once, while the calling test goes on.
void ExpectNoControl(const Collection& controls, const std::wstring& id)
{
    for (int which = 0; which < 2; ++which) {
        try {
            if (which == 0)
                controls.GetControl(id);
            else
                controls.GetDispatcher(id);
            FAIL() << which;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ("no control with the same id", e.what());
        }
    }
}

TEST(ControlsCollectionTest, SharedIdsKeepTheOrderOfAdding)
{
    Collection controls;
    CTestControl first(L"play", RibbonControlEventButton), second(L"play", RibbonControlEventButton),
        other(L"stop", RibbonControlEventButton);
    ASSERT_TRUE(controls.Add(L"play", &first));
    ASSERT_TRUE(controls.Add(L"stop", &other));
    ASSERT_TRUE(controls.Add(L"play", &second));
    EXPECT_EQ(3u, controls.GetCount());
    // Of two controls with the same id, the single lookups return the one added first.
    EXPECT_EQ(&first, controls.GetControl(L"play"));
    EXPECT_EQ(static_cast<IRibbonEventDispatcher*>(&first), controls.GetDispatcher(L"play"));
    std::vector<IRibbonControl*> found;
    controls.GetControls(L"play", found);
    EXPECT_EQ((std::vector<IRibbonControl*>{&first, &second}), found);
    // Positions count all entries in the order of adding: "stop" is at 1 between the two "play"
    // entries. Index 3 is one past the end and gives null, whereas an unknown id throws.
    EXPECT_EQ(&other, controls.GetControlAt(1));
    EXPECT_EQ(nullptr, controls.GetControlAt(3));
    ExpectNoControl(controls, L"record");
}

TEST(ControlsCollectionTest, RemoveTakesOutTheEntryOfThatControl)
{
    Collection controls;
    CTestControl first(L"play", RibbonControlEventButton), second(L"play", RibbonControlEventButton);
    controls.Add(L"play", &first);
    controls.Add(L"play", &second);
    // Removes the later of two entries with the same id. A removal by id alone would take out the
    // first one and leave the wrong control behind.
    EXPECT_TRUE(controls.Remove(L"play", &second));
    EXPECT_EQ(&first, controls.GetControl(L"play")) << "the live first control stays";
    EXPECT_EQ(1u, controls.GetCount());
    EXPECT_FALSE(controls.Remove(L"play", &second));
    // The first control is still in the collection, but under another id. Both parts must match
    // for an entry to go.
    EXPECT_FALSE(controls.Remove(L"stop", &first));
    EXPECT_TRUE(controls.Remove(L"play", &first));
    EXPECT_EQ(0u, controls.GetCount());
    ExpectNoControl(controls, L"play");
}

TEST(ControlsCollectionTest, ControlsWithoutAnEventSideAreRefused)
{
    Collection controls;
    PlainControl plain;
    // The refusal leaves no half entry: the count stays 0 and both lookups throw.
    EXPECT_FALSE(controls.Add(L"plain", &plain));
    EXPECT_EQ(0u, controls.GetCount());
    ExpectNoControl(controls, L"plain");
}

} // namespace
} // namespace libribbon

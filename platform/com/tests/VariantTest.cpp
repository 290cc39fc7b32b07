/*
 * Checks that VariantCopy makes a second owner, with its own string or its own reference, and that
 * VariantClear gives up only the share of the variant it is called on.
 */
#include "TestInterfaces.h"

#include <com/variant.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VariantTest, CopyDuplicatesTextAndReferencesAndClearFreesThem)
{
    int live = 0;
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    // The NUL in the middle shows that copying goes by the stored length; a copy up to the first
    // NUL would keep only "a".
    const wchar_t withNul[] = {L'a', L'\0', L'b'};
    text.bstrVal = SysAllocStringLen(withNul, 3);

    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &text), S_OK);
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    EXPECT_EQ(std::wstring(copy.bstrVal, SysStringLen(copy.bstrVal)), std::wstring(withNul, 3));

    VARIANT object;
    VariantInit(&object);
    object.vt = VT_DISPATCH;
    // Detach passes the only reference to the variant, and VariantClear later releases it.
    object.pdispVal = com::Make<CCounter>(&live).Detach();
    // Copying over a variant that holds text frees that text first.
    ASSERT_EQ(VariantCopy(&copy, &object), S_OK);
    EXPECT_EQ(copy.pdispVal, object.pdispVal);
    VariantClear(&object);
    EXPECT_EQ(live, 1);
    VariantClear(&copy);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(copy.vt, VT_EMPTY);
    VariantClear(&text);
}

} // namespace

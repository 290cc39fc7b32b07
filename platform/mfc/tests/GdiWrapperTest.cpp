/*
 * Checks how the GDI wrapper classes relate to their handles: which object is returned for a
 * handle, who deletes it, and when. Further tests read pixels back from a memory device context to
 * check fills and 3D frames.
 */
#include <mfc/dc.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(CDCTest, SelectObjectGivesThePreviousObjectsWrapper)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 32, nullptr));
    CBitmap* original = dc.SelectObject(&bitmap);
    ASSERT_NE(original, nullptr) << "a temporary wrapper of the stock bitmap";
    EXPECT_NE(original, &bitmap);
    dc.FillSolidRect(0, 0, 4, 4, RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(3, 3), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetBkColor(), RGB(0, 0, 255)) << "FillSolidRect leaves the colour as the background colour";
    // Puts the stock bitmap back before the wrappers are destroyed. A bitmap still selected into a
    // device context can't be deleted.
    EXPECT_EQ(dc.SelectObject(original), &bitmap) << "the owner's own wrapper";
    EXPECT_EQ(CBitmap::FromHandle(bitmap), &bitmap);
}

TEST(CDCTest, WrappersDeleteWhatTheyOwnAndNotWhatTheyDetached)
{
    HBITMAP kept = nullptr;
    HDC keptDC = nullptr;
    {
        CBitmap bitmap;
        bitmap.CreateBitmap(1, 1, 1, 32, nullptr);
        // Detach gives up ownership, so both handles outlive the wrappers at the end of this
        // block.
        kept = static_cast<HBITMAP>(bitmap.Detach());
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        keptDC = dc.Detach();
    }
    EXPECT_NE(GetObjectType(kept), 0u);
    EXPECT_EQ(GetObjectType(keptDC), OBJ_MEMDC);
    HBITMAP deleted = nullptr;
    {
        CBitmap owner;
        // Attach takes ownership again, so this time the end of the block deletes both objects.
        owner.Attach(kept);
        // Copies the raw handle, because the wrapper is gone by the time the type is checked.
        deleted = owner;
        CDC dc;
        dc.Attach(keptDC);
    }
    EXPECT_EQ(GetObjectType(deleted), 0u);
    EXPECT_EQ(GetObjectType(keptDC), 0u);
}

TEST(CDCTest, TemporaryWrappersNeverDeleteTheirHandles)
{
    HBITMAP bitmap = CreateBitmap(1, 1, 1, 32, nullptr);
    // Temporary wrappers are kept per thread, so ending the thread ends them while the bitmap must
    // live on.
    std::thread([bitmap] {
        CBitmap* temporary = CBitmap::FromHandle(bitmap);
        EXPECT_EQ(static_cast<HBITMAP>(*temporary), bitmap);
        EXPECT_EQ(CBitmap::FromHandle(bitmap), temporary) << "one temporary per handle and thread";
    }).join(); // the thread's temporaries end here
    EXPECT_EQ(GetObjectType(bitmap), OBJ_BITMAP);
    DeleteObject(bitmap);
}

TEST(CBitmapTest, DimensionAndResourceLoading)
{
    CBitmap bitmap;
    bitmap.CreateBitmap(5, 3, 1, 32, nullptr);
    // The call returns the previous dimension, which is zero for a new bitmap.
    EXPECT_EQ(bitmap.SetBitmapDimension(5, 3), CSize(0, 0));
    EXPECT_EQ(bitmap.GetBitmapDimension(), CSize(5, 3));
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(4242));
    EXPECT_EQ(missing.GetSafeHandle(), nullptr);
}

TEST(CDCTest, Draw3dRectFramesTopLeftAndBottomRightInTheirColours)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(6, 6, 1, 32, nullptr));
    CBitmap* original = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 6, 6, RGB(255, 255, 255));
    const COLORREF light = RGB(250, 250, 250), dark = RGB(100, 100, 100);
    // A 4 by 4 frame at (1, 1) covers pixels 1 to 4, so (2, 2) inside and (5, 5) outside stay
    // white.
    dc.Draw3dRect(1, 1, 4, 4, light, dark);
    EXPECT_EQ(dc.GetPixel(1, 1), light);
    EXPECT_EQ(dc.GetPixel(3, 1), light);
    EXPECT_EQ(dc.GetPixel(4, 1), dark); // the top right corner belongs to the right edge
    EXPECT_EQ(dc.GetPixel(1, 4), dark);
    EXPECT_EQ(dc.GetPixel(4, 4), dark);
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 255, 255));
    // The bitmap is declared after the device context and so destroyed first; it must be
    // deselected by then.
    dc.SelectObject(original);
}

} // namespace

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
        owner.Attach(kept);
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
    EXPECT_EQ(bitmap.SetBitmapDimension(5, 3), CSize(0, 0));
    EXPECT_EQ(bitmap.GetBitmapDimension(), CSize(5, 3));
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(4242));
    EXPECT_EQ(missing.GetSafeHandle(), nullptr);
}

} // namespace

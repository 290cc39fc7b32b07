/*
 * Checks that GDI+ stays started for as long as at least one holder lives, and that images load
 * from the resources of the test program, with null as the answer when that fails.
 */
#include <dvkutils/gdiplus.h>

#include <gdiplus/gdiplus.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(GdiplusHolderTest, EachHolderEndsOnlyItsOwnStartUp)
{
    // Held by pointer so that it can end before the test does, after the second holder is gone.
    auto first = std::make_unique<dvkutils::gdiplus_holder>();
    {
        dvkutils::gdiplus_holder second;
        EXPECT_EQ(Gdiplus::Bitmap(1, 1).GetLastStatus(), Gdiplus::Ok);
    }
    EXPECT_EQ(Gdiplus::Bitmap(1, 1).GetLastStatus(), Gdiplus::Ok) << "the first holder still holds";
    first.reset();
    EXPECT_EQ(Gdiplus::Bitmap(1, 1).GetLastStatus(), Gdiplus::GdiplusNotInitialized);
}

TEST(LoadImageFromResourceTest, DecodesAPngResource)
{
    // Declared before the image so that it is destroyed after it; a bitmap needs GDI+ to be
    // running.
    dvkutils::gdiplus_holder gdiplus;
    // The high 16 bits of the id are not part of the resource name.
    std::unique_ptr<Gdiplus::Bitmap> image(dvkutils::load_image_from_resource(0x10000 + 301, nullptr, RT_RCDATA));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 3u);
    EXPECT_EQ(image->GetHeight(), 2u);
    Gdiplus::Color color;
    image->GetPixel(2, 0, &color);
    // The value is ARGB: alpha 0x80 and full blue, so transparency survives the decoding.
    EXPECT_EQ(color.GetValue(), 0x800000FFu);
}

TEST(LoadImageFromResourceTest, GivesNullForMissingEmptyAndNonImageResources)
{
    dvkutils::gdiplus_holder gdiplus;
    // The rows fail at different steps: finding the resource by id or by type, getting its bytes
    // and decoding them.
    const struct {
        UINT id;
        const wchar_t* type;
        const char* why;
    } cases[] = {
        {999, RT_RCDATA, "missing id"},
        {301, L"PNG", "missing type"},
        {304, RT_RCDATA, "size 0"},
        {303, RT_RCDATA, "not an image"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dvkutils::load_image_from_resource(c.id, GetModuleHandleW(nullptr), c.type), nullptr) << c.why;
}

} // namespace

#include <atl/image.h>

#include <win32/gdi_surface.h>
#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(CImageTest, LoadsAPngAndDetachesTheBitmap)
{
    const std::uint32_t pixels[] = {0xFFFF0000, 0x80FFFFFF, 0xFF0000FF, 0x00000000};
    const win32_testing::ScratchFolder folder;
    const std::string path = folder.LinuxPath() + "/cimage.png";
    ASSERT_TRUE(win32::SavePixelsAsPng(path, pixels, 2, 2, 8, true));
    HBITMAP detached = nullptr;
    {
        ATL::CImage image;
        ASSERT_EQ(image.Load(win32::FromLinuxPath(path).c_str()), S_OK);
        EXPECT_EQ(image.GetWidth(), 2);
        EXPECT_EQ(image.GetHeight(), 2);
        EXPECT_EQ(image.GetBPP(), 32);
        EXPECT_TRUE(image.HasAlphaChannel());
        const auto* top = static_cast<const std::uint32_t*>(image.GetBits());
        EXPECT_EQ(top[0], 0xFFFF0000u);
        EXPECT_EQ(top[1], 0x80808080u) << "premultiplied for AlphaBlend";
        EXPECT_LT(image.GetPitch(), 0) << "bottom-up rows";
        EXPECT_EQ(image.Load(win32::FromLinuxPath(path).c_str()), E_INVALIDARG) << "already loaded";
        detached = image.Detach();
        EXPECT_TRUE(image.IsNull());
    }
    EXPECT_EQ(GetObjectType(detached), OBJ_BITMAP) << "the image no longer frees it";
    DeleteObject(detached);
}

TEST(CImageTest, LoadFailsForMissingAndBrokenFiles)
{
    const win32_testing::ScratchFolder folder;
    ATL::CImage image;
    EXPECT_EQ(image.Load(folder.Path(L"no-such.png").c_str()), E_FAIL);
    const std::string path = folder.LinuxPath() + "/broken.png";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("\x89PNG broken", file);
    std::fclose(file);
    EXPECT_EQ(image.Load(win32::FromLinuxPath(path).c_str()), E_FAIL);
    EXPECT_TRUE(image.IsNull());
    EXPECT_TRUE(image.CreateEx(32, 32, 32, BI_RGB));
    EXPECT_EQ(static_cast<const BYTE*>(image.GetBits())[0], 0);
}

} // namespace

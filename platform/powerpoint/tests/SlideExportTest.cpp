/*
 * Exports slides to PNG files and reads the pixels back with cairo to check what was drawn. Both
 * tests go through one helper that wraps the COM call, so its string handling lives in one place.
 * Drawing is judged by counting pixels that differ from the background in bands of rows, which
 * holds whichever font is installed. The second test covers the size derived from the slide and
 * the error codes.
 */
#include <powerpoint/standin.h>

#include <win32/path.h>

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string TempPath(const std::string& name)
{
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder ? folder : "/tmp") + "/" + name;
}

HRESULT Export(ppt::CSlide& slide, const std::string& path, const wchar_t* filter, LONG width, LONG height)
{
    // The caller owns both strings, so the result is kept in a local until they are freed.
    BSTR file = SysAllocString(win32::FromLinuxPath(path).c_str());
    BSTR name = SysAllocString(filter);
    const HRESULT hr = slide.Export(file, name, width, height);
    SysFreeString(file);
    SysFreeString(name);
    return hr;
}

/// Pixels of a saved picture that differ from the background, in a band of rows.
int InkedPixels(cairo_surface_t* picture, int fromRow, int toRow, std::uint32_t background)
{
    const int width = cairo_image_surface_get_width(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    int inked = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < width; ++x)
            inked += (*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF) != background;
    return inked;
}

TEST(SlideExportTest, DrawsTheSlidesTextsOnItsBackgroundIntoAPng)
{
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<ppt::CSlide> slide = application->AddPresentation()->AddSlide();
    slide->background = 0xDCFAFF; // RGB 255, 250, 220
    slide->Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle, L"Quarterly results");
    slide->Shapes().AddPlaceholder(PowerPoint::ppPlaceholderBody, L"Sales grew in every region\rCosts fell");

    const std::string path = TempPath("slide-picture.png");
    ASSERT_EQ(Export(*slide, path, L"png", 480, 360), S_OK);
    std::printf("slide picture: %s\n", path.c_str());
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(picture), 480);
    EXPECT_EQ(cairo_image_surface_get_height(picture), 360);
    // The same colour in cairo's order: 0xDCFAFF has red in its low byte, 0xFFFADC has it in the
    // high one.
    const std::uint32_t background = 0xFFFADC;
    EXPECT_GT(InkedPixels(picture, 20, 70, background), 100) << "the title";
    EXPECT_GT(InkedPixels(picture, 90, 200, background), 100) << "the body";
    EXPECT_EQ(InkedPixels(picture, 300, 360, background), 0) << "nothing below the texts";
    cairo_surface_destroy(picture);
}

TEST(SlideExportTest, SizeFollowsTheSlideAndFailuresAreReported)
{
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<ppt::CPresentation> presentation = application->AddPresentation();
    presentation->PageSetup().slideWidth = 960;
    CComPtr<ppt::CSlide> slide = presentation->AddSlide();
    const std::string path = TempPath("slide-size.png");
    ASSERT_EQ(Export(*slide, path, L"PNG", 0, 270), S_OK);
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    // A width of 0 is worked out from the height: 960 * 270 / 540 = 480.
    EXPECT_EQ(cairo_image_surface_get_width(picture), 480) << "960 x 540 points at a height of 270";
    cairo_surface_destroy(picture);
    std::remove(path.c_str());

    EXPECT_EQ(Export(*slide, TempPath("no-such-folder/slide.png"), L"PNG", 100, 100), E_FAIL);
    EXPECT_EQ(Export(*slide, path, L"JPG", 100, 100), E_INVALIDARG);
    slide->Fail("Export");
    EXPECT_EQ(Export(*slide, path, L"PNG", 100, 100), E_FAIL);
    // Failed calls count too: one success, the missing folder, the JPG filter and the injected
    // failure.
    EXPECT_EQ(slide->Calls("Export"), 4);
}

} // namespace

/*
 * Checks that a thumbnail is made by exporting the slide to a temporary file and loading that as a
 * bitmap, and that the file is gone afterwards. The slide object under test asks a serializer for
 * the export; here that serializer passes it on to an in-process PowerPoint or imitates a failure.
 * It records each path it is given, and the tests look these paths up once the call is over. The
 * flags that choose the kind of failure are set on the serializer after the slide list has been
 * built.
 */
#include "FakeSerializer.h"

#include "CSlides.h"

#include <libpresentation/ISlide.h>

#include <genswf/PPTException.h>
#include <genswf/PptSlide.h>
#include <powerpoint/standin.h>
#include <win32/file.h>
#include <win32/gdi.h>
#include <win32/path.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using libpresentation::CSlides;

/// A slide whose pictures the PowerPoint stand-in draws, as the slide serializer
/// exports them; it remembers the paths it was given. `writeThenFail` makes an
/// export that leaves a file behind yet reports failure; `garbage` writes a
/// file that is no picture.
class CStandinSlide : public libpresentation::fake::CSlide {
public:
    bool ExportImage(const std::wstring& path, unsigned int width, unsigned int height) const override
    {
        // Recorded before anything can fail, so that the tests can look for leftovers of failed
        // exports too.
        exportedPaths.push_back(path);
        if (writeThenFail || garbage) {
            std::string linuxPath;
            // The path comes in Windows form, but std::ofstream opens files by their Linux path.
            win32::ToLinuxPath(path, linuxPath);
            // The stream is a temporary and closes at the end of the statement, so the file is
            // complete before the caller goes on.
            std::ofstream(linuxPath) << "not a picture";
            // True for `garbage`, so the caller goes on to load the file; false for
            // `writeThenFail`, so it has to give up and still remove it.
            return garbage;
        }
        try {
            genswf::CPptSlide::Create(slide)->Export(path, L"png", static_cast<int>(width), static_cast<int>(height));
            return true;
        } catch (const genswf::CPPTException&) {
            // The interface reports failure by its result, so the exception must not get past this
            // point.
            return false;
        }
    }

    CComPtr<ppt::CSlide> slide;
    bool writeThenFail = false;
    bool garbage = false;
};

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class SlideThumbnailTest : public ::testing::Test {
protected:
    SlideThumbnailTest()
    {
        application_ = ppt::CApplication::Create();
        serializer_ = new CStandinSlide;
        serializer_->slide = application_->AddPresentation()->AddSlide();
        serializer_->slide->Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle, L"Results");
        // The serializer must be in the presentation before CSlides is built over it in the next
        // line.
        presentation_.slides.push_back(serializer_);
        slides_ = std::make_unique<CSlides>(presentation_);
    }

    const libpresentation::ISlide& Slide() const { return slides_->GetSlide(0); }

    CComPtr<ppt::CApplication> application_;
    libpresentation::fake::CPresentation presentation_;
    CStandinSlide* serializer_; // owned by the presentation
    // Declared last and so destroyed first, while the presentation it was built over still exists.
    std::unique_ptr<CSlides> slides_;
};

TEST_F(SlideThumbnailTest, GivesABitmapOfTheAskedSizeAndLeavesNoFile)
{
    // Two rounds, because a second thumbnail must get a file name of its own.
    for (int i = 0; i < 2; ++i) {
        HBITMAP thumbnail = Slide().GetThumbnail(160, 120);
        // Stops the test here, as the size can't be read from a null bitmap.
        ASSERT_NE(thumbnail, nullptr);
        BITMAP info{};
        GetObject(thumbnail, sizeof(info), &info);
        EXPECT_EQ(info.bmWidth, 160);
        EXPECT_EQ(info.bmHeight, 120);
        // The bitmap belongs to the caller, who has to free it.
        DeleteObject(thumbnail);
    }
    ASSERT_EQ(serializer_->exportedPaths.size(), 2u);
    EXPECT_NE(serializer_->exportedPaths[0], serializer_->exportedPaths[1]);
    for (const std::wstring& path : serializer_->exportedPaths) {
        EXPECT_NE(path.find(L"\\thumb"), std::wstring::npos) << std::string(path.begin(), path.end());
        EXPECT_EQ(path.substr(path.size() - 4), L".png");
        EXPECT_FALSE(Exists(path));
    }
}

TEST_F(SlideThumbnailTest, FailuresGiveNullAndLeaveNoFile)
{
    serializer_->slide->Fail("Export");
    EXPECT_EQ(Slide().GetThumbnail(160, 120), nullptr) << "PowerPoint refused";
    serializer_->slide->Fail("Export", S_OK);
    serializer_->writeThenFail = true;
    EXPECT_EQ(Slide().GetThumbnail(160, 120), nullptr) << "a failed export that wrote a file";
    serializer_->writeThenFail = false;
    serializer_->garbage = true;
    EXPECT_EQ(Slide().GetThumbnail(160, 120), nullptr) << "a file that is no picture";
    // One export for each attempt, including the refused one, so the loop below covers all three
    // ways to fail.
    ASSERT_EQ(serializer_->exportedPaths.size(), 3u);
    for (const std::wstring& path : serializer_->exportedPaths)
        EXPECT_FALSE(Exists(path));
}

} // namespace

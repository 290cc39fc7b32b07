// Slide pictures drawn from the file's own pages. The tests that run
// LibreOffice are skipped with a message where it is not installed; the
// fallback to the sketch is tested always, with fake LibreOffices.

#include "page_cache.h"
#include "pdf_conversion.h"
#include "pdf_pages.h"
#include "slide_pages.h"

#include <powerpoint/standin.h>
#include <powerpoint_testing/pptx_fixture.h>

#include <win32/path.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using win32_testing::ScopedEnvironment;
using win32_testing::ScratchFolder;

// These are 0xRRGGBB, the order of both the srgbClr attribute and CPicture::At, so one constant
// serves for writing the deck and for checking its picture.
constexpr std::uint32_t kBlue = 0x1F6FB5; // the first slide's background
constexpr std::uint32_t kGreen = 0x20B040; // its picture
constexpr std::uint32_t kOrange = 0xE67E22; // the hidden slide's background
constexpr std::uint32_t kWhite = 0xFFFFFF; // the master's background

std::string TestFolder()
{
    const char* folder = std::getenv("TMPDIR");
    // A TMPDIR that is set but empty counts as unset; otherwise the paths would start at the root.
    return folder && *folder ? folder : "/tmp";
}

std::string SolidPng(int width, int height, std::uint32_t colour)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    // Cairo takes channels from 0 to 1: 0x20B040 gives 32, 176 and 64, each over 255. Red has no
    // mask, so the top byte of `colour` must be zero.
    cairo_set_source_rgb(cr, (colour >> 16) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string png;
    // Cairo hands over the file in pieces, so each is appended, with its length because PNG data
    // contains zero bytes. The lambda captures nothing, as it must to become a C function pointer;
    // the string travels as the closure.
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(surface);
    return png;
}

std::string Background(std::uint32_t colour)
{
    // Six digits and the terminator. The padding in %06X matters for colours with a small red
    // part, such as 0x1F6FB5 with one digit less.
    char hex[7];
    std::snprintf(hex, sizeof hex, "%06X", colour);
    // Begins with the <p:cSld> tag itself because Deck() puts this text in place of that tag. The
    // element stays open; the slide's own closing tag ends it.
    return std::string("<p:cSld><p:bg><p:bgPr><a:solidFill><a:srgbClr val=\"") + hex +
           "\"/></a:solidFill><a:effectLst/></p:bgPr></p:bg>";
}

/// The fixture deck with a blue background and a green picture on the first
/// slide (at 315..433 x 157..236 of 480 x 270) and an orange one on the hidden third.
fixture::Entries Deck()
{
    fixture::Entries parts = fixture::Parts();
    fixture::Replace(parts, "ppt/slides/slide1.xml", "<p:cSld>", Background(kBlue));
    // The id rId9 must match the relationship added below, which leads on to the media part. The
    // three edits and the content type only make a picture together.
    fixture::Replace(parts, "ppt/slides/slide1.xml", "<p:blipFill>", "<p:blipFill><a:blip r:embed=\"rId9\"/>");
    // At 25400 EMU to a pixel, 8000000 becomes 315 and 4000000 becomes 157. The extent adds 118
    // and 79 pixels, which gives the far edges 433 and 236. The tests' sample points rely on these
    // numbers.
    fixture::Replace(parts, "ppt/slides/slide1.xml", "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"100000\" cy=\"100000\"/>",
                     "<a:off x=\"8000000\" y=\"4000000\"/><a:ext cx=\"3000000\" cy=\"2000000\"/>");
    fixture::Replace(
        parts, "ppt/slides/_rels/slide1.xml.rels", "</Relationships>",
        "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "image\" Target=\"../media/image1.png\"/></Relationships>");
    // A package must declare a content type for each kind of part, so the png extension is added
    // next to the xml one.
    fixture::Replace(parts, "[Content_Types].xml", "<Default Extension=\"xml\"",
                     "<Default Extension=\"png\" ContentType=\"image/png\"/><Default Extension=\"xml\"");
    fixture::Put(parts, "ppt/media/image1.png", SolidPng(60, 40, kGreen));
    fixture::Replace(parts, "ppt/slides/slide3.xml", "<p:cSld>", Background(kOrange));
    return parts;
}

/// A picture read back from a PNG file.
class CPicture {
public:
    // Cairo returns an error surface rather than null when the file can't be read. So the
    // destructor needs no check, and Read() tells the two outcomes apart.
    explicit CPicture(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
    ~CPicture() { cairo_surface_destroy(surface_); }
    // Copies would destroy the same surface twice, since each picture owns the one it holds.
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    bool Read() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(surface_); }
    int Height() const { return cairo_image_surface_get_height(surface_); }
    /// 0xRRGGBB.
    std::uint32_t At(int x, int y) const
    {
        // Rows are found by the stride in bytes, which may exceed 4 * width. The coordinates are
        // not checked, so the picture must have been read and the point must lie inside it.
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        return *reinterpret_cast<const std::uint32_t*>(row + x * 4) & 0xFFFFFF;
    }
    bool SameAs(const CPicture& other) const
    {
        // Sizes are compared first so that the loops below never index past the smaller picture.
        // The match is exact, without the tolerance of Near().
        if (Width() != other.Width() || Height() != other.Height())
            return false;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (At(x, y) != other.At(x, y))
                    return false;
        return true;
    }
    // Borrowed: the picture keeps ownership and destroys the surface when it goes.
    cairo_surface_t* Surface() const { return surface_; }

private:
    cairo_surface_t* surface_;
};

/// Each of the three channels within `tolerance`.
testing::AssertionResult Near(std::uint32_t colour, std::uint32_t expected, int tolerance = 24)
{
    for (int shift = 0; shift < 24; shift += 8) {
        // Both channels become int before the subtraction, because an unsigned difference would
        // wrap to a huge value whenever `colour` is the darker one.
        const int difference =
            static_cast<int>((colour >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(difference) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "%06X is not near %06X", colour, expected);
            return testing::AssertionFailure() << text;
        }
    }
    return testing::AssertionSuccess();
}

/// Writes an executable shell script.
void WriteScript(const std::string& path, const std::string& body)
{
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before it is made executable and run.
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0700);
}

// Gives each test an application, a folder for its decks and a cache folder of its own. The cache
// therefore starts empty, and a PDF found in it was put there by the same test.
class SlidePagesTest : public ::testing::Test {
protected:
    void SetUp() override { application_ = ppt::CApplication::Create(); }
    // The limit is set through a static method and would otherwise carry over into later tests.
    void TearDown() override { ppt::CSlidePages::SetTimeLimit(ppt::CSlidePages::kTimeLimit); }

    std::string Write(const fixture::Entries& entries, const std::string& name = "deck.pptx")
    {
        // A second deck in one test needs another name, or it overwrites the first.
        const std::string path = scratch_.LinuxPath() + "/" + name;
        fixture::WriteZip(path, entries);
        return path;
    }

    ppt::CPresentation& Open(const std::string& path)
    {
        BSTR name = SysAllocString(win32::FromLinuxPath(path).c_str());
        CComPtr<PowerPoint::_Presentation> opened;
        // An EXPECT rather than an ASSERT, because an ASSERT can only be used in a function that
        // returns void.
        EXPECT_EQ(application_->Presentations().Open(name, PowerPoint::msoFalse, PowerPoint::msoFalse,
                                                     PowerPoint::msoTrue, &opened),
                  S_OK);
        SysFreeString(name);
        // The newly opened presentation is the last in the collection. The collection keeps it
        // alive after `opened` is released here, so the reference stays good for the caller.
        return application_->Presentations().at(application_->Presentations().size() - 1);
    }

    /// The sketch of that slide of the file, as a presentation without pages draws it.
    std::string Sketch(const std::string& deck, std::size_t index, const std::string& name)
    {
        // Stays in force until the function returns, so it covers the opening as well as the
        // export.
        ScopedEnvironment off("PPT_SLIDE_PAGES", "none");
        return Export(Open(deck).Slide(index), name);
    }

    /// Exports the slide at 480 x 270 into the test folder, returns the path.
    static std::string Export(ppt::CSlide& slide, const std::string& name, LONG width = 480, LONG height = 270)
    {
        // These pictures go outside the scratch folder. Two exports under the same name overwrite
        // each other, so each call in a test passes its own.
        const std::string path = TestFolder() + "/slide-pages-" + name + ".png";
        BSTR file = SysAllocString(win32::FromLinuxPath(path).c_str());
        BSTR filter = SysAllocString(L"PNG");
        EXPECT_EQ(slide.Export(file, filter, width, height), S_OK) << name;
        SysFreeString(file);
        SysFreeString(filter);
        return path;
    }

    ScratchFolder scratch_;
    ScratchFolder cache_;
    // Declared after cache_, because members are initialised in order of declaration and this one
    // reads the folder's path.
    ScopedEnvironment cacheHome_{"XDG_CACHE_HOME", cache_.LinuxPath().c_str()};
    ScopedEnvironment pages_{"PPT_SLIDE_PAGES", nullptr};
    CComPtr<ppt::CApplication> application_;
};

TEST_F(SlidePagesTest, ExportDrawsTheFilesOwnPagesAndTheNextOpenTakesThemFromTheCache)
{
    // Checked before anything is opened, since the colours below can only come from a real
    // conversion.
    if (ppt::FindProgram("soffice").empty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the slide pages are not tested";
    const std::string deck = Write(Deck());
    ppt::CPresentation& presentation = Open(deck);
    {
        CPicture first(Export(presentation.Slide(0), "first"));
        ASSERT_TRUE(first.Read());
        EXPECT_EQ(first.Width(), 480);
        EXPECT_EQ(first.Height(), 270);
        EXPECT_TRUE(Near(first.At(4, 4), kBlue)) << "the slide's own background";
        // The corner opposite to (4, 4): 479 - 4 and 269 - 4. Both being blue shows that the page
        // fills the picture.
        EXPECT_TRUE(Near(first.At(475, 265), kBlue));
        // The middle of the picture's frame, (315 + 433) / 2 across. The next two points lie 5
        // pixels inside and 5 pixels outside its left edge, which pins down its position.
        EXPECT_TRUE(Near(first.At(374, 196), kGreen)) << "the picture";
        EXPECT_TRUE(Near(first.At(320, 162), kGreen));
        EXPECT_TRUE(Near(first.At(310, 196), kBlue)) << "left of the picture";
        CPicture hidden(Export(presentation.Slide(2), "hidden"));
        // Had the hidden slide been left out of the PDF, the page after it would move up and this
        // corner would be white.
        EXPECT_TRUE(Near(hidden.At(4, 4), kOrange)) << "the hidden slide's page is at its own position";
        CPicture last(Export(presentation.Slide(3), "last"));
        EXPECT_TRUE(Near(last.At(4, 4), kWhite));
    }

    // The slide thumbnails of the deck, for a person to look at.
    {
        constexpr int kWidth = 240, kHeight = 135, kGap = 8;
        cairo_surface_t* sheet =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2 * kWidth + 3 * kGap, 2 * kHeight + 3 * kGap);
        cairo_t* cr = cairo_create(sheet);
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_paint(cr);
        for (std::size_t i = 0; i < presentation.Slides().size(); ++i) {
            CPicture thumbnail(Export(presentation.Slide(i), "thumbnail-" + std::to_string(i + 1), kWidth, kHeight));
            ASSERT_TRUE(thumbnail.Read());
            // Column i % 2 and row i / 2, so the last one, i = 3, starts at x = 8 + 248 = 256 and
            // y = 8 + 143 = 151. Nothing is painted outside the source surface, so the grey gaps
            // remain.
            cairo_set_source_surface(cr, thumbnail.Surface(), kGap + static_cast<int>(i % 2) * (kWidth + kGap),
                                     kGap + static_cast<int>(i / 2) * (kHeight + kGap));
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        const std::string path = TestFolder() + "/slide-pages-thumbnails.png";
        cairo_surface_write_to_png(sheet, path.c_str());
        cairo_surface_destroy(sheet);
        std::printf("slide thumbnails: %s\n", path.c_str());
    }

    // Slides the program made in memory have no page: they are sketched.
    presentation.DuplicateSlide(0);
    CComPtr<ppt::CSlide> added = presentation.AddSlide();
    added->background = 0xC800C8; // 0x00BBGGRR
    // The duplicate stands right after its source. The page of that source is blue in this corner,
    // so white can only come from the sketch.
    EXPECT_TRUE(Near(CPicture(Export(presentation.Slide(1), "duplicate")).At(4, 4), kWhite));
    // Red and blue are both C8, so the value reads the same in 0x00BBGGRR and in 0xRRGGBB.
    EXPECT_TRUE(Near(CPicture(Export(*added, "added")).At(4, 4), 0xC800C8));

    // The same bytes again: the PDF comes from the cache. The only
    // LibreOffice on the PATH would leave a mark, and fail.
    ScratchFolder bin;
    const std::string started = bin.LinuxPath() + "/started";
    // The script gets by with shell built-ins, because the PATH set next holds nothing but this
    // folder.
    WriteScript(bin.LinuxPath() + "/soffice", ": > '" + started + "'\nexit 1\n");
    ScopedEnvironment path("PATH", bin.LinuxPath().c_str());
    // A byte copy: a zip written again differs in its entries' times.
    const std::string copy = scratch_.LinuxPath() + "/copy.pptx";
    std::filesystem::copy_file(deck, copy);
    // Blue proves that a page was drawn, as the sketch of this slide is white here.
    EXPECT_TRUE(Near(CPicture(Export(Open(copy).Slide(0), "cached")).At(4, 4), kBlue));
    EXPECT_NE(access(started.c_str(), F_OK), 0) << "LibreOffice ran for a file in the cache";
    std::vector<std::string> cached;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cache_.LinuxPath()))
        cached.push_back(std::filesystem::relative(entry.path(), cache_.LinuxPath()).string());
    std::sort(cached.begin(), cached.end());
    // The recursive walk lists the folder and the file in it. After sorting, the folder comes
    // first because its path is a prefix of the file's.
    ASSERT_EQ(cached.size(), 2u) << "one PDF, and nothing of LibreOffice's in the user's cache";
    EXPECT_EQ(cached[0], "ppt-slide-pages");
    // The name is a SHA-1 in 40 hex digits plus ".pdf": 16 + 40 + 4 = 60 characters with the
    // folder.
    EXPECT_EQ(cached[1].size(), std::string("ppt-slide-pages/").size() + 40 + 4);
    EXPECT_EQ(cached[1].substr(cached[1].size() - 4), ".pdf");

    // Changed bytes get a new key: LibreOffice is asked, and here fails.
    fixture::Entries changed = Deck();
    // One step in the blue channel is enough for a new key. The colour would still pass as near
    // kBlue, so the white found below can't come from a page, old or new.
    fixture::Replace(changed, "ppt/slides/slide1.xml", "1F6FB5", "1F6FB6");
    // The failure is expected here, so its message is caught and dropped.
    testing::internal::CaptureStderr();
    const std::string sketched = Export(Open(Write(changed, "changed.pptx")).Slide(0), "changed");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(access(started.c_str(), F_OK), 0);
    EXPECT_TRUE(Near(CPicture(sketched).At(4, 4), kWhite)) << "the sketch";
}

// One way for the conversion to go wrong. The name also becomes part of the exported files' names,
// so it has to suit a path.
struct SFailure {
    const char* name;
    /// The fake soffice's script; null: none on the PATH.
    const char* script;
    const char* says;
    /// LibreOffice's time: short only where it hangs, so that a slow machine fails no other case.
    std::chrono::milliseconds limit = std::chrono::seconds(30);
};

TEST_F(SlidePagesTest, WithoutAWorkingLibreOfficeExportDrawsTheSketchAndSaysWhyOnce)
{
    // The scripts cover each ending apart: a bad exit status, a good one without a result, a
    // signal, no ending at all, and no program. In the hanging case the script records the process
    // id of its background sleep beside itself, for the check at the end of the loop.
    const SFailure failures[] = {
        {"fails", "exit 1\n", "LibreOffice failed with exit status 1"},
        {"makes-nothing", "exit 0\n", "LibreOffice made no PDF"},
        {"crashes", "kill -SEGV $$\n", "LibreOffice ended on signal 11"},
        // Killed with the helper it started, which would otherwise outlive it.
        {"hangs", "sleep 600 &\necho $! > \"$(dirname \"$0\")/helper\"\nwait\n", "LibreOffice did not finish in time",
         std::chrono::seconds(1)},
        {"missing", nullptr, "LibreOffice (soffice) is not on the PATH"},
    };
    const std::string deck = Write(Deck());
    // Drawn once, before any case, as the reference for all of them.
    const std::string sketch = Sketch(deck, 0, "sketch");
    for (const SFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        ppt::CSlidePages::SetTimeLimit(failure.limit);
        ScratchFolder bin;
        if (failure.script)
            WriteScript(bin.LinuxPath() + "/soffice", failure.script);
        // The scripts' commands are found in the system's folders, which
        // hold the real soffice where it is installed.
        ScopedEnvironment path("PATH", (bin.LinuxPath() + (failure.script ? ":/usr/bin:/bin" : "")).c_str());
        testing::internal::CaptureStderr();
        {
            ppt::CPresentation& presentation = Open(deck);
            const std::string first = Export(presentation.Slide(0), std::string("fallback-") + failure.name);
            // A second slide from the same presentation gives the message a chance to appear
            // twice.
            Export(presentation.Slide(1), std::string("fallback-second-") + failure.name);
            EXPECT_TRUE(CPicture(first).SameAs(CPicture(sketch)));
        }
        const std::string said = testing::internal::GetCapturedStderr();
        const std::size_t at = said.find(failure.says);
        EXPECT_NE(at, std::string::npos) << said;
        // The second search starts one character after the first hit, so whatever it finds is a
        // repeat.
        EXPECT_EQ(said.find("are sketches", said.find("are sketches") + 1), std::string::npos) << said;

        std::ifstream helperFile(bin.LinuxPath() + "/helper");
        pid_t helper = 0;
        // Only the hanging script writes this file; in the other cases nothing can be read and the
        // check is passed over.
        if (helperFile >> helper) {
            std::ifstream status("/proc/" + std::to_string(helper) + "/stat");
            std::string pid, command, state;
            // The third field of stat is the process state. A helper that is gone leaves nothing
            // to read, and one in state Z has ended and merely waits to be collected; both pass.
            EXPECT_FALSE((status >> pid >> command >> state) && state != "Z") << "the helper still runs";
        }
    }
}

/// A PDF made with cairo: one page of `width` x `height` points per colour.
std::string Pdf(double width, double height, const std::vector<std::uint32_t>& colours)
{
    std::string pdf;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &pdf, width, height);
    cairo_t* cr = cairo_create(surface);
    for (const std::uint32_t colour : colours) {
        cairo_set_source_rgb(cr, (colour >> 16) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
        cairo_paint(cr);
        // Ends the page and starts the next, so the pages follow the order of the colours.
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Destroying the surface writes the end of the PDF through the callback, so `pdf` is complete
    // only after this.
    cairo_surface_destroy(surface);
    return pdf;
}

TEST(PdfPagesTest, DrawsAPageAsLargeAsFitsCentredOnBlack)
{
    const std::unique_ptr<ppt::CPdfPages> pages = ppt::CPdfPages::Load(Pdf(160, 90, {kBlue, kOrange}));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->Count(), 2);
    struct SCase {
        const char* name;
        int width, height;
        int inside[2]; // a pixel of the page
        int outside[2]; // a pixel of the black around it, {-1} for none
    };
    // The page is 160 x 90. In 160 x 160 it keeps its size and leaves (160 - 90) / 2 = 35 rows
    // above, so row 35 is its first. In 400 x 90 the side bands are (400 - 160) / 2 = 120 wide. In
    // 320 x 180 it doubles and leaves no band.
    const SCase cases[] = {
        {"the page's shape", 320, 180, {0, 0}, {-1, -1}},
        {"taller: bands above and below", 160, 160, {0, 35}, {80, 10}},
        {"wider: bands left and right", 400, 90, {120, 45}, {10, 45}},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The filler is neither black nor orange, so a pixel that Draw leaves alone fails the
        // checks, in the bands as well.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(row.width * row.height), 0x12345678);
        // Pages count from 0, so 1 is the orange one. The last argument is the stride in bytes.
        ASSERT_TRUE(pages->Draw(1, pixels.data(), row.width, row.height, row.width * 4));
        const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * row.width + x)] & 0xFFFFFF; };
        EXPECT_TRUE(Near(at(row.inside[0], row.inside[1]), kOrange));
        // The point mirrored through the centre: (0, 35) in 160 x 160 becomes (159, 124), the
        // page's last row. A page off centre by a row would miss one of the two.
        EXPECT_TRUE(Near(at(row.width - 1 - row.inside[0], row.height - 1 - row.inside[1]), kOrange));
        if (row.outside[0] >= 0) {
            EXPECT_EQ(at(row.outside[0], row.outside[1]), 0u);
            EXPECT_EQ(at(row.width - 1 - row.outside[0], row.height - 1 - row.outside[1]), 0u);
        }
    }
    std::vector<std::uint32_t> pixels(16, 7);
    EXPECT_FALSE(pages->Draw(2, pixels.data(), 4, 4, 16)) << "no third page";
    // A refused page leaves the caller's buffer as it was.
    EXPECT_EQ(pixels[0], 7u);
    EXPECT_FALSE(ppt::CPdfPages::Load("not a PDF"));
}

TEST(PageCacheTest, KeysAreTheSha1OfTheBytesAndLinksAreNeverFollowed)
{
    ScratchFolder home;
    // Neither "deep" nor "cache" exists yet, so the cache has to create the whole chain.
    ScopedEnvironment cacheHome("XDG_CACHE_HOME", (home.LinuxPath() + "/deep/cache").c_str());
    const ppt::CPageCache cache = ppt::CPageCache::ForUser();
    ASSERT_TRUE(cache.Usable()) << "made with its missing parents";
    struct stat info {};
    ASSERT_EQ(stat((home.LinuxPath() + "/deep/cache/ppt-slide-pages").c_str(), &info), 0);
    // Open to the owner alone; the mask removes the file type bits from the mode.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const std::string file = home.LinuxPath() + "/abc";
    std::ofstream(file) << "abc";
    const int descriptor = open(file.c_str(), O_RDONLY);
    // The well-known SHA-1 of the three bytes "abc", so the file is written without a newline.
    EXPECT_EQ(ppt::CPageCache::KeyOf(descriptor), "a9993e364706816aba3e25717850c26c9cd0d89d");
    close(descriptor);

    // Forty hex digits, the form of a real key, without hashing anything.
    const std::string key(40, 'b');
    std::string pdf;
    EXPECT_FALSE(cache.Read(key, pdf));
    ASSERT_TRUE(cache.Store(key, "%PDF-1.4 pages"));
    ASSERT_TRUE(cache.Read(key, pdf));
    EXPECT_EQ(pdf, "%PDF-1.4 pages");
    EXPECT_FALSE(cache.Store("../../outside", "%PDF")) << "only keys name files";

    const std::string linked(40, 'c');
    // The link leads to a file that exists and can be read, so the refusal below is due to the
    // link and not to a missing target.
    ASSERT_EQ(symlink(file.c_str(), (home.LinuxPath() + "/deep/cache/ppt-slide-pages/" + linked + ".pdf").c_str()), 0);
    EXPECT_FALSE(cache.Read(linked, pdf)) << "a cached file that is a link";
    // Sets the same variable as `cacheHome` above; being destroyed first, it gives way to that one
    // again.
    ScopedEnvironment linkedHome("XDG_CACHE_HOME", (home.LinuxPath() + "/linked").c_str());
    ASSERT_EQ(mkdir((home.LinuxPath() + "/linked").c_str(), 0700), 0);
    // Points at the very folder that was usable above, so only the link can make the difference.
    ASSERT_EQ(symlink((home.LinuxPath() + "/deep/cache/ppt-slide-pages").c_str(),
                      (home.LinuxPath() + "/linked/ppt-slide-pages").c_str()),
              0);
    EXPECT_FALSE(ppt::CPageCache::ForUser().Usable()) << "a cache folder that is a link";
}

} // namespace

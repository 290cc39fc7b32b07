// The serializers over a presentation read from a .pptx package, and what they
// write back through the PowerPoint wrappers surviving a save and a reopening.

#include <libpresentation/CSerializerPresentation.h>
#include <libpresentation/ISerializerAnimationStep.h>
#include <libpresentation/ISerializerSlide.h>
#include <libpresentation/ISerializerTags.h>

#include <genswf/PptPresentation.h>

#include <powerpoint/standin.h>
#include <powerpoint_testing/pptx_fixture.h>

#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace libpresentation;

// A plain copy of one animation step, with the duration in milliseconds, so that expected lists
// can be written as literals.
struct SStep {
    std::uint32_t duration;
    std::wstring name;
};

// Each test writes a package into scratch_, opens it through the application and looks at it
// through a serializer. To check what was stored, a test opens the same path again, which gives
// new objects read from the file.
class SerializerPackageTest : public ::testing::Test {
protected:
    SerializerPackageTest() : application_(ppt::CApplication::Create()) {}

    std::unique_ptr<CSerializerPresentation> Open(const std::filesystem::path& path)
    {
        // Open takes a BSTR, which the caller owns. It is freed right after the call, before the
        // result is checked, so the early return on failure does not leak it.
        BSTR name = SysAllocString(win32::FromLinuxPath(path.string()).c_str());
        CComPtr<PowerPoint::_Presentation> opened;
        // Opened neither read-only nor untitled, so that Save can write back to the same path.
        const HRESULT hr = application_->Presentations().Open(name, PowerPoint::msoFalse, PowerPoint::msoFalse,
                                                              PowerPoint::msoTrue, &opened);
        SysFreeString(name);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns one. Failure is passed on as nullptr.
        EXPECT_EQ(hr, S_OK) << std::string(application_->LastError().begin(), application_->LastError().end());
        if (FAILED(hr))
            return nullptr;
        return std::make_unique<CSerializerPresentation>(genswf::CPptPresentation::Create(opened));
    }

    static std::vector<SStep> Steps(const ISerializerSlide& slide)
    {
        std::vector<SStep> steps;
        for (unsigned int i = 0; i < slide.GetAnimationStepCount(); ++i)
            steps.push_back(SStep{slide.GetAnimationStep(i)->GetDuration(), slide.GetAnimationStep(i)->GetName()});
        return steps;
    }

    // The fatal check on the size protects the indexing below, but it leaves only this helper; the
    // calling test goes on with its next line.
    static void ExpectSteps(const ISerializerSlide& slide, const std::vector<SStep>& expected)
    {
        const std::vector<SStep> steps = Steps(slide);
        ASSERT_EQ(steps.size(), expected.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i);
            EXPECT_EQ(steps[i].duration, expected[i].duration);
            EXPECT_EQ(steps[i].name, expected[i].name);
        }
    }

    win32_testing::ScratchFolder scratch_;
    // Initialised from scratch_, so it must stay declared after it.
    const std::filesystem::path folder_{scratch_.LinuxPath()};
    CComPtr<ppt::CApplication> application_;
};

TEST_F(SerializerPackageTest, TheFixtureGivesTheExpectedAnimationSteps)
{
    // Without its recorded timings, the first slide's steps are estimated.
    fixture::Entries parts = fixture::Parts();
    // An empty tag list in place of the slide's tags removes both the recorded timings and the
    // title tag. The title checked below is therefore the slide's own, "Welcome".
    fixture::Put(parts, "ppt/tags/tag2.xml",
                 "<p:tagLst xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"/>");
    const std::filesystem::path estimated = folder_ / "estimated.pptx";
    fixture::WriteZip(estimated, parts);
    const auto serializer = Open(estimated);
    ASSERT_TRUE(serializer);
    ASSERT_EQ(serializer->GetSlideCount(), 4u);

    // The master's after-effect (1 s) and the layout's with-effect (0.75 s)
    // make the first step; then one step per click: the title (0.5 s) with
    // the caption (1 s after 0.25 s), then the first paragraph (0.75 s after
    // 0.5 s); the second paragraph; the caption growing twice and back
    // (4 s), then by word over 3 words (2.3 s); the random effect last.
    const ISerializerSlide& welcome = serializer->GetSlide(0);
    const std::vector<SStep> steps = Steps(welcome);
    // Has to be fatal, since steps[4] is read below.
    ASSERT_EQ(steps.size(), 5u);
    // Effects that start together count by the latest end: for the title step, max(0.5, 0.25 + 1)
    // = 1.25 s, then 0.5 + 0.75 = 1.25 s for the paragraph, 2500 ms in all. The caption's step is
    // 4 + 2.3 = 6.3 s. The last duration is compared with itself, as it varies; the list of
    // possible values below is its real check.
    ExpectSteps(welcome, {{1000, L"Logo"},
                          {2500, L"Title 1"},
                          {500, L"Content Placeholder 2"},
                          {6300, L"Caption"},
                          {steps[4].duration, L"Picture 4"}});
    const std::vector<std::uint32_t> randomDurations = {500, 1000, 2000, 3000};
    EXPECT_NE(std::find(randomDurations.begin(), randomDurations.end(), steps[4].duration), randomDurations.end());
    EXPECT_EQ(welcome.GetTransitionDuration(), 2000u);
    EXPECT_TRUE(welcome.IsCustomTransitionDurationAvailable());
    EXPECT_EQ(welcome.GetNotes(), L"Speaker notes one\rSecond line");
    EXPECT_EQ(welcome.GetTitle(), L"Welcome");

    // The master's step stretches to the automatic advance of 3 s.
    ExpectSteps(serializer->GetSlide(1), {{3000, L"Logo"}});
    EXPECT_EQ(serializer->GetSlide(1).GetTransitionDuration(), 750u);
    EXPECT_EQ(serializer->GetSlide(1).GetSlideId(), L"257");
    // The hidden slide hides the master's shapes, and so its animation.
    const ISerializerSlide& hidden = serializer->GetSlide(2);
    EXPECT_TRUE(hidden.IsHidden());
    // A slide without any animation still has one step, whose duration is marked as a default.
    ASSERT_EQ(hidden.GetAnimationStepCount(), 1u);
    EXPECT_TRUE(hidden.IsDurationDefaulted());
    EXPECT_EQ(serializer->GetSlide(3).GetSlideId(), L"260");
    std::wstring copiedId;
    // The tag says 7 while the slide's id is 260: an id kept in a tag is returned as stored and
    // does not follow the slide's real one.
    serializer->GetSlide(3).GetTags().GetTag(L"CORVALE_SLIDE_ID", copiedId);
    EXPECT_EQ(copiedId, L"7");

    // With its recorded timings and its title tag, the first slide takes them.
    const std::filesystem::path recorded = folder_ / "recorded.pptx";
    fixture::WriteZip(recorded, fixture::Parts());
    const auto withTags = Open(recorded);
    // The title tag wins over the title on the slide, and its line break comes back as CR LF.
    EXPECT_EQ(withTags->GetSlide(0).GetTitle(), L"Line one\r\nLine two");
    // The recorded timings replace the estimates of the four click steps, 2500 ms each, while the
    // master's step has the same 1000 ms as before.
    ExpectSteps(withTags->GetSlide(0), {{1000, L"Logo"},
                                        {2500, L"Title 1"},
                                        {2500, L"Content Placeholder 2"},
                                        {2500, L"Caption"},
                                        {2500, L"Picture 4"}});
}

TEST_F(SerializerPackageTest, TagsNotesAndTimingsWrittenThroughTheWrappersSurviveSaveAndReopen)
{
    const std::filesystem::path path = folder_ / "talk.pptx";
    fixture::WriteZip(path, fixture::Parts());
    // Taken before anything is opened, to be compared part by part with the saved package.
    const auto before = fixture::ReadZip(path);
    // CR LF, a lone LF and a long run of trailing spaces are what XML handling easily normalises
    // or trims. More than 70000 characters also go beyond what a 16-bit length can count.
    const std::wstring info = L"<presentation>\r\n  <slides/>\n</presentation>" + std::wstring(70000, L' ');
    {
        const auto serializer = Open(path);
        ASSERT_TRUE(serializer);
        serializer->GetTags().SetTag(L"CORVALE_PRESENTATION_INFO", info);
        ISerializerSlide& welcome = serializer->GetSlide(0);
        // One field per step, in seconds: 1, 0.5, 2, 3 and 4 come back below as 1000, 500, 2000,
        // 3000 and 4000 ms.
        welcome.GetTags().SetTag(L"TIMING", L"|1|0.5|2|3|4");
        welcome.SetTransitionDuration(1250);
        welcome.SetAdvanceTime(9000);
        welcome.SetNotes(L"Notes from the editor");
        ISerializerSlide& agenda = serializer->GetSlide(1);
        agenda.SetAdvanceTime(4500);
        // This slide has no notes page yet, so one must be added and linked. That is why the list
        // of parts allowed to change includes slide3.xml.rels and [Content_Types].xml.
        serializer->GetSlide(2).SetNotes(L"Notes of a slide that had none");
        serializer->Save();
    }
    const auto after = fixture::ReadZip(path);
    for (const auto& entry : before) {
        // Parts that the edits may change. "slides/slide" does not match "slides/_rels/slide", so
        // of the slides' relationship parts only the third slide's is let through.
        const bool written =
            entry.first.find("tags/") != std::string::npos || entry.first.find("slides/slide") != std::string::npos ||
            entry.first == "ppt/slides/_rels/slide3.xml.rels" || entry.first.find("notesSlide1") != std::string::npos ||
            entry.first == "[Content_Types].xml";
        if (!written) {
            // The other parts must come back byte for byte. at() throws if a part has vanished, so
            // a lost part fails the test as well. Parts added by the save are not looked at.
            EXPECT_EQ(after.at(entry.first), entry.second) << entry.first;
        }
    }

    const auto reopened = Open(path);
    ASSERT_TRUE(reopened);
    std::wstring value;
    reopened->GetTags().GetTag(L"CORVALE_PRESENTATION_INFO", value);
    EXPECT_EQ(value, info);
    const ISerializerSlide& welcome = reopened->GetSlide(0);
    EXPECT_EQ(welcome.GetNotes(), L"Notes from the editor");
    EXPECT_EQ(welcome.GetTransitionDuration(), 1250u);
    // The steps add up to 10500 ms, more than the advance time of 9000 set above, and none of them
    // is stretched.
    ExpectSteps(welcome, {{1000, L"Logo"},
                          {500, L"Title 1"},
                          {2000, L"Content Placeholder 2"},
                          {3000, L"Caption"},
                          {4000, L"Picture 4"}});
    // The new automatic advance stretches the master's step.
    const ISerializerSlide& agenda = reopened->GetSlide(1);
    ExpectSteps(agenda, {{4500, L"Logo"}});
    EXPECT_EQ(reopened->GetSlide(2).GetNotes(), L"Notes of a slide that had none");
    // Nothing was written to this slide, so its notes must not pick up text set on the others.
    EXPECT_EQ(reopened->GetSlide(3).GetNotes(), L"Agenda notes");
}

TEST_F(SerializerPackageTest, NotesTypedInATextBoxAreSavedTwiceWithoutReopening)
{
    // As another program writes them: the notes in a plain text box, no body placeholder.
    fixture::Entries parts = fixture::Parts();
    // The shape is marked as a text box and its nvPr is empty, so a search for a body placeholder
    // finds nothing on this notes page.
    fixture::Put(parts, "ppt/notesSlides/notesSlide2.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                 "<p:notes xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                 " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"><p:cSld><p:spTree>"
                 "<p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>"
                 "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"TextBox 1\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr>"
                 "<p:spPr/><p:txBody><a:bodyPr/><a:p><a:r><a:t>Typed notes</a:t></a:r></a:p></p:txBody></p:sp>"
                 "</p:spTree></p:cSld></p:notes>");
    const std::filesystem::path path = folder_ / "talk.pptx";
    fixture::WriteZip(path, parts);
    {
        const auto serializer = Open(path);
        ASSERT_TRUE(serializer);
        ISerializerSlide& slide = serializer->GetSlide(1);
        slide.SetNotes(L"First take");
        serializer->Save();
        // The second text goes to the same open slide, on top of whatever the first write and save
        // left in memory. The file must end up with the later text, not with the first one or
        // both.
        slide.SetNotes(L"Second take");
        serializer->Save();
    }
    // Reads the file anew, so the result cannot come from the objects used for writing.
    const auto reopened = Open(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetSlide(1).GetNotes(), L"Second take");
}

} // namespace

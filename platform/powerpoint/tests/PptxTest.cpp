/*
 * Exercises a PowerPoint object model on real package files: zip entries built by the fixture
 * helpers are written to disk, opened through the application object, compared with expected
 * values, and in many tests changed, saved and opened again. PptxTest owns the scratch folder and
 * the application of one test and supplies the path from entries to an open presentation. Saved
 * results are judged in two ways, by reading the zip entries back with ReadZip and by opening the
 * file again with Opened. ExpectEffects and ExpectValidPackage hold the comparisons that several
 * tests share. The last tests pass files through LibreOffice and are skipped where it is not
 * installed.
 */
#include <powerpoint/standin.h>

#include <powerpoint_testing/pptx_fixture.h>

#include <win32/path.h>
#include <win32_testing/scratch_folder.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace PowerPoint;

// The values of every `name="..."` in a text.
std::vector<std::string> Values(const std::string& text, const std::string& name)
{
    // The leading space in the key makes the match start at an attribute name, and the closing
    // equals sign and quote make it end there, so a search for Target passes over TargetMode.
    std::vector<std::string> values;
    const std::string key = " " + name + "=\"";
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
        // Moves from the key to the first character of its value. The next search starts here too,
        // so the loop goes forward instead of finding the same key again.
        at += key.size();
        values.push_back(text.substr(at, text.find('"', at) - at));
    }
    return values;
}

// State of one test: a private folder for its files and an application of its own. GoogleTest
// builds a new object per test, so presentations opened by one test are not in the collection seen
// by another.
class PptxTest : public ::testing::Test {
protected:
    void SetUp() override { application_ = ppt::CApplication::Create(); }

    // Writes the entries as a zip in the scratch folder and returns its Linux path. Calls with the
    // same name go to the same path, so a test that needs two packages side by side has to pass a
    // second name.
    std::filesystem::path Write(const fixture::Entries& entries, const std::string& name = "talk.pptx")
    {
        const std::filesystem::path path = folder_ / name;
        fixture::WriteZip(path, entries);
        return path;
    }

    // Open takes a Windows path, while the tests and the zip helpers work with Linux paths. This
    // is the one place where a path crosses over.
    static std::wstring WindowsPath(const std::filesystem::path& path) { return win32::FromLinuxPath(path.string()); }

    // Opens through the COM-style call and hands back its HRESULT unchecked, so that tests of
    // refused files can examine the failure. Tests that expect success mostly go through Opened.
    HRESULT Open(const std::filesystem::path& path, CComPtr<_Presentation>& opened)
    {
        // The caller owns a BSTR passed as an input argument, so it is freed here after the call
        // whether or not the file opened.
        BSTR name = SysAllocString(WindowsPath(path).c_str());
        const HRESULT hr = application_->Presentations().Open(name, msoFalse, msoFalse, msoTrue, &opened);
        SysFreeString(name);
        return hr;
    }

    /// The presentation read from `path`; fails the test when it cannot be opened.
    ppt::CPresentation& Opened(const std::filesystem::path& path)
    {
        // This reference is released on return. What Opened returns therefore stays valid only
        // while the application's collection holds the presentation.
        CComPtr<_Presentation> opened;
        const HRESULT hr = Open(path, opened);
        // A non-fatal check, because the ASSERT macros return without a value and cannot be used
        // in a function that returns a reference.
        EXPECT_EQ(hr, S_OK) << testing::PrintToString(application_->Presentations().size());
        if (FAILED(hr))
            ADD_FAILURE() << std::string(LastError().begin(), LastError().end());
        // Takes the last entry of the collection as the one just opened. This matters in tests
        // that open the same path twice, where the earlier presentation may still be listed before
        // it.
        return application_->Presentations().at(application_->Presentations().size() - 1);
    }

    // The application's message, which explains a failed open. A failed save is explained by the
    // presentation's own LastError instead.
    std::wstring LastError() const { return application_->LastError(); }

    // Declared before folder_, which is initialised from it. Members are destroyed in reverse
    // order, so the application reference goes first and the scratch folder last.
    win32_testing::ScratchFolder scratch_;
    const std::filesystem::path folder_{scratch_.LinuxPath()};
    CComPtr<ppt::CApplication> application_;
};

// Expected values of one animation effect, in the order the tables below list them. The shape name
// is checked twice, against the shape the effect points to and against the effect's display name.
struct SEffectRow {
    int trigger;
    float duration;
    float delay;
    LONG repeat;
    MsoTriState autoReverse;
    MsoAnimTextUnitEffect unit;
    LONG paragraph;
    MsoAnimEffect type;
    const wchar_t* shape;
};

// Compares a sequence with its rows position by position, so the order of effects is part of what
// is tested. A fatal failure in here ends only this function; the calling test carries on with its
// next line.
void ExpectEffects(ppt::CSequence& sequence, const std::vector<SEffectRow>& rows)
{
    // Has to be fatal: the loop indexes the sequence by row number and would run past its end if
    // it held fewer effects than there are rows.
    ASSERT_EQ(sequence.items.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Adds the index to failure messages, since the checks below look the same for each row.
        SCOPED_TRACE(testing::Message() << "effect " << i);
        ppt::CEffect& effect = *sequence.items[i];
        const SEffectRow& row = rows[i];
        EXPECT_EQ(effect.Timing().triggerType, row.trigger);
        EXPECT_FLOAT_EQ(effect.Timing().duration, row.duration);
        EXPECT_FLOAT_EQ(effect.Timing().triggerDelayTime, row.delay);
        EXPECT_EQ(effect.Timing().repeatCount, row.repeat);
        EXPECT_EQ(effect.Timing().autoReverse, row.autoReverse);
        EXPECT_EQ(effect.Information().textUnitEffect, row.unit);
        EXPECT_EQ(effect.paragraph, row.paragraph);
        EXPECT_EQ(effect.effectType, row.type);
        // Stops before the shape is dereferenced if the effect is not bound to one.
        ASSERT_TRUE(effect.shape);
        EXPECT_EQ(effect.shape->name, row.shape);
        EXPECT_EQ(effect.displayName, row.shape);
    }
}

TEST_F(PptxTest, FixtureOpensWithItsSlidesNotesTransitionsShapesAndTexts)
{
    ppt::CPresentation& presentation = Opened(Write(fixture::Parts()));
    ASSERT_EQ(presentation.Slides().size(), 4u);
    // The gap between 258 and 260 shows that ids come from the file. Ids counted up from the first
    // slide would give 259 for the fourth.
    const LONG ids[] = {256, 257, 258, 260};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(presentation.Slide(i).SlideID(), ids[i]);
    // Sizes are in points, 72 to the inch: 960 by 540 is 13.33 by 7.5 inches.
    EXPECT_FLOAT_EQ(presentation.PageSetup().slideWidth, 960);
    EXPECT_FLOAT_EQ(presentation.PageSetup().slideHeight, 540);
    EXPECT_EQ(presentation.Tags().Get(L"CORVALE_PRESENTATION_INFO"), L"<presentation/>");
    // Asked for in lower case here and in upper case after the save test below, with the same
    // value expected, so tag lookup has to ignore case.
    EXPECT_EQ(presentation.Tags().Get(L"corvale_resource_folder_static"), L"Z:\\talks\\intro");

    ppt::CSlide& welcome = presentation.Slide(0);
    ppt::CShapes& shapes = welcome.Shapes();
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes.at(0).name, L"Title 1");
    EXPECT_EQ(shapes.at(0).type, msoPlaceholder);
    EXPECT_EQ(shapes.at(0).placeholderFormat->type, ppPlaceholderTitle);
    EXPECT_EQ(shapes.at(1).placeholderFormat->type, ppPlaceholderObject);
    // Paragraphs are joined by a carriage return, with none after the last one.
    EXPECT_EQ(shapes.at(1).Text(), L"First point\rSecond point\rThird point");
    EXPECT_EQ(shapes.at(2).type, msoTextBox);
    EXPECT_EQ(shapes.at(3).type, msoPicture);
    // A picture has no text frame at all, so code that walks shapes has to test for one before it
    // reads text.
    EXPECT_FALSE(shapes.at(3).textFrame);
    MsoTriState hasTitle = msoFalse;
    ASSERT_EQ(shapes.get_HasTitle(&hasTitle), S_OK);
    EXPECT_EQ(hasTitle, msoTrue);

    // Words and characters are counted over the text as read.
    CComPtr<TextRange> whole;
    ASSERT_EQ(shapes.at(1).textFrame->get_TextRange(&whole), S_OK);
    CComPtr<TextRange> paragraphs;
    // Passing -1 for start and length selects the whole range, here three paragraphs.
    ASSERT_EQ(whole->Paragraphs(-1, -1, &paragraphs), S_OK);
    CComPtr<TextRange> second;
    // Start counts from 1, so this is the one paragraph "Second point", whose two words are
    // counted below.
    ASSERT_EQ(whole->Paragraphs(2, 1, &second), S_OK);
    CComPtr<TextRange> words;
    ASSERT_EQ(second->Words(-1, -1, &words), S_OK);
    LONG count = 0;
    paragraphs->get_Count(&count);
    EXPECT_EQ(count, 3);
    words->get_Count(&count);
    EXPECT_EQ(count, 2);

    EXPECT_EQ(welcome.NotesPage().Shapes().size(), 2u);
    // Index 1 is the notes body on this page; the type check that follows confirms it. Later tests
    // rely on this position when they change notes.
    EXPECT_EQ(welcome.NotesPage().Shapes().at(1).Text(), L"Speaker notes one\rSecond line");
    EXPECT_EQ(welcome.NotesPage().Shapes().at(1).placeholderFormat->type, ppPlaceholderBody);
    EXPECT_EQ(welcome.Tags().Get(L"TIMING"), L"|1|2.5");
    // An XML parser turns raw line breaks inside an attribute value into spaces, so this pair
    // survives only if the file holds it in escaped form.
    EXPECT_EQ(welcome.Tags().Get(L"GENSWF_SLIDE_TITLE"), L"Line one\r\nLine two");

    // The 2010 form of the transition is the one read.
    ppt::CSlideShowTransition& fade = welcome.Transition();
    EXPECT_NE(fade.entryEffect, ppEffectNone);
    EXPECT_EQ(fade.speed, ppTransitionSpeedSlow);
    EXPECT_FLOAT_EQ(fade.duration, 2);
    EXPECT_EQ(fade.advanceOnTime, msoFalse);
    EXPECT_EQ(fade.hidden, msoFalse);

    ppt::CSlide& agenda = presentation.Slide(1);
    EXPECT_EQ(agenda.Transition().entryEffect, ppEffectCut);
    EXPECT_EQ(agenda.Transition().speed, ppTransitionSpeedMedium);
    EXPECT_FLOAT_EQ(agenda.Transition().duration, 0.75f);
    EXPECT_EQ(agenda.Transition().advanceOnTime, msoTrue);
    EXPECT_FLOAT_EQ(agenda.Transition().advanceTime, 3);
    EXPECT_EQ(agenda.NotesPage().Shapes().at(1).Text(), L"Agenda notes");
    EXPECT_EQ(agenda.Layout().name, L"Title and Content");

    ppt::CSlide& hidden = presentation.Slide(2);
    EXPECT_EQ(hidden.Transition().hidden, msoTrue);
    // No transition effect and the hidden flag are separate facts: a slide can be hidden without
    // having an entry effect.
    EXPECT_EQ(hidden.Transition().entryEffect, ppEffectNone);
    EXPECT_EQ(hidden.displayMasterShapes, msoFalse);
    EXPECT_EQ(hidden.Layout().name, L"Blank");
    EXPECT_EQ(hidden.Layout().displayMasterShapes, msoFalse);
    EXPECT_EQ(hidden.Shapes().at(0).visible, msoFalse);
    EXPECT_EQ(hidden.Tags().size(), 0u);
    // A slide without a notes page gets the empty body of the notes master.
    ASSERT_EQ(hidden.NotesPage().Shapes().size(), 1u);
    EXPECT_EQ(hidden.NotesPage().Shapes().at(0).Text(), L"");

    // The copied slide: a new id, the same tags, notes and transition.
    ppt::CSlide& copy = presentation.Slide(3);
    EXPECT_NE(copy.SlideID(), agenda.SlideID());
    EXPECT_EQ(copy.Tags().Items(), agenda.Tags().Items());
    EXPECT_EQ(copy.Tags().Get(L"CORVALE_SLIDE_ID"), L"7");
    EXPECT_EQ(copy.NotesPage().Shapes().at(1).Text(), L"Agenda notes");
    EXPECT_FLOAT_EQ(copy.Transition().advanceTime, 3);
    // Compares addresses, not contents: slides with the same layout must share one layout object.
    EXPECT_EQ(&copy.Layout(), &agenda.Layout());
}

// Runs the same checks twice on one path. The first pass ends by setting a tag and saving, and the
// second finds that tag in the reopened file, which shows that it reads what the save wrote.
TEST_F(PptxTest, AnAppendedSlideOpensAfterTheOthersWithItsTitleNotesStepAndTransitionAndSurvivesSave)
{
    fixture::Entries parts = fixture::Parts();
    fixture::AppendSlide(parts, "Questions", {"Invite questions", "Thank the audience"});
    const std::filesystem::path path = Write(parts);
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "after a save" : "as written");
        ppt::CPresentation& presentation = Opened(path);
        ASSERT_EQ(presentation.Slides().size(), 5u);
        // The slide before the appended one keeps its place and id, so the new slide was added at
        // the end and did not replace another.
        EXPECT_EQ(presentation.Slide(3).SlideID(), 260);
        ppt::CSlide& questions = presentation.Slide(4);
        EXPECT_EQ(questions.SlideID(), 305);
        EXPECT_EQ(questions.Shapes().at(0).Text(), L"Questions");
        EXPECT_EQ(questions.Layout().name, L"Title and Content");
        EXPECT_EQ(questions.NotesPage().Shapes().at(1).Text(), L"Invite questions\rThank the audience");
        ExpectEffects(questions.TimeLine().MainSequence(),
                      {{1, 0.5f, 0, 1, msoFalse, msoAnimTextUnitEffectByParagraph, 0, static_cast<MsoAnimEffect>(10),
                        L"Content Placeholder 2"}});
        EXPECT_NE(questions.Transition().entryEffect, ppEffectNone);
        EXPECT_EQ(questions.Transition().speed, ppTransitionSpeedMedium);
        if (!saved) {
            // Set only after the checks of the first pass, so those see the package exactly as the
            // fixture wrote it.
            questions.Tags().Set(L"TIMING", L"|1");
            ASSERT_EQ(presentation.Save(), S_OK);
        } else {
            EXPECT_EQ(questions.Tags().Get(L"TIMING"), L"|1");
        }
    }
}

// Covers four places where effects live: a slide's main sequence, its interactive sequences, its
// layout and its master. The seven rows of the first slide name neither Banner nor Logo, so
// effects of the layout and master must not be mixed into the slide's own list.
TEST_F(PptxTest, EffectsOfSlidesLayoutsAndMastersAreRead)
{
    ppt::CPresentation& presentation = Opened(Write(fixture::Parts()));
    ppt::CSlide& welcome = presentation.Slide(0);
    // Shortens the tables: this is the text unit value expected of effects that are not split by
    // word.
    const auto none = msoAnimTextUnitEffectByParagraph;
    ExpectEffects(
        welcome.TimeLine().MainSequence(),
        {
            {1, 0.5f, 0, 1, msoFalse, none, 0, static_cast<MsoAnimEffect>(10), L"Title 1"},
            {2, 1, 0.25f, 1, msoFalse, none, 0, msoAnimEffectFly, L"Caption"},
            {3, 0.75f, 0.5f, 1, msoFalse, none, 1, static_cast<MsoAnimEffect>(10), L"Content Placeholder 2"},
            {1, 0.5f, 0, 1, msoFalse, none, 2, static_cast<MsoAnimEffect>(10), L"Content Placeholder 2"},
            {1, 1, 0, 2, msoTrue, none, 0, msoAnimEffectCustom, L"Caption"},
            {3, 1, 0, 1, msoFalse, msoAnimTextUnitEffectByWord, 0, static_cast<MsoAnimEffect>(10), L"Caption"},
            {1, 0.5f, 0, 1, msoFalse, none, 0, msoAnimEffectRandomEffects, L"Picture 4"},
        });
    // The effect on Title 1 in the interactive sequence is kept apart from the main sequence,
    // which has a different effect on the same shape.
    ASSERT_EQ(welcome.TimeLine().InteractiveSequences().items.size(), 1u);
    ExpectEffects(*welcome.TimeLine().InteractiveSequences().items[0],
                  {{4, 0.3f, 0, 1, msoFalse, none, 0, msoAnimEffectCustom, L"Title 1"}});

    // The layout's and the master's own animations, on their own shapes.
    ExpectEffects(welcome.Layout().TimeLine().MainSequence(),
                  {{2, 0.5f, 0.25f, 1, msoFalse, none, 0, static_cast<MsoAnimEffect>(10), L"Banner"}});
    EXPECT_EQ(presentation.SlideMaster().Shapes().at(2).name, L"Logo");
    ExpectEffects(presentation.SlideMaster().TimeLine().MainSequence(),
                  {{3, 1, 0, 1, msoFalse, none, 0, static_cast<MsoAnimEffect>(10), L"Logo"}});
    // Reaches the master a second way, from slide to design to master, as a client of the
    // interfaces would.
    CComPtr<PowerPoint2003::Design> design;
    ASSERT_EQ(welcome.get_Design(&design), S_OK);
    CComPtr<PowerPoint2003::_Master> master;
    ASSERT_EQ(design->get_SlideMaster(&master), S_OK);
    // The cast makes both sides pointers to the same interface, so equality means the design hands
    // out the very master object that the presentation holds, not a copy.
    EXPECT_EQ(static_cast<PowerPoint2003::_Master*>(&presentation.SlideMaster()), master.p);
    EXPECT_TRUE(presentation.Slide(1).TimeLine().MainSequence().items.empty());
}

// The delay is the largest signed 64-bit number. Adding the behaviour's own duration of 1 would
// overflow, and a wrapped sum would be negative, so the total has to stop at the limit.
TEST_F(PptxTest, BehaviourTimesAtTheLimitOfTheirNumbersGiveTheLongestDuration)
{
    fixture::Entries parts = fixture::Parts();
    fixture::Replace(parts, "ppt/slides/slide1.xml", "dur=\"1\" fill=\"hold\"><p:stCondLst><p:cond delay=\"0\"/>",
                     "dur=\"1\" fill=\"hold\"><p:stCondLst><p:cond delay=\"9223372036854775807\"/>");
    ppt::CPresentation& presentation = Opened(Write(parts));
    ASSERT_FALSE(presentation.Slide(0).TimeLine().MainSequence().items.empty());
    // Times in the file are milliseconds and Timing gives seconds: 9223372036854775807 / 1000 is
    // about 9.22e15, just above the bound of 9e15.
    EXPECT_GT(presentation.Slide(0).TimeLine().MainSequence().items[0]->Timing().duration, 9e15f);
}

// Entries of the package by name, and whether each is well referenced: every
// part has a content type, every internal relationship target exists.
void ExpectValidPackage(const std::map<std::string, std::string>& entries)
{
    // Fatal, because at() on the next line throws when the entry is absent.
    ASSERT_TRUE(entries.count("[Content_Types].xml"));
    const std::string& types = entries.at("[Content_Types].xml");
    std::set<std::string> overrides;
    // Part names in the content types start with a slash and zip entry names do not, so
    // "/ppt/presentation.xml" is stored as "ppt/presentation.xml" to be comparable.
    for (const std::string& part : Values(types, "PartName"))
        overrides.insert(part.substr(1));
    std::set<std::string> defaults;
    for (const std::string& extension : Values(types, "Extension"))
        defaults.insert(extension);
    for (const auto& entry : entries) {
        const std::string& name = entry.first;
        if (name == "[Content_Types].xml")
            continue;
        // The text after the last dot, so "_rels/.rels" gives "rels". For a name without a dot,
        // rfind returns npos, adding 1 wraps to 0, and the whole name is used.
        const std::string suffix = name.substr(name.rfind('.') + 1);
        // An override for the exact part or a default for its extension is enough.
        EXPECT_TRUE(overrides.count(name) || defaults.count(suffix)) << name << " has no content type";
        if (suffix != "rels")
            continue;
        // Relationship targets are relative to the folder that holds the _rels folder:
        // "ppt/slides/_rels/slide1.xml.rels" gives "ppt/slides/". For the package's own
        // "_rels/.rels" the position is 0 and the folder is empty, which is the root.
        const std::size_t rels = name.find("_rels/");
        const std::string folder = name.substr(0, rels);
        // An external target is not an entry of the package and could not be found by the lookup
        // below, so packages checked here must not have one.
        EXPECT_EQ(entry.second.find("External"), std::string::npos);
        for (const std::string& target : Values(entry.second, "Target")) {
            // Normalising removes the parent steps without touching the disk: "ppt/slides/" with
            // "../tags/tag1.xml" becomes "ppt/tags/tag1.xml", which is how the entry is named.
            std::filesystem::path resolved = (std::filesystem::path(folder) / target).lexically_normal();
            EXPECT_TRUE(entries.count(resolved.generic_string())) << name << " names a missing " << resolved;
        }
    }
}

// Changes tags, notes and transitions, then checks the save from three sides: the file was
// replaced, only the expected parts differ, and the new values come back on reopening.
TEST_F(PptxTest, TagsNotesAndTimingsSurviveSaveAndReopenWithOtherPartsUnchanged)
{
    const std::filesystem::path path = Write(fixture::Parts());
    const auto before = fixture::ReadZip(path);
    // Keeps the inode number of the file as first written, to compare with the one found after the
    // save.
    struct stat original {};
    ASSERT_EQ(stat(path.c_str(), &original), 0);

    // A long value that ends in the characters XML treats specially: both kinds of line break, a
    // tab, quotes, angle brackets and an ampersand. It must come back unchanged.
    std::wstring info(100000, L'x');
    info += L"\r\nsecond line\nthird\tline \"quoted\" <&>";
    {
        CComPtr<_Presentation> opened;
        ASSERT_EQ(Open(path, opened), S_OK);
        CComPtr<Tags> tags;
        ASSERT_EQ(opened->get_Tags(&tags), S_OK);
        BSTR name = SysAllocString(L"CORVALE_PRESENTATION_INFO");
        // The length is passed explicitly, so the copy does not depend on finding a terminator.
        BSTR value = SysAllocStringLen(info.data(), static_cast<UINT>(info.size()));
        ASSERT_EQ(tags->Add(name, value), S_OK);
        SysFreeString(name);
        SysFreeString(value);

        // The only presentation this test has opened so far, hence index 0.
        ppt::CPresentation& presentation = application_->Presentations().at(0);
        ppt::CSlide& welcome = presentation.Slide(0);
        welcome.Tags().Set(L"TIMING", L"|2|0.5");
        welcome.Tags().Set(L"CORVALE_CUSTOM_TIMING_USED", L"1");
        ASSERT_EQ(welcome.Transition().put_Duration(1.25f), S_OK);
        CComPtr<TextRange> notes;
        ASSERT_EQ(welcome.NotesPage().Shapes().at(1).textFrame->get_TextRange(&notes), S_OK);
        // A carriage return starts a new paragraph, while a vertical tab is a line break inside
        // one. The two must stay distinct through the file.
        BSTR text = SysAllocString(L"New notes\rwith two paragraphs\vand a line break");
        ASSERT_EQ(notes->put_Text(text), S_OK);
        SysFreeString(text);

        ppt::CSlide& agenda = presentation.Slide(1);
        // Set in seconds, stored in milliseconds: the saved slide is expected to hold
        // advTm="4500".
        ASSERT_EQ(agenda.Transition().put_AdvanceTime(4.5f), S_OK);
        ASSERT_EQ(agenda.Transition().put_Duration(0.6f), S_OK);
        // The copied slide started with the same value 7 for this tag. It must still have 7 after
        // the save, so the two slides may not share one tag collection.
        agenda.Tags().Set(L"CORVALE_SLIDE_ID", L"8");
        presentation.Slide(3).Tags().Set(L"GENSWF_ADVANCE_TIME", L"1.5");
        // Without automatic advance the time is not stored: its slide stays as it was.
        ASSERT_NE(presentation.Slide(2).Transition().advanceOnTime, msoTrue);
        presentation.Slide(2).Transition().advanceTime = 7;
        ASSERT_EQ(opened->Save(), S_OK) << std::string(presentation.LastError().begin(),
                                                       presentation.LastError().end());
    }

    struct stat saved {};
    ASSERT_EQ(stat(path.c_str(), &saved), 0);
    // A different inode means the path now names another file, so the save wrote a new file and
    // put it in place of the old one.
    EXPECT_NE(saved.st_ino, original.st_ino) << "saved in place, not through a new file";

    const auto after = fixture::ReadZip(path);
    ExpectValidPackage(after);
    // The parts the edits above may touch. Tags were set on the presentation and three slides,
    // which accounts for four tag parts. Slide 3 is absent because its advance time is not stored,
    // and a tag change alone does not rewrite the slide that owns it.
    const std::set<std::string> changed = {
        "ppt/tags/tag1.xml",
        "ppt/tags/tag2.xml",
        "ppt/tags/tag3.xml",
        "ppt/tags/tag4.xml",
        "ppt/slides/slide1.xml",
        "ppt/slides/slide2.xml",
        "ppt/notesSlides/notesSlide1.xml",
    };
    for (const auto& entry : before) {
        SCOPED_TRACE(entry.first);
        ASSERT_TRUE(after.count(entry.first));
        if (!changed.count(entry.first))
            EXPECT_EQ(after.at(entry.first), entry.second);
        else
            EXPECT_NE(after.at(entry.first), entry.second);
    }
    // Together with the loop, which found the old entries again, equal counts mean that the save
    // added nothing.
    EXPECT_EQ(after.size(), before.size());
    // A changed part keeps its attributes in the order they were read.
    EXPECT_NE(after.at("ppt/slides/slide2.xml").find("<p:transition spd=\"med\" advTm=\"4500\""), std::string::npos);

    ppt::CPresentation& reopened = Opened(path);
    EXPECT_EQ(reopened.Tags().Get(L"CORVALE_PRESENTATION_INFO"), info);
    EXPECT_EQ(reopened.Tags().Get(L"CORVALE_RESOURCE_FOLDER_STATIC"), L"Z:\\talks\\intro");
    ppt::CSlide& welcome = reopened.Slide(0);
    EXPECT_EQ(welcome.Tags().Get(L"TIMING"), L"|2|0.5");
    EXPECT_EQ(welcome.Tags().Get(L"CORVALE_CUSTOM_TIMING_USED"), L"1");
    EXPECT_EQ(welcome.Tags().Get(L"GENSWF_SLIDE_TITLE"), L"Line one\r\nLine two");
    EXPECT_FLOAT_EQ(welcome.Transition().duration, 1.25f);
    // Still slow although the duration was changed: speed and duration are separate values, and
    // setting one must not recompute the other.
    EXPECT_EQ(welcome.Transition().speed, ppTransitionSpeedSlow);
    EXPECT_EQ(welcome.NotesPage().Shapes().at(1).Text(), L"New notes\rwith two paragraphs\vand a line break");
    // The slide part was rewritten for its new duration, and its animations have to come through
    // that intact.
    EXPECT_EQ(welcome.TimeLine().MainSequence().items.size(), 7u);

    ppt::CSlide& agenda = reopened.Slide(1);
    EXPECT_EQ(agenda.Transition().advanceOnTime, msoTrue);
    EXPECT_FLOAT_EQ(agenda.Transition().advanceTime, 4.5f);
    EXPECT_FLOAT_EQ(agenda.Transition().duration, 0.6f);
    EXPECT_EQ(agenda.Transition().speed, ppTransitionSpeedMedium);
    EXPECT_EQ(agenda.Transition().entryEffect, ppEffectCut);
    EXPECT_EQ(agenda.Tags().Get(L"CORVALE_SLIDE_ID"), L"8");
    EXPECT_EQ(reopened.Slide(3).Tags().Get(L"CORVALE_SLIDE_ID"), L"7");
    EXPECT_EQ(reopened.Slide(3).Tags().Get(L"GENSWF_ADVANCE_TIME"), L"1.5");
}

// Saves content that has no part to go into yet: tags and notes on a slide that had neither, and a
// body placeholder on a notes page that lost its own.
TEST_F(PptxTest, NewTagPartsNotesPagesAndPlaceholdersAreSavedAsValidParts)
{
    fixture::Entries parts = fixture::Parts();
    // The second notes page lost its body placeholder.
    for (auto& entry : parts) {
        if (entry.first != "ppt/notesSlides/notesSlide2.xml")
            continue;
        // Cuts from the start of the shape with id 3 to the end of the last shape; 7 is the length
        // of the closing tag, so that goes too.
        const std::size_t body = entry.second.find("<p:sp><p:nvSpPr><p:cNvPr id=\"3\"");
        const std::size_t end = entry.second.rfind("</p:sp>") + 7;
        entry.second.erase(body, end - body);
    }
    const std::filesystem::path path = Write(parts);
    {
        ppt::CPresentation& presentation = Opened(path);
        ppt::CSlide& hidden = presentation.Slide(2);
        hidden.Tags().Set(L"CORVALE_SLIDE_ID", L"3");
        // Until now this is the empty body supplied for a slide without a notes page. Giving it
        // text is what makes the page worth saving.
        hidden.NotesPage().Shapes().at(0).SetText(L"Notes of a hidden slide");
        // The slide has no entry effect, so the automatic advance must be stored without inventing
        // one; the check for ppEffectNone after reopening covers that.
        hidden.Transition().advanceOnTime = msoTrue;
        hidden.Transition().advanceTime = 2;
        hidden.Transition().hidden = msoFalse;

        ppt::CShapes& agendaNotes = presentation.Slide(1).NotesPage().Shapes();
        // Confirms that the cut above left only the other shape, so the added placeholder lands at
        // index 1.
        ASSERT_EQ(agendaNotes.size(), 1u);
        CComPtr<Shape> added;
        ASSERT_EQ(agendaNotes.AddPlaceholder(ppPlaceholderBody, -1, -1, -1, -1, &added), S_OK);
        agendaNotes.at(1).SetText(L"Restored");
        ASSERT_EQ(presentation.Save(), S_OK)
            << std::string(presentation.LastError().begin(), presentation.LastError().end());
    }
    const auto after = fixture::ReadZip(path);
    ExpectValidPackage(after);
    // The fixture already uses tag1 to tag4, so the new tags must get a free name instead of
    // overwriting one of those.
    EXPECT_TRUE(after.count("ppt/tags/tag5.xml"));
    EXPECT_TRUE(after.count("ppt/notesSlides/notesSlide4.xml"));

    ppt::CPresentation& reopened = Opened(path);
    ppt::CSlide& hidden = reopened.Slide(2);
    EXPECT_EQ(hidden.Tags().Get(L"CORVALE_SLIDE_ID"), L"3");
    ASSERT_EQ(hidden.NotesPage().Shapes().size(), 1u);
    EXPECT_EQ(hidden.NotesPage().Shapes().at(0).Text(), L"Notes of a hidden slide");
    EXPECT_EQ(hidden.NotesPage().Shapes().at(0).placeholderFormat->type, ppPlaceholderBody);
    EXPECT_EQ(hidden.Transition().hidden, msoFalse);
    EXPECT_EQ(hidden.Transition().advanceOnTime, msoTrue);
    EXPECT_FLOAT_EQ(hidden.Transition().advanceTime, 2);
    EXPECT_EQ(hidden.Transition().entryEffect, ppEffectNone);
    ppt::CShapes& agendaNotes = reopened.Slide(1).NotesPage().Shapes();
    ASSERT_EQ(agendaNotes.size(), 2u);
    EXPECT_EQ(agendaNotes.at(1).Text(), L"Restored");
    EXPECT_EQ(agendaNotes.at(1).placeholderFormat->type, ppPlaceholderBody);
}

// A new shape normally needs an id above those in use, but here one is already the largest signed
// 64-bit number, and adding 1 would overflow.
TEST_F(PptxTest, AShapeAddedBesideTheLargestDrawingIdGetsAnIdInRange)
{
    fixture::Entries parts = fixture::Parts();
    fixture::Replace(parts, "ppt/notesSlides/notesSlide2.xml", "<p:cNvPr id=\"3\"",
                     "<p:cNvPr id=\"9223372036854775807\"");
    const std::filesystem::path path = Write(parts);
    {
        ppt::CPresentation& presentation = Opened(path);
        ppt::CShapes& notes = presentation.Slide(1).NotesPage().Shapes();
        ASSERT_EQ(notes.size(), 2u);
        notes.AddShape(L"Added 1", L"Added");
        ASSERT_EQ(presentation.Save(), S_OK);
    }
    // 4294967295 is the largest unsigned 32-bit number, the top of the range for drawing ids, so
    // the id has to be held to it.
    EXPECT_NE(fixture::ReadZip(path).at("ppt/notesSlides/notesSlide2.xml").find("id=\"4294967295\""),
              std::string::npos);
    ppt::CShapes& notes = Opened(path).Slide(1).NotesPage().Shapes();
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes.at(2).Text(), L"Added");
}

// Notes pages depend on a notes master, and a master on a theme. Saving the first notes therefore
// has to create that chain of parts, not just the page.
TEST_F(PptxTest, FirstNotesOfAPresentationGetANotesMaster)
{
    const std::filesystem::path path = Write(fixture::PartsWithoutNotes());
    {
        ppt::CPresentation& presentation = Opened(path);
        // Even without a notes master in the file, a slide offers one empty body to write into.
        ASSERT_EQ(presentation.Slide(1).NotesPage().Shapes().size(), 1u);
        presentation.Slide(1).NotesPage().Shapes().at(0).SetText(L"First notes");
        ASSERT_EQ(presentation.Save(), S_OK)
            << std::string(presentation.LastError().begin(), presentation.LastError().end());
    }
    const auto after = fixture::ReadZip(path);
    ExpectValidPackage(after);
    EXPECT_TRUE(after.count("ppt/notesMasters/notesMaster1.xml"));
    // The new notes master gets a theme part of its own, equal to the one the slides use.
    EXPECT_EQ(after.at("ppt/theme/theme2.xml"), after.at("ppt/theme/theme1.xml"));
    ppt::CPresentation& reopened = Opened(path);
    EXPECT_EQ(reopened.Slide(1).NotesPage().Shapes().at(0).Text(), L"First notes");
    EXPECT_EQ(reopened.NotesMaster().Shapes().at(0).placeholderFormat->type, ppPlaceholderBody);
    // Writing notes on one slide must not leak into another, which still shows an empty body.
    EXPECT_EQ(reopened.Slide(0).NotesPage().Shapes().at(0).Text(), L"");
}

TEST_F(PptxTest, MovedSlidesAreSavedInTheirNewOrderAndAddedOnesAreRefused)
{
    const std::filesystem::path path = Write(fixture::Parts());
    {
        ppt::CPresentation& presentation = Opened(path);
        // Positions count from 0: the order 256, 257, 258, 260 becomes 257, 258, 260, 256.
        presentation.MoveSlide(0, 3);
        ASSERT_EQ(presentation.Save(), S_OK);
    }
    {
        ppt::CPresentation& reopened = Opened(path);
        ASSERT_EQ(reopened.Slides().size(), 4u);
        EXPECT_EQ(reopened.Slide(0).SlideID(), 257);
        EXPECT_EQ(reopened.Slide(3).SlideID(), 256);
        EXPECT_EQ(reopened.Slide(3).Shapes().at(0).Text(), L"Welcome");

        // Taken after the move was saved, so the comparison below sees only what the refused save
        // might have done.
        const auto saved = fixture::ReadZip(path);
        reopened.DuplicateSlide(0);
        // An ordinary change that could be saved by itself. It must not reach the file either when
        // the added slide causes the refusal.
        reopened.Tags().Set(L"X", L"1");
        EXPECT_EQ(reopened.Save(), E_NOTIMPL);
        EXPECT_NE(reopened.LastError().find(L"added or removed slides"), std::wstring::npos);
        EXPECT_EQ(fixture::ReadZip(path), saved);
    }
}

// An id read as a number loses its zero: "0256" becomes 256. Matching slides to their entries by
// text would then find nothing, so the reordering has to compare numbers.
TEST_F(PptxTest, MovedSlidesKeepEverySlideWhoseIdIsWrittenWithLeadingZeros)
{
    fixture::Entries parts = fixture::Parts();
    for (const std::string id : {"256", "257", "258", "260"})
        fixture::Replace(parts, "ppt/presentation.xml", "id=\"" + id + "\"", "id=\"0" + id + "\"");
    const std::filesystem::path path = Write(parts);
    {
        ppt::CPresentation& presentation = Opened(path);
        ASSERT_EQ(presentation.Slides().size(), 4u);
        presentation.MoveSlide(0, 3);
        ASSERT_EQ(presentation.Save(), S_OK);
    }
    ppt::CPresentation& reopened = Opened(path);
    ASSERT_EQ(reopened.Slides().size(), 4u);
    EXPECT_EQ(reopened.Slide(0).SlideID(), 257);
    EXPECT_EQ(reopened.Slide(3).SlideID(), 256);
}

TEST_F(PptxTest, FailedSaveReportsWhyAndLeavesTheFileAsItWas)
{
    const std::filesystem::path path = Write(fixture::Parts());
    const auto before = fixture::ReadZip(path);
    ppt::CPresentation& presentation = Opened(path);
    // XML cannot carry a NUL, so this tag cannot be stored.
    presentation.Tags().Set(L"BAD", std::wstring(L"a\0b", 3));
    // A valid change that waits beside the bad tag, to show that a save which fails does not write
    // the part it could have stored.
    presentation.Slide(1).Transition().advanceTime = 9;
    EXPECT_EQ(presentation.Save(), E_FAIL);
    EXPECT_NE(presentation.LastError().find(L"cannot save"), std::wstring::npos);
    EXPECT_NE(presentation.LastError().find(L"XML cannot carry"), std::wstring::npos);
    EXPECT_EQ(fixture::ReadZip(path), before);

    // Replacing the bad value is enough to recover: the same presentation can be saved again, and
    // success clears the earlier message.
    presentation.Tags().Set(L"BAD", L"fine");
    EXPECT_EQ(presentation.Save(), S_OK);
    EXPECT_EQ(presentation.LastError(), L"");
}

// One damaged package: a label for failure messages, the change made to a fresh set of entries,
// and a piece of text that the error must contain.
struct SHostileCase {
    const char* what;
    std::function<void(fixture::Entries&)> change;
    const wchar_t* message;
};

TEST_F(PptxTest, HostilePackagesAreRefusedWithAClearError)
{
    // Builds 300 nested elements, above the limit of 256 named in the expected message. They are
    // closed again, so depth is the only reason to refuse the part.
    const std::string deep =
        std::string("<p:sld xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\">") +
        [] {
            std::string nested;
            for (int i = 0; i < 300; ++i)
                nested += "<p:x>";
            for (int i = 0; i < 300; ++i)
                nested += "</p:x>";
            return nested;
        }() +
        "</p:sld>";
    const SHostileCase cases[] = {
        {"parent entry", [](auto& e) { fixture::Put(e, "../evil.xml", "<x/>"); }, L"outside the package"},
        {"absolute entry", [](auto& e) { fixture::Put(e, "/etc/evil.xml", "<x/>"); }, L"outside the package"},
        {"nested parent entry", [](auto& e) { fixture::Put(e, "ppt/../../evil.xml", "<x/>"); }, L"outside the package"},
        {"drive entry", [](auto& e) { fixture::Put(e, "C:\\evil.xml", "<x/>"); }, L"outside the package"},
        {"escaping target",
         [](auto& e) {
             // Two parent steps lead from ppt/slides to the root of the package, and the other two
             // go beyond it.
             fixture::Put(e, "ppt/slides/_rels/slide3.xml.rels",
                          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/slideLayout\" Target=\"../../../../etc/passwd\"/></Relationships>");
         },
         L"outside the package"},
        {"entity definitions",
         [](auto& e) {
             // Entity b would expand to just 5 times 10 characters, so a limit on size cannot
             // explain the refusal: declaring entities has to be enough.
             fixture::Put(e, "ppt/tags/tag1.xml",
                          "<!DOCTYPE p [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                          "<p:tagLst xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\">"
                          "<p:tag name=\"A\" val=\"&b;\"/></p:tagLst>");
         },
         L"not well-formed"},
        {"external entity",
         [](auto& e) {
             // Nothing here uses an entity; the reference to an outside definition alone has to be
             // refused.
             fixture::Put(e, "ppt/tags/tag1.xml",
                          "<!DOCTYPE p SYSTEM \"file:///etc/passwd\"><p:tagLst "
                          "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"/>");
         },
         L"not well-formed"},
        {"deep nesting", [&](auto& e) { fixture::Put(e, "ppt/slides/slide3.xml", deep); }, L"deeper than 256"},
        {"oversized part",
         [](auto& e) {
             // Just over 32 MiB, as 32 shifted left by 20 is 33554432 bytes. The root is also left
             // open, so getting the size message means the size is checked before the text is
             // parsed.
             fixture::Put(e, "ppt/slides/slide3.xml", "<p:sld>" + std::string((std::size_t{32} << 20) + 1, ' '));
         },
         L"larger than the limit"},
        {"malformed part", [](auto& e) { fixture::Put(e, "ppt/slides/slide2.xml", "<p:sld><unclosed>"); },
         L"not well-formed"},
        {"missing slide", [](auto& e) { fixture::Remove(e, "ppt/slides/slide2.xml"); },
         L"lacks the part \"/ppt/slides/slide2.xml\""},
        {"missing tags", [](auto& e) { fixture::Remove(e, "ppt/tags/tag3.xml"); }, L"lacks the part"},
        {"missing content types", [](auto& e) { fixture::Remove(e, "[Content_Types].xml"); }, L"lacks the part"},
        {"missing main part", [](auto& e) { fixture::Remove(e, "_rels/.rels"); }, L"names no main part"},
        {"unknown relationship",
         [](auto& e) {
             // Leaves the relationship part in place but empty, so the ids used in the
             // presentation part lead nowhere.
             fixture::Put(e, "ppt/_rels/presentation.xml.rels",
                          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>");
         },
         L"does not have"},
    };
    for (const SHostileCase& row : cases) {
        SCOPED_TRACE(row.what);
        // Starts again from intact entries, so a row sees only its own change.
        fixture::Entries parts = fixture::Parts();
        row.change(parts);
        CComPtr<_Presentation> opened;
        EXPECT_TRUE(FAILED(Open(Write(parts), opened)));
        EXPECT_FALSE(opened);
        const std::wstring error = LastError();
        EXPECT_NE(error.find(row.message), std::wstring::npos) << std::string(error.begin(), error.end());
        // Position 0 means the message has to begin with these words, with the cause after them.
        EXPECT_EQ(error.find(L"cannot open"), 0u);
    }
    const std::filesystem::path text = folder_ / "text.pptx";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the file is opened.
    std::ofstream(text) << "not a zip";
    CComPtr<_Presentation> opened;
    EXPECT_TRUE(FAILED(Open(text, opened)));
    EXPECT_NE(LastError().find(L"not a package"), std::wstring::npos);
    // Refused packages leave no presentation behind.
    EXPECT_EQ(application_->Presentations().size(), 0u);
}

// Converts `path` with LibreOffice into `format` in a folder of its own; false when
// LibreOffice failed. Its profile, caches and output stay in the test's folder.
bool Convert(const std::filesystem::path& path, const std::string& format, const std::filesystem::path& into,
             const std::filesystem::path& scratch)
{
    // Runs through the shell. HOME and the profile point into the scratch folder, so the user's
    // own settings are neither read nor changed, and both output streams go to a log there.
    const std::string command = "HOME='" + scratch.string() + "' libreoffice -env:UserInstallation=file://" +
                                (scratch / "profile").string() + " --headless --convert-to " + format + " --outdir '" +
                                into.string() + "' '" + path.string() + "' > '" + (scratch / "log.txt").string() +
                                "' 2>&1";
    // True only for exit status 0. The output keeps the base name of the input, so talk.pptx
    // becomes talk.pdf, and callers look for it themselves.
    return std::system(command.c_str()) == 0;
}

// Lets the conversion tests be skipped, not failed, on machines without the program.
bool HasLibreOffice()
{
    return access("/usr/bin/libreoffice", X_OK) == 0;
}

// Has an independent reader load two saved packages, one with existing notes and tags and one
// whose notes master had to be created by the save.
TEST_F(PptxTest, LibreOfficeConvertsASavedPackage)
{
    if (!HasLibreOffice())
        GTEST_SKIP() << "libreoffice is not installed";
    const std::filesystem::path path = Write(fixture::Parts());
    {
        ppt::CPresentation& presentation = Opened(path);
        presentation.Tags().Set(L"CORVALE_PRESENTATION_INFO", L"<presentation>\r\n</presentation>");
        presentation.Slide(0).NotesPage().Shapes().at(1).SetText(L"Converted notes");
        presentation.Slide(2).NotesPage().Shapes().at(0).SetText(L"New notes page");
        presentation.Slide(1).Transition().put_Duration(1.5f);
        presentation.Slide(2).Tags().Set(L"TIMING", L"|1");
        ASSERT_EQ(presentation.Save(), S_OK);
    }
    // Needs its own name, or it would overwrite the package saved just above before that is
    // converted.
    const std::filesystem::path notesLess = Write(fixture::PartsWithoutNotes(), "first-notes.pptx");
    {
        ppt::CPresentation& presentation = Opened(notesLess);
        presentation.Slide(0).NotesPage().Shapes().at(0).SetText(L"First notes");
        ASSERT_EQ(presentation.Save(), S_OK);
    }
    const std::filesystem::path output = folder_ / "pdf";
    ASSERT_TRUE(Convert(path, "pdf", output, folder_));
    ASSERT_TRUE(Convert(notesLess, "pdf", output, folder_));
    EXPECT_TRUE(std::filesystem::exists(output / "first-notes.pdf"));
    const std::filesystem::path pdf = output / "talk.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::ifstream file(pdf, std::ios::binary);
    // Five bytes are enough for the signature that opens a PDF file.
    std::string head(5, '\0');
    file.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

// The opposite direction: the package comes from another writer, whose part names and markup may
// differ from the fixture's, and the same content must still be found.
TEST_F(PptxTest, PackagesThatLibreOfficeWritesOpen)
{
    if (!HasLibreOffice())
        GTEST_SKIP() << "libreoffice is not installed";
    // The converted file is again called talk.pptx, so it needs a separate folder to keep it from
    // clashing with its source.
    const std::filesystem::path output = folder_ / "written";
    ASSERT_TRUE(Convert(Write(fixture::Parts()), "pptx", output, folder_));
    ppt::CPresentation& presentation = Opened(output / "talk.pptx");
    ASSERT_EQ(presentation.Slides().size(), 4u);
    ppt::CSlide& welcome = presentation.Slide(0);
    EXPECT_EQ(welcome.Shapes().at(0).Text(), L"Welcome");
    EXPECT_EQ(welcome.Shapes().at(1).Text(), L"First point\rSecond point\rThird point");
    EXPECT_EQ(welcome.TimeLine().MainSequence().items.size(), 7u);
    EXPECT_EQ(welcome.Transition().speed, ppTransitionSpeedSlow);
    EXPECT_FLOAT_EQ(welcome.Transition().duration, 2);
    EXPECT_EQ(presentation.Slide(2).Transition().hidden, msoTrue);
    // Searches the shapes for the notes text because the position of the body on a page written by
    // another program is not fixed, unlike in the fixture.
    bool notes = false;
    for (std::size_t i = 0; i < welcome.NotesPage().Shapes().size(); ++i)
        notes = notes || welcome.NotesPage().Shapes().at(i).Text() == L"Speaker notes one\rSecond line";
    EXPECT_TRUE(notes);
}

} // namespace

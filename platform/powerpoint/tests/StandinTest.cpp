/*
 * Checks the ppt:: object model by driving it the way a client does, through COM interfaces,
 * late-bound name lookups and its own C++ methods. Most tests build an application, add
 * presentations and slides to it, and then compare what the interface calls return with the state
 * that was set. The last test goes through class registration and CoCreateInstance instead, so it
 * needs the fixture that initialises COM. Strings come back as BSTRs that the caller owns, which
 * is why results pass through Take. Collection calls count from 1, while the C++ helpers MoveSlide
 * and DuplicateSlide count from 0.
 */
#include <powerpoint/standin.h>

#include <com/combase.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace PowerPoint;

// Consumes the BSTR: the caller's pointer is dead afterwards and must be assigned anew before it
// is used again. The length comes from SysStringLen rather than from a terminator, so embedded
// nulls survive. A null BSTR is a valid empty string, and SysFreeString accepts it.
std::wstring Take(BSTR text)
{
    std::wstring result = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return result;
}

// The VARIANT holds a plain number and owns nothing, so it can be passed by value and dropped
// without VariantClear.
VARIANT Index(LONG number)
{
    VARIANT index;
    VariantInit(&index);
    index.vt = VT_I4;
    index.lVal = number;
    return index;
}

// Reads a property as a script would: the name is turned into a DISPID, then Invoke fetches the
// value without arguments. A failed lookup is returned unchanged, so a caller can tell an unknown
// name (DISP_E_UNKNOWNNAME) from a property that exists but fails. On success the caller owns what
// is in result and must clear it if it holds an object.
HRESULT ReadByName(IDispatch* object, const wchar_t* name, VARIANT* result)
{
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    if (FAILED(hr))
        return hr;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    return object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, result, nullptr, nullptr);
}

// One application version and the members that must succeed under it. The timeLine flag stands for
// both TimeLine and Design. With 12.0, for example, the time line and the custom layout must work
// while the transition's Duration must fail.
struct SVersionCase {
    const wchar_t* version;
    bool timeLine;
    bool customLayout;
    bool duration;
};

TEST(StandinTest, VersionGatesTheNewerMembers)
{
    const SVersionCase cases[] = {
        {L"9.0", false, false, false}, {L"10.0", true, false, false}, {L"12.0", true, true, false},
        {L"14.0", true, true, true},   {L"15.0", true, true, true},
    };
    for (const auto& row : cases) {
        // Adds the version to any failure message, since the same checks run for every row.
        SCOPED_TRACE(testing::Message() << row.version);
        CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
        application->SetVersion(row.version);
        CComPtr<ppt::CSlide> slide = application->AddPresentation()->AddSlide();

        // The newer interface is handed out under every version, 9.0 included; the gate sits in
        // the individual members, which fail when called.
        CComPtr<PowerPoint2003::_Slide> newer;
        ASSERT_EQ(slide->QueryInterface(__uuidof(PowerPoint2003::_Slide), reinterpret_cast<void**>(&newer)), S_OK);
        CComPtr<PowerPoint2003::TimeLine> timeLine;
        EXPECT_EQ(SUCCEEDED(newer->get_TimeLine(&timeLine)), row.timeLine);
        CComPtr<PowerPoint2003::Design> design;
        EXPECT_EQ(SUCCEEDED(newer->get_Design(&design)), row.timeLine);

        VARIANT layout;
        VariantInit(&layout);
        const HRESULT hr = ReadByName(newer, L"customlayout", &layout);
        EXPECT_EQ(SUCCEEDED(hr), row.customLayout);
        // Late binding fails one step earlier than a typed call: under an old version the name
        // itself is not found, so Invoke is never reached.
        if (!row.customLayout)
            EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);
        else
            EXPECT_EQ(layout.vt, VT_DISPATCH);
        // Releases the layout object when there is one; an empty VARIANT passes through unharmed.
        VariantClear(&layout);

        float seconds = 0;
        EXPECT_EQ(SUCCEEDED(slide->Transition().get_Duration(&seconds)), row.duration);
        BSTR version = nullptr;
        ASSERT_EQ(application->get_Version(&version), S_OK);
        EXPECT_EQ(Take(version), row.version);
    }
}

TEST(StandinTest, InjectedFailuresAndCallCountsArePerMember)
{
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<ppt::CPresentation> presentation = application->AddPresentation();
    presentation->AddSlide();
    ppt::CSlides& slides = presentation->Slides();

    LONG count = 0;
    // An injected failure stays in force until S_OK is set for the same member. The refused call
    // is counted too, so one failed and one successful call make 2, while Item stays at 0.
    slides.Fail("get_Count", E_ACCESSDENIED);
    EXPECT_EQ(slides.get_Count(&count), E_ACCESSDENIED);
    slides.Fail("get_Count", S_OK);
    EXPECT_EQ(slides.get_Count(&count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(slides.Calls("get_Count"), 2);
    EXPECT_EQ(slides.Calls("Item"), 0);

    CComPtr<_Slide> slide;
    // There is one slide, so index 2 is the first one out of range. This call fails by itself,
    // without injection, and still counts towards the 2 below.
    EXPECT_EQ(slides.Item(Index(2), &slide), E_INVALIDARG);
    EXPECT_EQ(slides.Item(Index(1), &slide), S_OK);
    EXPECT_EQ(slides.Calls("Item"), 2);
    slides.ResetCalls();
    EXPECT_EQ(slides.Calls("Item"), 0);
}

TEST(StandinTest, SlideIdsStayWithASlideAndCopiesGetNewOnesWithTheirTags)
{
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<ppt::CPresentation> presentation = application->AddPresentation();
    CComPtr<ppt::CSlide> first = presentation->AddSlide();
    CComPtr<ppt::CSlide> second = presentation->AddSlide();
    EXPECT_NE(first->SlideID(), second->SlideID());
    first->Tags().Set(L"Corvale_Slide_Id", L"7");

    // Positions here count from 0, so first moves from the front to the second place, and
    // SlideIndex, which counts from 1, reports 2.
    presentation->MoveSlide(0, 1);
    LONG index = 0;
    ASSERT_EQ(first->get_SlideIndex(&index), S_OK);
    EXPECT_EQ(index, 2);

    // Position 1 now holds first, so the copy brings along the tag with value 7.
    CComPtr<ppt::CSlide> copy = presentation->DuplicateSlide(1);
    EXPECT_NE(copy->SlideID(), first->SlideID());
    EXPECT_NE(copy->SlideID(), second->SlideID());
    EXPECT_EQ(copy->Tags().Get(L"CORVALE_SLIDE_ID"), L"7");
    // Writing to the copy must leave the original at 7: the tags are duplicated, not shared.
    copy->Tags().Set(L"CORVALE_SLIDE_ID", L"8");
    EXPECT_EQ(first->Tags().Get(L"CORVALE_SLIDE_ID"), L"7");
    EXPECT_EQ(presentation->Slides().size(), 3u);

    // Tag names are stored in upper case; a missing tag reads as empty text.
    BSTR name = nullptr;
    ASSERT_EQ(first->Tags().Name(1, &name), S_OK);
    EXPECT_EQ(Take(name), L"CORVALE_SLIDE_ID");
    BSTR missing = nullptr;
    ASSERT_EQ(first->Tags().Item(nullptr, &missing), S_OK);
    EXPECT_EQ(Take(missing), L"");
    // Also beyond ASCII.
    second->Tags().Set(L"Dur\u00E9e", L"3");
    EXPECT_EQ(second->Tags().Get(L"DUR\u00C9E"), L"3");
    // The variable can be reused because Take has already freed the earlier string.
    ASSERT_EQ(second->Tags().Name(1, &name), S_OK);
    EXPECT_EQ(Take(name), L"DUR\u00C9E");
}

TEST(StandinTest, TextRangesSplitIntoParagraphsWordsAndCharacters)
{
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<ppt::CSlide> slide = application->AddPresentation()->AddSlide();
    // A carriage return ends a paragraph and belongs to it. The text therefore has three
    // paragraphs with 3, 2 and 1 words, 6 in total.
    CComPtr<ppt::CShape> shape = slide->Shapes().AddShape(L"Text", L"One two  three\rFour five\rSix");
    CComPtr<TextRange> whole;
    ASSERT_EQ(shape->textFrame->get_TextRange(&whole), S_OK);

    // Starts at -1 so that a failed call cannot pass for a real count.
    auto count = [](TextRange* range) {
        LONG value = -1;
        range->get_Count(&value);
        return value;
    };
    auto text = [](TextRange* range) {
        BSTR value = nullptr;
        range->get_Text(&value);
        return Take(value);
    };

    // A start of -1 selects every paragraph. With a start but a length of -1, as in the next call,
    // just that one paragraph comes back.
    CComPtr<TextRange> paragraphs;
    ASSERT_EQ(whole->Paragraphs(-1, -1, &paragraphs), S_OK);
    EXPECT_EQ(count(paragraphs), 3);
    CComPtr<TextRange> second;
    ASSERT_EQ(whole->Paragraphs(2, -1, &second), S_OK);
    EXPECT_EQ(text(second), L"Four five\r");
    CComPtr<TextRange> words;
    ASSERT_EQ(paragraphs->Words(0, -1, &words), S_OK);
    EXPECT_EQ(count(words), 6);
    // Spaces after a word belong to that word, so the double space is part of the result.
    CComPtr<TextRange> secondWord;
    ASSERT_EQ(whole->Words(2, 1, &secondWord), S_OK);
    EXPECT_EQ(text(secondWord), L"two  ");
    CComPtr<TextRange> characters;
    // Nine visible characters and spaces plus the closing carriage return make 10.
    ASSERT_EQ(second->Characters(-1, -1, &characters), S_OK);
    EXPECT_EQ(count(characters), 10);
    // A start past the end is not an error: the call succeeds and gives an empty range.
    CComPtr<TextRange> beyond;
    ASSERT_EQ(whole->Paragraphs(9, 1, &beyond), S_OK);
    EXPECT_EQ(text(beyond), L"");

    // The range covers the paragraph's carriage return as well, so the new text has to bring its
    // own; without it the line would run into "Six". The BSTR still belongs to the test after
    // put_Text.
    BSTR replacement = SysAllocString(L"4 5\r");
    ASSERT_EQ(second->put_Text(replacement), S_OK);
    SysFreeString(replacement);
    EXPECT_EQ(shape->Text(), L"One two  three\r4 5\rSix");
}

TEST(StandinTest, NotesPageRestoresOnlyPlaceholdersItsMasterHas)
{
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<ppt::CPresentation> presentation = application->AddPresentation();
    CComPtr<ppt::CSlide> slide = presentation->AddSlide();
    ppt::CShapes& notes = slide->NotesPage().Shapes();
    ASSERT_EQ(notes.size(), 1u);
    // Empties both the notes page and its master, so that the first attempt has no body
    // placeholder to restore from.
    notes.items.clear();
    presentation->NotesMaster().Shapes().items.clear();

    CComPtr<Shape> added;
    EXPECT_EQ(notes.AddPlaceholder(ppPlaceholderBody, -1, -1, -1, -1, &added), E_FAIL);
    CComPtr<Shape> restored;
    ASSERT_EQ(presentation->NotesMaster().Shapes().AddPlaceholder(ppPlaceholderBody, -1, -1, -1, -1, &restored), S_OK);
    ASSERT_EQ(notes.AddPlaceholder(ppPlaceholderBody, -1, -1, -1, -1, &added), S_OK);
    MsoShapeType type = msoAutoShape;
    ASSERT_EQ(added->get_Type(&type), S_OK);
    EXPECT_EQ(type, msoPlaceholder);
    // The page has its body placeholder again, so a second one is refused although the master
    // still has it.
    CComPtr<Shape> twice;
    EXPECT_EQ(notes.AddPlaceholder(ppPlaceholderBody, -1, -1, -1, -1, &twice), E_FAIL);
}

TEST(StandinTest, CustomLayoutIsReadLateBoundAndCanBeOverridden)
{
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<ppt::CSlide> slide = application->AddPresentation()->AddSlide();
    ppt::CCustomLayout& layout = slide->Layout();
    layout.width = 960;

    VARIANT width;
    VariantInit(&width);
    ASSERT_EQ(ReadByName(&layout, L"Width", &width), S_OK);
    EXPECT_EQ(width.vt, VT_R4);
    EXPECT_EQ(width.fltVal, 960.0f);

    // Replaces the property's type as well as its value: the same 960 now arrives as VT_R8 instead
    // of VT_R4. Both reads are counted, hence 2.
    VARIANT asDouble;
    VariantInit(&asDouble);
    asDouble.vt = VT_R8;
    asDouble.dblVal = 960;
    layout.Override(L"Width", asDouble);
    ASSERT_EQ(ReadByName(&layout, L"Width", &width), S_OK);
    EXPECT_EQ(width.vt, VT_R8);
    EXPECT_EQ(layout.Calls("Width"), 2);

    // Fail without a code injects E_FAIL, and setting S_OK lifts it again, this time for a member
    // reached by name.
    layout.Fail("TimeLine");
    VARIANT timeLine;
    VariantInit(&timeLine);
    EXPECT_EQ(ReadByName(&layout, L"TimeLine", &timeLine), E_FAIL);
    layout.Fail("TimeLine", S_OK);
    ASSERT_EQ(ReadByName(&layout, L"TimeLine", &timeLine), S_OK);
    CComPtr<PowerPoint2003::TimeLine> typed;
    EXPECT_EQ(timeLine.pdispVal->QueryInterface(&typed), S_OK);
    VariantClear(&timeLine);
}

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. If the call fails,
// -1 is returned and the caller's comparison fails too.
LONG CountOf(DocumentWindows* windows)
{
    LONG count = -1;
    EXPECT_EQ(windows->get_Count(&count), S_OK);
    return count;
}

TEST(StandinTest, ClosingAPresentationsWindowClosesThePresentationOnly)
{
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    // A presentation has no window until OpenWindow is called, so three presentations give two
    // windows.
    CComPtr<ppt::CPresentation> windowless = application->AddPresentation();
    CComPtr<ppt::CPresentation> first = application->AddPresentation();
    first->OpenWindow();
    CComPtr<ppt::CPresentation> second = application->AddPresentation();
    second->OpenWindow();

    CComPtr<DocumentWindows> all;
    ASSERT_EQ(application->get_Windows(&all), S_OK);
    EXPECT_EQ(CountOf(all), 2);
    CComPtr<DocumentWindows> none;
    ASSERT_EQ(windowless->get_Windows(&none), S_OK);
    EXPECT_EQ(CountOf(none), 0);

    CComPtr<DocumentWindows> own;
    ASSERT_EQ(first->get_Windows(&own), S_OK);
    ASSERT_EQ(CountOf(own), 1);
    CComPtr<DocumentWindow> window;
    ASSERT_EQ(own->Item(1, &window), S_OK);
    CComPtr<DocumentWindow> beyond;
    EXPECT_EQ(own->Item(2, &beyond), E_INVALIDARG);
    CComPtr<_Application> owner;
    ASSERT_EQ(window->get_Application(&owner), S_OK);
    // Both sides are brought to the same interface type before the pointers are compared.
    EXPECT_EQ(owner.p, static_cast<_Application*>(application.p));

    // Closing the window takes its presentation out of the application, leaving 2 of 3. The test's
    // own references keep first and window alive, so their state can still be examined.
    ASSERT_EQ(window->Close(), S_OK);
    EXPECT_EQ(application->Presentations().size(), 2u);
    EXPECT_EQ(first->Window(), nullptr);
    CComPtr<DocumentWindows> left;
    ASSERT_EQ(application->get_Windows(&left), S_OK);
    EXPECT_EQ(CountOf(left), 1);
    // A closed window belongs to nothing any more.
    EXPECT_EQ(window->Close(), E_FAIL);
    CComPtr<_Application> gone;
    EXPECT_EQ(window->get_Application(&gone), E_FAIL);

    ASSERT_EQ(application->Quit(), S_OK);
    CComPtr<DocumentWindows> afterQuit;
    ASSERT_EQ(application->get_Windows(&afterQuit), S_OK);
    EXPECT_EQ(CountOf(afterQuit), 0);
}

// Keeps COM initialised and the application class registered around each test. The order matters:
// registration needs an initialised apartment, and it is revoked before CoUninitialize ends it.
// SUCCEEDED also accepts S_FALSE, which has to be balanced by CoUninitialize just the same.
class StandinComTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        cookie_ = ppt::RegisterApplicationClass();
    }
    void TearDown() override
    {
        ppt::RevokeApplicationClass(cookie_);
        CoUninitialize();
    }

    DWORD cookie_ = 0;
};

TEST_F(StandinComTest, CreationGivesTheRunningApplicationWhichOpensRegisteredFiles)
{
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(L"PowerPoint.Application", &clsid), S_OK);
    CComPtr<_Application> started;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, __uuidof(_Application),
                               reinterpret_cast<void**>(&started)),
              S_OK);
    // A second creation must join the running application instead of starting another, so both
    // pointers are equal.
    CComPtr<_Application> again;
    ASSERT_EQ(
        CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, __uuidof(_Application), reinterpret_cast<void**>(&again)),
        S_OK);
    EXPECT_EQ(started.p, again.p);
    EXPECT_EQ(static_cast<_Application*>(ppt::CApplication::Running().p), started.p);

    // The callback supplies the content when this path is opened; no file is written. The two
    // slides it adds are the 2 counted below.
    ppt::RegisterPresentationFile(L"Z:\\talks\\intro.pptx", [](ppt::CPresentation& presentation) {
        presentation.AddSlide();
        presentation.AddSlide();
    });
    CComPtr<Presentations> presentations;
    ASSERT_EQ(started->get_Presentations(&presentations), S_OK);
    BSTR path = SysAllocString(L"Z:\\talks\\intro.pptx");
    CComPtr<_Presentation> opened;
    ASSERT_EQ(presentations->Open(path, msoFalse, msoFalse, msoTrue, &opened), S_OK);
    SysFreeString(path);
    BSTR folder = nullptr;
    BSTR name = nullptr;
    opened->get_Path(&folder);
    opened->get_Name(&name);
    EXPECT_EQ(Take(folder), L"Z:\\talks");
    EXPECT_EQ(Take(name), L"intro.pptx");
    CComPtr<Slides> slides;
    ASSERT_EQ(opened->get_Slides(&slides), S_OK);
    LONG count = 0;
    slides->get_Count(&count);
    EXPECT_EQ(count, 2);

    // A path that was never registered cannot be opened.
    BSTR unknown = SysAllocString(L"Z:\\talks\\other.pptx");
    CComPtr<_Presentation> none;
    EXPECT_EQ(presentations->Open(unknown, msoFalse, msoFalse, msoTrue, &none), E_FAIL);
    SysFreeString(unknown);
    ppt::UnregisterPresentationFile(L"Z:\\talks\\intro.pptx");
}

} // namespace

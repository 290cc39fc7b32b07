/*
 * Checks the path from a slide's shapes through text frames to text ranges, along with titles and
 * placeholder types. Items, frames and sub-ranges are made once and handed out again. Failures are
 * treated in two ways: a missing title throws and is asked for again, while an unreadable
 * placeholder type becomes a fixed value that stays. Writing text goes straight to PowerPoint and
 * does not refresh a text already read.
 */
#include "Fixture.h"

#include <genswf/PptPlaceholderFormat.h>
#include <genswf/PptShape.h>
#include <genswf/PptShapes.h>
#include <genswf/PptSlide.h>
#include <genswf/PptTextFrame.h>
#include <genswf/PptTextRange.h>

namespace genswf::test {
namespace {

class ShapesTest : public PptTest {
protected:
    CComPtr<ppt::CSlide> slide = presentation->AddSlide();
    // The carriage return separates two paragraphs. This is the shape at index 0, so shapes added
    // by the tests start at index 1.
    CComPtr<ppt::CShape> text = slide->Shapes().AddShape(L"Text", L"First words here\rSecond line");

    boost::shared_ptr<CPptShapes> Shapes() { return CPptSlide::Create(slide)->GetShapes(); }
    boost::shared_ptr<CPptTextRange> Range() { return Shapes()->GetItem(0)->GetTextFrame()->GetTextRange(); }
};

TEST_F(ShapesTest, ItemsAndChildrenAreMadeOnce)
{
    slide->Shapes().AddPicture(L"Picture");
    boost::shared_ptr<CPptShapes> shapes = Shapes();
    EXPECT_EQ(shapes->GetCount(), 2);
    boost::shared_ptr<CPptShape> shape = shapes->GetItem(0);
    EXPECT_EQ(shapes->GetItem(0), shape);
    EXPECT_FALSE(shapes->GetItem(2));
    EXPECT_FALSE(shapes->GetItem(-1));
    // Four lookups, for 0, 0, 2 and -1, cost a single call: the second 0 is served from the kept
    // item, and the other two lie outside the count.
    EXPECT_EQ(slide->Shapes().Calls("Item"), 1);
    EXPECT_EQ(shape->GetTextFrame(), shape->GetTextFrame());
    EXPECT_EQ(text->Calls("get_TextFrame"), 1);
    EXPECT_EQ(shape->GetName(), L"Text");
    // Compared with 0 because an Office tri-state is true as -1, not 1.
    EXPECT_NE(shape->HasTextFrame(), 0);
    EXPECT_EQ(shapes->GetItem(1)->HasTextFrame(), 0);
}

TEST_F(ShapesTest, TitleIsAbsentWithoutATitlePlaceholder)
{
    boost::shared_ptr<CPptShapes> shapes = Shapes();
    EXPECT_FALSE(shapes->HasTitle());
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { shapes->GetTitle(); }), L"PptShapes.cpp"));
    EXPECT_TRUE(IsFailureIn(MessageOf([&] { shapes->GetTitle(); }), L"PptShapes.cpp"));
    EXPECT_EQ(slide->Shapes().Calls("get_Title"), 2);

    slide->Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle, L"Welcome");
    // A new wrapper, so that nothing read before the title existed is carried over.
    boost::shared_ptr<CPptShapes> titled = Shapes();
    ASSERT_TRUE(titled->HasTitle());
    EXPECT_EQ(titled->GetTitle()->GetTextFrame()->GetTextRange()->GetText(), L"Welcome");
}

TEST_F(ShapesTest, PlaceholderTypeThatCannotBeReadIsMinusTwoForGood)
{
    CComPtr<ppt::CShape> body = slide->Shapes().AddPlaceholder(PowerPoint::ppPlaceholderBody);
    boost::shared_ptr<CPptShape> shape = Shapes()->GetItem(1);
    EXPECT_EQ(shape->GetType(), 14);
    body->placeholderFormat->Fail("get_Type");
    boost::shared_ptr<CPptPlaceholderFormat> format = shape->GetPlaceholderFormat();
    EXPECT_EQ(format->GetType(), -2);
    body->placeholderFormat->Fail("get_Type", S_OK);
    // The member could answer now, but the -2 of the failed read is kept and no second call is
    // made.
    EXPECT_EQ(format->GetType(), -2);
    EXPECT_EQ(body->placeholderFormat->Calls("get_Type"), 1);
}

TEST_F(ShapesTest, SubRangesAreAskedOncePerKindAndPair)
{
    boost::shared_ptr<CPptTextRange> range = Range();
    // The fixture holds no pointer to the range object, so its call counters are reached by a
    // cross-cast from the interface. The cast gives null for an object without counters.
    auto* standin = dynamic_cast<ppt::CMembers*>(range->GetInterface().p);
    ASSERT_NE(standin, nullptr);
    boost::shared_ptr<CPptTextRange> first = range->GetParagraphs(0, 1);
    EXPECT_EQ(range->GetParagraphs(0, 1), first);
    EXPECT_EQ(standin->Calls("Paragraphs"), 1);
    // The pair is a zero-based start and a length. A paragraph's text includes its closing
    // carriage return, which the last paragraph does not have.
    EXPECT_EQ(first->GetText(), L"First words here\r");
    EXPECT_EQ(range->GetParagraphs(1, 1)->GetText(), L"Second line");
    EXPECT_NE(range->GetWords(0, 1), range->GetCharacters(0, 1));
    EXPECT_EQ(range->GetWords(0, 1)->GetText(), L"First ");
    EXPECT_EQ(range->GetCharacters(0, 1)->GetText(), L"F");
    EXPECT_EQ(range->GetParagraphs(-1, -1)->GetCount(), 2);
    // A pair of -1 takes in the whole range: three words in the first paragraph and two in the
    // second.
    EXPECT_EQ(range->GetParagraphs(-1, -1)->GetWords(-1, -1)->GetCount(), 5);
    // Three different pairs were asked for: (0, 1), (1, 1) and (-1, -1). The words counted just
    // above were asked of a sub-range, so they do not show in this range's Words count.
    EXPECT_EQ(standin->Calls("Paragraphs"), 3);
    EXPECT_EQ(standin->Calls("Words"), 1);
    EXPECT_EQ(standin->Calls("Characters"), 1);
}

TEST_F(ShapesTest, TextReadBeforeAWriteStaysWhatWasRead)
{
    boost::shared_ptr<CPptTextRange> unread = Range();
    unread->SetText(L"Replaced");
    EXPECT_EQ(unread->GetText(), L"Replaced");

    boost::shared_ptr<CPptTextRange> read = Range();
    EXPECT_EQ(read->GetText(), L"Replaced");
    // The length of 7 keeps the part behind the NUL in the string; without it the constructor
    // would stop at "Cut".
    read->SetText(std::wstring(L"Cut\0off", 7));
    EXPECT_EQ(read->GetText(), L"Replaced");
    EXPECT_EQ(text->Text(), L"Cut");
    auto* standin = dynamic_cast<ppt::CMembers*>(read->GetInterface().p);
    ASSERT_NE(standin, nullptr);
    read->SetText(L"Cut");
    // The second write repeats the text already there and still goes out, so SetText does not
    // compare first.
    EXPECT_EQ(standin->Calls("put_Text"), 2);
}

} // namespace
} // namespace genswf::test

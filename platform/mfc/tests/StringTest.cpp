/*
 * Exercises the string and collection classes through their results alone: each test builds a
 * value, edits it step by step and compares what is left. The later expectations in a test depend
 * on the edits before them.
 */
#include <mfc/string.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CStringTest, EditsAndSearches)
{
    CString text(L"  Slide 3 of 10  ");
    text.Trim();
    EXPECT_EQ(text, L"Slide 3 of 10");
    // Positions count from 0 in the trimmed text: "Slide" fills 0 to 4, a space is at 5 and the
    // digit at 6.
    EXPECT_EQ(text.Find(L'3'), 6);
    EXPECT_EQ(text.Find(L"of"), 8);
    EXPECT_EQ(text.Find(L'x'), -1);
    EXPECT_EQ(text.ReverseFind(L' '), 10);
    EXPECT_EQ(text.Left(5), L"Slide");
    EXPECT_EQ(text.Right(2), L"10");
    EXPECT_EQ(text.Mid(6, 1), L"3");
    // A start past the end gives an empty string, as a negative count does.
    EXPECT_EQ(text.Mid(100), L"");
    EXPECT_EQ(text.Left(-1), L"");
    EXPECT_EQ(text.Replace(L" ", L"_"), 3);
    EXPECT_EQ(text, L"Slide_3_of_10");
    EXPECT_EQ(CString(L"ABC").CompareNoCase(L"abc"), 0);
    EXPECT_LT(CString(L"abc").Compare(L"abd"), 0);
}

TEST(CStringTest, FormatGrowsToTheText)
{
    CString text;
    text.Format(L"%s: %d%%", L"Scale", 150);
    EXPECT_EQ(text, L"Scale: 150%");
    const std::wstring longText(1000, L'x');
    text.Format(L"[%s]", longText.c_str());
    // 1000 characters and the two brackets.
    EXPECT_EQ(text.GetLength(), 1002);
}

TEST(CStringTest, BufferTakesTheTextUpToItsTerminator)
{
    CString text;
    wcscpy(text.GetBuffer(10), L"abc");
    // Without a length, ReleaseBuffer measures up to the terminator, so the string must be
    // terminated by then.
    text.ReleaseBuffer();
    EXPECT_EQ(text, L"abc");
}

TEST(CStringArrayTest, AddsInsertsAndRemoves)
{
    CStringArray names;
    EXPECT_EQ(names.Add(L"a.wav"), 0);
    EXPECT_EQ(names.Add(L"c.wav"), 1);
    // The names go from a, c to a, b, c, and then to b, c.
    names.InsertAt(1, L"b.wav");
    names.RemoveAt(0);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], L"b.wav");
    EXPECT_EQ(names.GetAt(1), L"c.wav");
}

TEST(CListTest, PositionsWalkBothWaysAndSurviveRemovingOtherNodes)
{
    CList<int, int> list(10);
    list.AddTail(2);
    POSITION three = list.AddTail(3);
    list.AddHead(1);
    list.InsertAfter(three, 4);
    list.InsertBefore(list.GetHeadPosition(), 0);
    std::vector<int> forward;
    for (POSITION position = list.GetHeadPosition(); position;)
        forward.push_back(list.GetNext(position));
    EXPECT_EQ(forward, (std::vector<int>{0, 1, 2, 3, 4}));

    // Taking out 2 and the head 0 leaves 1, 3, 4; the position kept for 3 must still lead to it.
    list.RemoveAt(list.Find(2));
    list.RemoveHead();
    EXPECT_EQ(list.GetAt(three), 3);
    std::vector<int> backward;
    for (POSITION position = list.GetTailPosition(); position;)
        backward.push_back(list.GetPrev(position));
    EXPECT_EQ(backward, (std::vector<int>{4, 3, 1}));
    EXPECT_EQ(list.FindIndex(1), three);
    EXPECT_EQ(list.FindIndex(3), nullptr);
    EXPECT_EQ(list.Find(9), nullptr);
    EXPECT_EQ(list.GetCount(), 3);
}

} // namespace

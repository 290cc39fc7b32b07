/*
 * Implements the shapes of a slide, notes page or master, the text in them, and the fill colour of
 * a shape range. A shape has a text frame or a placeholder format only if one was made for it, and
 * the getters answer E_FAIL otherwise. Text lives in the frame alone; a text range is an offset
 * and a length into it, so text written through one range shows in the others. Colour works alike:
 * a pointer to a DWORD kept elsewhere is passed from range to fill to colour object, which reads
 * and writes through it.
 */
#include <powerpoint/standin/shapes.h>

#include "standin_util.h"

#include <win32/text.h>

#include <algorithm>
#include <cwctype>
#include <utility>

namespace ppt {
namespace {

// The ways UnitsOf() can cut a text; the methods of CTextRange each pick one.
enum class EUnit { Paragraph, Word, Character };

using Span = std::pair<std::size_t, std::size_t>; // offset, length

// The units of a text: paragraphs with their closing '\r', words with the
// white space after them, or single characters.
std::vector<Span> UnitsOf(const std::wstring& text, EUnit unit)
{
    // For "Hi you\rBye" the paragraphs are (0,7) and (7,3), and the words are "Hi " (0,3), "you"
    // (3,3) and "Bye" (7,3). A text that ends in '\r' has no empty paragraph after it, and an
    // empty text has no units.
    std::vector<Span> units;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at + 1;
        switch (unit) {
        case EUnit::Character:
            break;
        case EUnit::Paragraph:
            end = text.find(L'\r', at);
            end = end == std::wstring::npos ? text.size() : end + 1;
            break;
        case EUnit::Word:
            if (std::iswspace(static_cast<wint_t>(text[at]))) {
                ++at; // white space before the first word belongs to no word
                // Goes on with the while loop, past the emplace_back below, so no unit is
                // recorded.
                continue;
            }
            while (end < text.size() && !std::iswspace(static_cast<wint_t>(text[end])))
                ++end;
            // Stops at '\r' so that a word never reaches into the next paragraph; the next round
            // then skips the '\r' as leading white space.
            while (end < text.size() && std::iswspace(static_cast<wint_t>(text[end])) && text[end] != L'\r')
                ++end;
            break;
        }
        units.emplace_back(at, end - at);
        at = end;
    }
    return units;
}

// A part of the text of a frame, as a range of `count` units.
class CTextRange : public CObject<PowerPoint::TextRange> {
public:
    // `start` and `length` count characters in the whole text of the frame. `count` is only what
    // get_Count() reports and is not worked out again when the text changes.
    CTextRange(StatePtr state, CTextFrame& frame, std::size_t start, std::size_t length, LONG count)
        : CObject(std::move(state)), frame_(&frame), start_(start), length_(length), count_(count)
    {
    }

    HRESULT get_Text(BSTR* text) override { PPT_GET(Text(), text); }

    // Puts the new text in place of the range, which then covers exactly that text, so a second
    // call replaces it again. With "one two" and the range (4,3), writing "three" gives "one
    // three" and the range (4,5).
    HRESULT put_Text(BSTR text) override
    {
        PPT_ENTER();
        const std::wstring replacement = TextOf(text);
        frame_->text.replace(Start(), Length(), replacement);
        length_ = replacement.size();
        return S_OK;
    }

    HRESULT get_Count(LONG* count) override { PPT_GET(count_, count); }

    HRESULT Paragraphs(LONG start, LONG length, PowerPoint::TextRange** range) override
    {
        PPT_ENTER();
        return Sub(EUnit::Paragraph, start, length, range);
    }

    HRESULT Words(LONG start, LONG length, PowerPoint::TextRange** range) override
    {
        PPT_ENTER();
        return Sub(EUnit::Word, start, length, range);
    }

    HRESULT Characters(LONG start, LONG length, PowerPoint::TextRange** range) override
    {
        PPT_ENTER();
        return Sub(EUnit::Character, start, length, range);
    }

private:
    // The frame's text may have changed through another range since this one was made.
    std::size_t Start() const { return std::min(start_, frame_->text.size()); }
    // Measured from the clamped start, which keeps replace() and substr() within the text. A range
    // (4,3) becomes (4,1) when the text shrinks to 5 characters, and the empty (2,0) when it
    // shrinks to 2.
    std::size_t Length() const { return std::min(length_, frame_->text.size() - Start()); }
    std::wstring Text() const { return frame_->text.substr(Start(), Length()); }

    // Picks units by a number that starts at 1. A `start` below 1 means from the first unit; a
    // negative `length` means one unit when a start is given, else all of them. For the words of
    // "one two three", start 2 with length -1 gives "two ", start 2 with length 9 gives "two
    // three" with count 2, and start 0 with length -1 gives everything.
    HRESULT Sub(EUnit unit, LONG start, LONG length, PowerPoint::TextRange** range)
    {
        const std::vector<Span> units = UnitsOf(Text(), unit);
        std::size_t first = 0;
        std::size_t count = units.size();
        if (start >= 1) {
            first = static_cast<std::size_t>(start - 1);
            count = length < 0 ? 1 : static_cast<std::size_t>(length);
        } else if (length >= 0) {
            count = static_cast<std::size_t>(length);
        }
        // `first` is clamped before `count`; otherwise the unsigned subtraction on the next line
        // could wrap around.
        first = std::min(first, units.size());
        count = std::min(count, units.size() - first);
        // Past the last unit the result is an empty range at the end of this one, and text written
        // to it is inserted there.
        std::size_t offset = first < units.size() ? units[first].first : Length();
        std::size_t size = 0;
        if (count > 0) {
            const Span& last = units[first + count - 1];
            // Reaches from the start of the first unit to the end of the last, so a '\r' between
            // two words is included though it belongs to neither.
            size = last.first + last.second - offset;
        }
        // The units were found in this range's own text, so Start() is added to turn the offset
        // into one in the frame.
        CComPtr<CTextRange> sub =
            com::Make<CTextRange>(State(), *frame_, Start() + offset, size, static_cast<LONG>(count));
        return Give(sub.p, range);
    }

    // A counted reference, so the range stays usable after its shape is deleted.
    CComPtr<CTextFrame> frame_;
    std::size_t start_;
    std::size_t length_;
    LONG count_;
};

} // namespace

// SetText() makes a frame even for an empty text, so such a shape always reports one. Names are
// not checked for duplicates.
CComPtr<CShape> CShapes::AddShape(const std::wstring& name, const std::wstring& text)
{
    CComPtr<CShape> shape = com::Make<CShape>(State(), name, PowerPoint::msoAutoShape);
    shape->SetText(text);
    items.push_back(shape);
    return shape;
}

// The number in the name counts the calls on this collection and is no position: CopyFrom()
// empties the list without resetting it.
CComPtr<CShape> CShapes::AddPlaceholder(PowerPoint::PpPlaceholderType type, const std::wstring& text)
{
    CComPtr<CShape> shape =
        com::Make<CShape>(State(), L"Placeholder " + std::to_wstring(++added_), PowerPoint::msoPlaceholder);
    shape->MakePlaceholder(type);
    shape->SetText(text);
    items.push_back(shape);
    return shape;
}

// A picture gets no text frame, so get_TextFrame() fails for it.
CComPtr<CShape> CShapes::AddPicture(const std::wstring& name)
{
    CComPtr<CShape> shape = com::Make<CShape>(State(), name, PowerPoint::msoPicture);
    items.push_back(shape);
    return shape;
}

// Replaces whatever was here with clones in the same order. `other` must be a different
// collection, because the list is cleared before it is read.
void CShapes::CopyFrom(const CShapes& other)
{
    items.clear();
    for (const auto& shape : other.items)
        items.push_back(shape->Clone());
}

bool CShapes::HasPlaceholder(PowerPoint::PpPlaceholderType type) const
{
    for (const auto& shape : items) {
        if (shape->placeholderFormat && shape->placeholderFormat->type == type)
            return true;
    }
    return false;
}

// The first shape in list order with one of the three title kinds, or null. The pointer is
// borrowed from the list and carries no reference of its own.
CShape* CShapes::Title() const
{
    for (const auto& shape : items) {
        if (!shape->placeholderFormat)
            continue;
        const auto type = shape->placeholderFormat->type;
        if (type == PowerPoint::ppPlaceholderTitle || type == PowerPoint::ppPlaceholderCenterTitle ||
            type == PowerPoint::ppPlaceholderVerticalTitle)
            return shape;
    }
    return nullptr;
}

HRESULT CShapes::get_Count(LONG* count)
{
    PPT_GET(static_cast<LONG>(items.size()), count);
}

HRESULT CShapes::Item(VARIANT index, PowerPoint::Shape** shape)
{
    PPT_ENTER();
    // A text is always taken as a name, even "2". Case is ignored, and the first of several equal
    // names wins.
    if (index.vt == VT_BSTR) {
        const std::wstring wanted = win32::FoldCase(TextOf(index.bstrVal));
        for (const auto& item : items) {
            if (win32::FoldCase(item->name) == wanted)
                return Give(item.p, shape);
        }
        return E_INVALIDARG;
    }
    LONG number = 0;
    if (!IndexOf(index, number))
        return DISP_E_TYPEMISMATCH;
    if (number < 1 || static_cast<std::size_t>(number) > items.size())
        return E_INVALIDARG;
    return Give(items[static_cast<std::size_t>(number - 1)].p, shape);
}

HRESULT CShapes::get_HasTitle(PowerPoint::MsoTriState* hasTitle)
{
    PPT_GET(Title() ? PowerPoint::msoTrue : PowerPoint::msoFalse, hasTitle);
}

HRESULT CShapes::get_Title(PowerPoint::Shape** title)
{
    PPT_ENTER();
    CShape* shape = Title();
    if (!shape)
        return E_FAIL;
    return Give(shape, title);
}

// The position and size are ignored. A type may occur once, and if the collection has a source,
// the source must have it too: with only a body placeholder there, a title is refused.
HRESULT CShapes::AddPlaceholder(PowerPoint::PpPlaceholderType type, float, float, float, float,
                                PowerPoint::Shape** shape)
{
    PPT_ENTER();
    if (HasPlaceholder(type) || (source_ && !source_->HasPlaceholder(type)))
        return E_FAIL;
    return Give(AddPlaceholder(type, std::wstring()).p, shape);
}

CShape::CShape(StatePtr state, std::wstring shapeName, PowerPoint::MsoShapeType shapeType)
    : CObject(std::move(state)), name(std::move(shapeName)), type(shapeType)
{
}

// Reuses an existing frame, so text ranges already handed out see the new text.
void CShape::SetText(const std::wstring& text)
{
    if (!textFrame)
        textFrame = com::Make<CTextFrame>(State());
    textFrame->text = text;
}

std::wstring CShape::Text() const
{
    return textFrame ? textFrame->text : std::wstring();
}

// Sets the type along with the format, so that get_Type() and get_PlaceholderFormat() agree.
void CShape::MakePlaceholder(PowerPoint::PpPlaceholderType placeholderType)
{
    type = PowerPoint::msoPlaceholder;
    placeholderFormat = com::Make<CPlaceholderFormat>(State(), placeholderType);
}

// The copy gets its own frame and format, so later edits stay separate. Each is made only if the
// original has one, which keeps get_HasTextFrame() the same for both.
CComPtr<CShape> CShape::Clone() const
{
    CComPtr<CShape> copy = com::Make<CShape>(State(), name, type);
    copy->visible = visible;
    if (textFrame)
        copy->SetText(textFrame->text);
    if (placeholderFormat)
        copy->placeholderFormat = com::Make<CPlaceholderFormat>(State(), placeholderFormat->type);
    return copy;
}

HRESULT CShape::get_Name(BSTR* value)
{
    PPT_GET(name, value);
}

HRESULT CShape::get_Type(PowerPoint::MsoShapeType* value)
{
    PPT_GET(type, value);
}

HRESULT CShape::get_Visible(PowerPoint::MsoTriState* value)
{
    PPT_GET(visible, value);
}

HRESULT CShape::get_HasTextFrame(PowerPoint::MsoTriState* value)
{
    PPT_GET(textFrame ? PowerPoint::msoTrue : PowerPoint::msoFalse, value);
}

HRESULT CShape::get_TextFrame(PowerPoint::TextFrame** value)
{
    PPT_ENTER();
    if (!textFrame)
        return E_FAIL;
    return Give(textFrame.p, value);
}

HRESULT CShape::get_PlaceholderFormat(PowerPoint::PlaceholderFormat** format)
{
    PPT_ENTER();
    if (!placeholderFormat)
        return E_FAIL;
    return Give(placeholderFormat.p, format);
}

// `color` is not copied. Its owner must outlive the colour object or call Orphan() on it first.
CShapeRange::CShapeRange(StatePtr state, DWORD* color) : CObject(std::move(state))
{
    fill_ = com::Make<CFillFormat>(State(), color);
}

HRESULT CShapeRange::get_Fill(PowerPoint::FillFormat** fill)
{
    PPT_ENTER();
    return Give(fill_.p, fill);
}

CFillFormat::CFillFormat(StatePtr state, DWORD* color) : CObject(std::move(state))
{
    foreColor_ = com::Make<CColorFormat>(State(), color);
}

HRESULT CFillFormat::Solid()
{
    PPT_ENTER();
    solid = true;
    return S_OK;
}

HRESULT CFillFormat::get_ForeColor(PowerPoint::ColorFormat** color)
{
    PPT_ENTER();
    return Give(foreColor_.p, color);
}

// Takes the current value before turning the pointer to its own storage; the other way round the
// colour would be lost. Later writes no longer reach the former owner, and a second call changes
// nothing.
void CColorFormat::Orphan()
{
    own_ = *color_;
    color_ = &own_;
}

HRESULT CColorFormat::get_RGB(LONG* rgb)
{
    PPT_GET(static_cast<LONG>(*color_), rgb);
}

// Keeps the low three bytes: 0x12345678 is stored as 0x00345678.
HRESULT CColorFormat::put_RGB(LONG rgb)
{
    PPT_ENTER();
    *color_ = static_cast<DWORD>(rgb) & 0x00FFFFFF;
    return S_OK;
}

HRESULT CShapeRange::get_Count(LONG* value)
{
    PPT_GET(count, value);
}

HRESULT CPlaceholderFormat::get_Type(PowerPoint::PpPlaceholderType* value)
{
    PPT_GET(type, value);
}

HRESULT CTextFrame::get_HasText(PowerPoint::MsoTriState* hasText)
{
    PPT_GET(text.empty() ? PowerPoint::msoFalse : PowerPoint::msoTrue, hasText);
}

// Each call makes a new range over the text as long as it is now. If "abc" later grows to
// "abcdef", a range made before still covers "abc".
HRESULT CTextFrame::get_TextRange(PowerPoint::TextRange** range)
{
    PPT_ENTER();
    CComPtr<CTextRange> whole = com::Make<CTextRange>(State(), *this, 0, text.size(), 1);
    return Give(whole.p, range);
}

} // namespace ppt

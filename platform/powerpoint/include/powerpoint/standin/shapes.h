#pragma once

// Shapes and what they hold: text frames and placeholder formats.

#include <powerpoint/standin/object.h>

#include <string>
#include <vector>

namespace ppt {

class CShapes : public CObject<PowerPoint::Shapes> {
public:
    explicit CShapes(StatePtr state) : CObject(std::move(state)) {}

    /// An ordinary shape, with a text frame holding `text`.
    CComPtr<CShape> AddShape(const std::wstring& name, const std::wstring& text = L"");
    /// A placeholder with a text frame holding `text`.
    CComPtr<CShape> AddPlaceholder(PowerPoint::PpPlaceholderType type, const std::wstring& text = L"");
    /// A picture: no text frame.
    CComPtr<CShape> AddPicture(const std::wstring& name);
    void Add(CComPtr<CShape> shape) { items.push_back(std::move(shape)); }
    std::size_t size() const { return items.size(); }
    CShape& at(std::size_t index) { return *items.at(index); }
    /// AddPlaceholder on these shapes only restores placeholders that `source` has.
    void RestoreFrom(CShapes* source) { source_ = source; }
    void CopyFrom(const CShapes& other);

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(VARIANT index, PowerPoint::Shape** shape) override;
    HRESULT get_HasTitle(PowerPoint::MsoTriState* hasTitle) override;
    HRESULT get_Title(PowerPoint::Shape** title) override;
    /// Fails when a placeholder of that type is there already, or when the
    /// source of the placeholders lacks it.
    HRESULT AddPlaceholder(PowerPoint::PpPlaceholderType type, float left, float top, float width, float height,
                           PowerPoint::Shape** shape) override;

    std::vector<CComPtr<CShape>> items;

private:
    bool HasPlaceholder(PowerPoint::PpPlaceholderType type) const;
    CShape* Title() const;

    CComPtr<CShapes> source_;
    int added_ = 0;
};

class CShape : public CObject<PowerPoint::Shape> {
public:
    CShape(StatePtr state, std::wstring name, PowerPoint::MsoShapeType type);

    /// Gives the shape a text frame (when it has none) holding `text`.
    void SetText(const std::wstring& text);
    /// The text of its frame, empty without one.
    std::wstring Text() const;
    void MakePlaceholder(PowerPoint::PpPlaceholderType type);
    CComPtr<CShape> Clone() const;

    std::wstring name;
    PowerPoint::MsoShapeType type;
    PowerPoint::MsoTriState visible = PowerPoint::msoTrue;
    CComPtr<CTextFrame> textFrame;
    CComPtr<CPlaceholderFormat> placeholderFormat;

    HRESULT get_Name(BSTR* name) override;
    HRESULT get_Type(PowerPoint::MsoShapeType* type) override;
    HRESULT get_Visible(PowerPoint::MsoTriState* visible) override;
    HRESULT get_HasTextFrame(PowerPoint::MsoTriState* hasTextFrame) override;
    HRESULT get_TextFrame(PowerPoint::TextFrame** textFrame) override;
    HRESULT get_PlaceholderFormat(PowerPoint::PlaceholderFormat** format) override;
};

/// A range of shapes; as a slide's background its fill colours the slide.
class CShapeRange : public CObject<PowerPoint::ShapeRange> {
public:
    /// `color`, when given, is where the fill's fore colour is kept.
    explicit CShapeRange(StatePtr state, DWORD* color = nullptr);

    CFillFormat& Fill() { return *fill_; }

    LONG count = 1;

    HRESULT get_Count(LONG* value) override;
    HRESULT get_Fill(PowerPoint::FillFormat** fill) override;

private:
    CComPtr<CFillFormat> fill_;
};

class CFillFormat : public CObject<PowerPoint::FillFormat> {
public:
    CFillFormat(StatePtr state, DWORD* color);

    CColorFormat& ForeColor() { return *foreColor_; }

    bool solid = false;

    HRESULT Solid() override;
    HRESULT get_ForeColor(PowerPoint::ColorFormat** color) override;

private:
    CComPtr<CColorFormat> foreColor_;
};

/// A colour kept in a field of its owner, or in its own once the owner is gone.
class CColorFormat : public CObject<PowerPoint::ColorFormat> {
public:
    CColorFormat(StatePtr state, DWORD* color) : CObject(std::move(state)), color_(color ? color : &own_) {}

    /// Called by the owner that goes.
    void Orphan();

    HRESULT get_RGB(LONG* rgb) override;
    HRESULT put_RGB(LONG rgb) override;

private:
    DWORD own_ = 0;
    DWORD* color_;
};

class CPlaceholderFormat : public CObject<PowerPoint::PlaceholderFormat> {
public:
    CPlaceholderFormat(StatePtr state, PowerPoint::PpPlaceholderType placeholderType)
        : CObject(std::move(state)), type(placeholderType)
    {
    }

    PowerPoint::PpPlaceholderType type;

    HRESULT get_Type(PowerPoint::PpPlaceholderType* value) override;
};

/// The text of a shape. Paragraphs end at '\r'.
class CTextFrame : public CObject<PowerPoint::TextFrame> {
public:
    explicit CTextFrame(StatePtr state) : CObject(std::move(state)) {}

    std::wstring text;

    HRESULT get_HasText(PowerPoint::MsoTriState* hasText) override;
    HRESULT get_TextRange(PowerPoint::TextRange** range) override;
};

} // namespace ppt

/*
 * Wraps a GDI device context handle so that drawing code calls methods on an object instead of
 * passing the handle to each function. A handle arrives through Attach or CreateCompatibleDC, and
 * the inline methods forward to the global GDI function of the same name, marked with :: so that
 * the call does not find the method itself. They add no check of the handle, and GDI's own result
 * is the one sign of failure. Colours, modes, clipping and selected objects live in the DC, not in
 * the wrapper, so two wrappers of one handle see the same state.
 */
#pragma once

// The class library's device context wrapper. A CDC deletes the DC it holds
// when it is destroyed (a DC made by CreateCompatibleDC); Detach gives it up.

#include <mfc/gdi_object.h>

#include <string>

class CDC {
public:
    CDC() = default;
    virtual ~CDC();
    // A copy would hold the same handle, and both destructors would then delete it.
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;

    // Reads the member directly, so a CDC pointer that may be null must be tested before the call.
    HDC GetSafeHdc() const { return m_hDC; }
    // Lets a CDC stand where a GDI function wants an HDC; the wrapper keeps the handle.
    operator HDC() const { return m_hDC; }
    BOOL Attach(HDC dc);
    HDC Detach();
    /// A memory DC compatible with `dc`, or with the screen for null.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    /// The wrapper that holds `dc`, or a temporary one of the calling thread.
    static CDC* FromHandle(HDC dc);

    /// Each gives the previously selected object of its kind, a temporary
    /// wrapper where no wrapper owns it; null on failure.
    CGdiObject* SelectObject(CGdiObject* object);
    // Keep the returned object and select it back before the new one is destroyed: GDI does not
    // properly delete an object that is still selected.
    CBitmap* SelectObject(CBitmap* bitmap);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CGdiObject* SelectStockObject(int index);
    // A null region becomes a null handle, which removes the clip region. GDI selects a copy, so
    // the region can be changed or destroyed afterwards.
    int SelectClipRgn(CRgn* region) { return ::SelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr); }

    int SaveDC() { return ::SaveDC(m_hDC); }
    // Takes the value SaveDC returned, or a negative count back from the present: -1 restores the
    // latest save. States saved after the restored one are dropped.
    BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }

    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const;
    // Can only narrow the clip area; to widen it again, restore a saved state or select another
    // region. The right and bottom edges lie outside the area.
    int IntersectClipRect(int left, int top, int right, int bottom)
    {
        return ::IntersectClipRect(m_hDC, left, top, right, bottom);
    }
    int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
    int GetClipBox(LPRECT rect) const { return ::GetClipBox(m_hDC, rect); }

    // A null source suits raster operations that read no source, such as PATCOPY.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
    {
        return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
    }
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, DWORD rop)
    {
        return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, sourceWidth,
                            sourceHeight, rop);
    }
    BOOL AlphaBlend(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, BLENDFUNCTION blend)
    {
        return ::AlphaBlend(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, sourceWidth,
                            sourceHeight, blend);
    }

    void FillRect(LPCRECT rect, CBrush* brush)
    {
        ::FillRect(m_hDC, rect, brush ? static_cast<HBRUSH>(*brush) : nullptr);
    }
    void FrameRect(LPCRECT rect, CBrush* brush)
    {
        ::FrameRect(m_hDC, rect, brush ? static_cast<HBRUSH>(*brush) : nullptr);
    }
    /// Fills with the colour, which stays the DC's background colour, as the class library does.
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int width, int height, COLORREF color);
    /// A one-pixel frame: top and left in one colour, bottom and right in the other.
    void Draw3dRect(int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight);
    // Turns edges into a size: a rectangle with left 10, top 20, right 110 and bottom 70 is passed
    // on as x 10, y 20, width 100, height 50.
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
    {
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
    }
    /// Moves the DC's pixels; see ::ScrollDC.
    BOOL ScrollDC(int dx, int dy, LPCRECT scroll, LPCRECT clip, CRgn* update, LPRECT updateRect)
    {
        return ::ScrollDC(m_hDC, dx, dy, scroll, clip, update ? static_cast<HRGN>(*update) : nullptr, updateRect);
    }
    BOOL Rectangle(int left, int top, int right, int bottom) { return ::Rectangle(m_hDC, left, top, right, bottom); }
    BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL RoundRect(int left, int top, int right, int bottom, int width, int height)
    {
        return ::RoundRect(m_hDC, left, top, right, bottom, width, height);
    }
    BOOL Ellipse(int left, int top, int right, int bottom) { return ::Ellipse(m_hDC, left, top, right, bottom); }
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // Draws from the current position up to, but not including, the end point, which becomes the
    // new current position.
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
    BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
    COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

    BOOL TextOut(int x, int y, LPCWSTR text, int length) { return ::TextOutW(m_hDC, x, y, text, length); }
    BOOL TextOut(int x, int y, const std::wstring& text)
    {
        return TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
    }
    int DrawText(LPCWSTR text, int length, LPRECT rect, UINT format)
    {
        return ::DrawTextW(m_hDC, text, length, rect, format);
    }
    // The text is const, so the format must not hold DT_MODIFYSTRING, which lets DrawTextW write
    // into the buffer.
    int DrawText(const std::wstring& text, LPRECT rect, UINT format)
    {
        return DrawText(text.c_str(), static_cast<int>(text.size()), rect, format);
    }
    CSize GetTextExtent(LPCWSTR text, int length) const;
    CSize GetTextExtent(const std::wstring& text) const
    {
        return GetTextExtent(text.c_str(), static_cast<int>(text.size()));
    }

private:
    template <class, class>
    friend class mfc::HandleMap;
    void AttachTemporary(HDC dc) { m_hDC = dc; }
    // Clears the handle without deleting the DC, so that the destructor of a temporary wrapper
    // finds nothing to delete.
    void DetachTemporary() { m_hDC = nullptr; }
};

#pragma once

// The class library's reader of its style descriptions: plain nested tags
// (<STYLE><MENU><COLORS><LtGray>183, 183, 183</LtGray>...), no attributes.

#include <mfc/string.h>

#include <win32/gdi.h>

class CTagManager {
public:
    explicit CTagManager(LPCWSTR buffer = nullptr) : m_strBuffer(buffer) {}

    void SetBuffer(LPCWSTR buffer) { m_strBuffer = buffer; }
    const CString& GetBuffer() const { return m_strBuffer; }
    /// The text between the first <tag> and its </tag>; FALSE when either is missing.
    BOOL ExtractTag(LPCWSTR tag, CString& value) const;
    /// A colour written "r, g, b" inside <tag>.
    BOOL ReadColor(LPCWSTR tag, COLORREF& color) const;
    static BOOL ParseColor(const CString& text, COLORREF& color);

private:
    CString m_strBuffer;
};

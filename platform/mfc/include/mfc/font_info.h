#pragma once

// One installed font as the font lists show it: its family name, the script
// it is listed for (empty when the system names none), its character set,
// pitch and family, and its kind (the *_FONTTYPE bits).

#include <mfc/string.h>

#include <win32/types.h>

constexpr int RASTER_FONTTYPE = 0x0001;
constexpr int DEVICE_FONTTYPE = 0x0002;
constexpr int TRUETYPE_FONTTYPE = 0x0004;

class CMFCFontInfo {
public:
    CMFCFontInfo(LPCWSTR name, LPCWSTR script, BYTE charSet, BYTE pitchAndFamily, int type)
        : m_strName(name), m_strScript(script), m_nCharSet(charSet), m_nPitchAndFamily(pitchAndFamily), m_nType(type)
    {
    }

    /// The name, then a blank and the script in parentheses when there is one.
    CString GetFullName() const
    {
        if (m_strScript.IsEmpty())
            return m_strName;
        return m_strName + L" (" + m_strScript + L")";
    }

    CString m_strName;
    CString m_strScript;
    BYTE m_nCharSet;
    BYTE m_nPitchAndFamily;
    int m_nType;
};

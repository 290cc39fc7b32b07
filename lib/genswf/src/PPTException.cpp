/*
 * Builds the exceptions of this library and the small conversions that their texts and the COM
 * calls need. ThrowPPT joins the source file and line of a throw site into a general message,
 * while other callers append SiteText to words of their own.
 */
#include "PPTException.h"

#include "Bstr.h"
#include "Wrap.h"

#include <com/com_error.h>
#include <dvkutils/string_utils.h>
#include <win32/text.h>

namespace genswf {

CBaseException::CBaseException(int code, const std::wstring& message) : code_(code), message_(message) {}

CBaseException::~CBaseException() = default;

CPPTException::CPPTException(const std::wstring& message) : CBaseException(1, message) {}

std::wstring LineToWString(int line)
{
    return dvkutils::int_to_string(line);
}

std::wstring SourceFileToWString(const char* file)
{
    std::wstring wide;
    dvkutils::multibyte_to_wide(file ? file : "", wide, CP_ACP);
    return wide;
}

std::wstring HResultToWString(HRESULT hr)
{
    // The cast keeps the bit pattern, so E_FAIL, negative as an HRESULT, is written from
    // 0x80004005.
    return dvkutils::uint_to_hex_string(static_cast<std::uint32_t>(hr));
}

std::wstring BstrToWString(BSTR text)
{
    return dvkutils::bstr_to_string(text);
}

std::wstring SiteText(SThrowSite site)
{
    return L" in file " + SourceFileToWString(site.file) + L" at line " + LineToWString(site.line);
}

void ThrowPPT(SThrowSite site)
{
    throw CPPTException(L"PPT Exception" + SiteText(site));
}

VARIANT IndexVariant(int oneBased)
{
    VARIANT index;
    VariantInit(&index);
    index.vt = VT_I4;
    index.lVal = oneBased;
    return index;
}

// Keeps NUL characters inside the text because the length is passed along; an empty text gives a
// default CBstr without allocating.
CBstr CBstr::Counted(const std::wstring& text)
{
    if (text.empty())
        return CBstr();
    BSTR made = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!made)
        _com_issue_error(E_OUTOFMEMORY);
    return CBstr(made);
}

CBstr CBstr::UpToNul(const std::wstring& text)
{
    // c_str() is never null, so a null result can only mean that memory ran out. A text holding a,
    // NUL, b becomes just a, and an empty text still gets an allocated BSTR.
    BSTR made = SysAllocString(text.c_str());
    if (!made)
        _com_issue_error(E_OUTOFMEMORY);
    return CBstr(made);
}

std::wstring CBstr::ToString() const
{
    return BstrToWString(text_);
}

} // namespace genswf

/*
 * Converts between COM and C++ values, keeps a call count and a planned failure for each member,
 * and answers late-bound property reads. IdsOfNames turns a name into an id, and InvokeProperty
 * uses that id to find the getter or the value that overrides it.
 */
#include <powerpoint/standin/object.h>

#include "standin_util.h"

#include <crt/numbers.h>
#include <win32/text.h>

namespace ppt {

// Parsing stops at the first character that is no digit, so "11.0" gives 11.
int SState::Major() const
{
    return static_cast<int>(crt::wcstol(version.c_str(), nullptr, 10));
}

// The explicit length keeps embedded null characters. Empty text still gives an allocated BSTR, so
// null here means that memory ran out.
HRESULT GiveText(const std::wstring& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

std::wstring TextOf(BSTR text)
{
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

bool IndexOf(const VARIANT& index, LONG& value)
{
    switch (index.vt) {
    case VT_I2:
        value = index.iVal;
        return true;
    case VT_UI2:
        value = index.uiVal;
        return true;
    case VT_I4:
    case VT_INT:
        value = index.lVal;
        return true;
    case VT_UI4:
    case VT_UINT:
        // 0x7FFFFFFF is the largest number accepted; 0x80000000 would turn negative as a LONG, so
        // the result is false.
        value = static_cast<LONG>(index.ulVal);
        return index.ulVal <= 0x7FFFFFFFu;
    default:
        return false;
    }
}

// Creates the entry if needed, so a failure can be planned before the first call. S_OK lifts it.
void CMembers::Fail(const std::string& member, HRESULT hr)
{
    members_[member].failure = hr;
}

int CMembers::Calls(const std::string& member) const
{
    auto found = members_.find(member);
    return found == members_.end() ? 0 : found->second.calls;
}

// Planned failures stay in force.
void CMembers::ResetCalls()
{
    for (auto& member : members_)
        member.second.calls = 0;
}

// Refused calls count too. The version is tested before the planned failure: a member since 10
// under version "9.0" gives DISP_E_MEMBERNOTFOUND whatever was planned. A sinceMajor of 0 fits
// every version.
HRESULT CMembers::Enter(const char* member, int sinceMajor)
{
    SMember& entry = members_[member];
    ++entry.calls;
    if (sinceMajor > 0 && state_->Major() < sinceMajor)
        return DISP_E_MEMBERNOTFOUND;
    return entry.failure;
}

// A VARIANT has no destructor, so strings and references it owns must be released by hand.
CDispatchTable::~CDispatchTable()
{
    for (auto& entry : overrides_)
        VariantClear(&entry.second);
}

void CDispatchTable::Override(const std::wstring& name, const VARIANT& value)
{
    std::string member(name.begin(), name.end());
    // A new slot starts zeroed, which is VT_EMPTY; an old one is cleared by the copy.
    VariantCopy(&overrides_[member], &value);
}

// The position in the list, counted from 1, is the property's dispatch id.
void CDispatchTable::AddProperty(const std::wstring& name, int sinceMajor, Getter get)
{
    properties_.push_back(SProperty{name, std::string(name.begin(), name.end()), sinceMajor, std::move(get)});
}

HRESULT CDispatchTable::IdsOfNames(LPOLESTR* names, UINT count, DISPID* ids)
{
    PPT_ENTER_AS("GetIDsOfNames");
    if (!names || !ids)
        return E_POINTER;
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
        const std::wstring wanted = win32::FoldCase(names[i] ? names[i] : L"");
        for (std::size_t p = 0; p < properties_.size(); ++p) {
            // A version that lacks the property does not know its name either.
            if (win32::FoldCase(properties_[p].name) == wanted && State()->Major() >= properties_[p].sinceMajor)
                ids[i] = static_cast<DISPID>(p + 1);
        }
        // The loop goes on after an unknown name, so the other names still get their ids.
        if (ids[i] == DISPID_UNKNOWN)
            result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

HRESULT CDispatchTable::InvokeProperty(DISPID member, WORD flags, DISPPARAMS* params, VARIANT* result)
{
    PPT_ENTER_AS("Invoke");
    if (member < 1 || static_cast<std::size_t>(member) > properties_.size() || !(flags & DISPATCH_PROPERTYGET))
        return DISP_E_MEMBERNOTFOUND;
    if (params && params->cArgs > 0)
        return DISP_E_BADPARAMCOUNT;
    const SProperty& property = properties_[static_cast<std::size_t>(member - 1)];
    // Entered a second time under the property's own name, so that it has its own count, version
    // limit and planned failure.
    PPT_ENTER_AS(property.member.c_str(), property.sinceMajor);
    // A getter needs somewhere to write even when the caller wants no result; the local value is
    // cleared afterwards to free what it received.
    VARIANT ignored;
    VARIANT* out = result ? result : &ignored;
    VariantInit(out);
    HRESULT hr = S_OK;
    auto overridden = overrides_.find(property.member);
    if (overridden != overrides_.end())
        hr = VariantCopy(out, &overridden->second);
    else
        hr = property.get(out);
    if (!result)
        VariantClear(&ignored);
    return hr;
}

} // namespace ppt

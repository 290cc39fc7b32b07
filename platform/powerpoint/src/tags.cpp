/*
 * Keeps named texts in the order in which their names were first added. Names are upper-cased
 * before they are stored or compared, so lookups ignore case and Name returns the upper-case form.
 * The COM members turn BSTRs into strings and work on the same list as Set, Get and Has; their
 * indexes count from 1.
 */
#include <powerpoint/standin/tags.h>

#include "standin_util.h"

#include <win32/text.h>

#include <algorithm>

namespace ppt {

void CTags::Set(const std::wstring& name, const std::wstring& value)
{
    const std::wstring key = win32::UpperCase(name);
    for (auto& item : items_) {
        if (item.first == key) {
            // A new value for a known name keeps its place, so indexes stay as they were.
            item.second = value;
            return;
        }
    }
    items_.emplace_back(key, value);
}

std::wstring CTags::Get(const std::wstring& name) const
{
    const std::wstring key = win32::UpperCase(name);
    for (const auto& item : items_) {
        if (item.first == key)
            return item.second;
    }
    // An unknown name looks like an empty value here; Has tells the two apart.
    return std::wstring();
}

bool CTags::Has(const std::wstring& name) const
{
    const std::wstring key = win32::UpperCase(name);
    return std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return item.first == key; });
}

HRESULT CTags::get_Count(LONG* count)
{
    PPT_GET(static_cast<LONG>(items_.size()), count);
}

HRESULT CTags::Item(BSTR name, BSTR* value)
{
    PPT_GET(Get(TextOf(name)), value);
}

HRESULT CTags::Add(BSTR name, BSTR value)
{
    PPT_ENTER();
    // The length of a null BSTR is 0, so null and empty names are both refused.
    if (SysStringLen(name) == 0)
        return E_INVALIDARG;
    // A null value is stored as empty text, so this flag is what still tells the difference.
    lastValueWasNull = value == nullptr;
    Set(TextOf(name), TextOf(value));
    return S_OK;
}

HRESULT CTags::Delete(BSTR name)
{
    PPT_ENTER();
    const std::wstring key = win32::UpperCase(TextOf(name));
    // An unknown name is no error. Entries after a deleted one move down by one: deleting the
    // second of three makes the third number 2.
    items_.erase(std::remove_if(items_.begin(), items_.end(), [&](const auto& item) { return item.first == key; }),
                 items_.end());
    return S_OK;
}

HRESULT CTags::Name(LONG index, BSTR* name)
{
    PPT_ENTER();
    if (index < 1 || static_cast<std::size_t>(index) > items_.size())
        return E_INVALIDARG;
    return GiveText(items_[static_cast<std::size_t>(index - 1)].first, name);
}

HRESULT CTags::Value(LONG index, BSTR* value)
{
    PPT_ENTER();
    if (index < 1 || static_cast<std::size_t>(index) > items_.size())
        return E_INVALIDARG;
    return GiveText(items_[static_cast<std::size_t>(index - 1)].second, value);
}

} // namespace ppt

/*
 * Formats a GUID made by COM and assigns `text` only after both calls have succeeded.
 */
#include <dvkutils/guid.h>

#include <com/combase.h>

namespace dvkutils {

bool create_guid_string(std::wstring& text)
{
    GUID guid{};
    if (FAILED(CoCreateGuid(&guid)))
        return false;
    // 38 characters and the NUL, which StringFromGUID2 counts in its result.
    wchar_t buffer[39];
    if (StringFromGUID2(guid, buffer, 39) != 39)
        return false;
    text.assign(buffer, 38);
    return true;
}

} // namespace dvkutils

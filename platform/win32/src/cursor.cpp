#include <win32/cursor.h>

#include <win32/error.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

constexpr ULONG_PTR kSystemCursorBase = 0x10000;
constexpr ULONG_PTR kFirstResourceHandle = 0x20000;

struct Cursors {
    std::mutex lock;
    std::map<std::pair<HMODULE, std::wstring>, ULONG_PTR> loaded;
    ULONG_PTR next = kFirstResourceHandle;
    HCURSOR current = nullptr;
};

Cursors& C()
{
    static auto* cursors = new Cursors;
    return *cursors;
}

bool IsSystemCursor(ULONG_PTR id)
{
    return id == 32512 || id == 32513 || id == 32514 || id == 32515 || (id >= 32642 && id <= 32646) || id == 32648 ||
           id == 32649;
}

// One handle per module, kind and name, made at the first load.
ULONG_PTR LoadFromResources(HINSTANCE instance, LPCWSTR name, LPCWSTR type, LPCWSTR groupType, const wchar_t* kind)
{
    if (!FindResourceW(instance, name, groupType) && !FindResourceW(instance, name, type))
        return 0;
    std::wstring key = kind;
    key += IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : std::wstring(name);
    Cursors& c = C();
    std::lock_guard<std::mutex> guard(c.lock);
    auto [entry, added] = c.loaded.emplace(std::make_pair(static_cast<HMODULE>(instance), key), 0);
    if (added)
        entry->second = c.next++;
    return entry->second;
}

} // namespace

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name)
{
    const auto id = reinterpret_cast<ULONG_PTR>(name);
    if (!instance && IS_INTRESOURCE(name) && IsSystemCursor(id))
        return reinterpret_cast<HCURSOR>(kSystemCursorBase + id);
    SetLastError(ERROR_SUCCESS);
    return reinterpret_cast<HCURSOR>(LoadFromResources(instance, name, RT_CURSOR, RT_GROUP_CURSOR, L"cursor"));
}

HCURSOR SetCursor(HCURSOR cursor)
{
    Cursors& c = C();
    std::lock_guard<std::mutex> guard(c.lock);
    std::swap(cursor, c.current);
    return cursor;
}

HCURSOR GetCursor()
{
    Cursors& c = C();
    std::lock_guard<std::mutex> guard(c.lock);
    return c.current;
}

ULONG_PTR win32::SystemCursorName(HCURSOR cursor)
{
    const auto value = reinterpret_cast<ULONG_PTR>(cursor);
    if (value <= kSystemCursorBase || value >= kFirstResourceHandle)
        return 0;
    return IsSystemCursor(value - kSystemCursorBase) ? value - kSystemCursorBase : 0;
}

/*
 * Hands out cursor handles and keeps the decoded pictures of cursors loaded from module resources.
 * A handle is a number, not a pointer: system cursors take their id plus a fixed base, and
 * resource cursors take the next value of a counter that starts above that range. A resource load
 * looks in the table, decodes the PNG data and its hotspot on a miss, then stores the picture
 * under a new handle. The tables and the current cursor share one mutex.
 */
#include <win32/cursor.h>

#include <win32/error.h>
#include <win32/surface.h>

#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>

namespace {

// The bases keep the two kinds of handle apart. Id 32512 becomes 65536 + 32512 = 98048, and no
// 16-bit id can reach 0x20000, where the resource handles start.
constexpr ULONG_PTR kSystemCursorBase = 0x10000;
constexpr ULONG_PTR kFirstResourceHandle = 0x20000;

// `lock` guards the other fields. `loaded` maps module and name to a handle, and `pictures` maps
// that handle to its picture, so an entry in one needs its partner in the other.
struct Cursors {
    std::mutex lock;
    std::map<std::pair<HMODULE, std::wstring>, ULONG_PTR> loaded;
    std::map<ULONG_PTR, win32::CursorPicture> pictures;
    ULONG_PTR next = kFirstResourceHandle;
    HCURSOR current = nullptr;
};

Cursors& C()
{
    // Allocated once and never destroyed, so cursor calls made while static objects are torn down
    // still find it.
    static auto* cursors = new Cursors;
    return *cursors;
}

bool IsSystemCursor(ULONG_PTR id)
{
    return id == 32512 || id == 32513 || id == 32514 || id == 32515 || (id >= 32642 && id <= 32646) || id == 32648 ||
           id == 32649;
}

std::uint32_t BigEndian32(const BYTE* bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           bytes[3];
}

/// The "hotspot" text entry of a PNG file, when it holds two numbers inside the picture.
void ReadHotSpot(const BYTE* bytes, DWORD size, win32::CursorPicture& picture)
{
    static const char kKeyword[] = "hotspot";
    // Chunks start after the 8-byte signature, and each has 12 bytes besides its data: length,
    // type and checksum. Testing `size >= 12` first keeps `size - 12` from wrapping, and the
    // length is compared by subtraction so that a huge value cannot overflow the sum.
    for (DWORD at = 8; size >= 12 && at <= size - 12;) {
        const std::uint32_t length = BigEndian32(bytes + at);
        if (length > size - 12 - at)
            return;
        const BYTE* data = bytes + at + 8;
        // `sizeof kKeyword` is 8 because it counts the terminating zero, which is also the
        // separator between keyword and text. Data of "hotspot", a zero and "4 7" has length 11,
        // leaving 3 characters to parse.
        if (std::memcmp(bytes + at + 4, "tEXt", 4) == 0 && length > sizeof kKeyword &&
            std::memcmp(data, kKeyword, sizeof kKeyword) == 0) {
            std::istringstream text(
                std::string(reinterpret_cast<const char*>(data) + sizeof kKeyword, length - sizeof kKeyword));
            int x = 0, y = 0;
            if (text >> x >> y && x >= 0 && y >= 0 && x < picture.width && y < picture.height) {
                picture.hotSpotX = x;
                picture.hotSpotY = y;
            }
            // The first hotspot entry ends the search even when its numbers were rejected; the
            // picture then keeps the hotspot it came with.
            return;
        }
        at += 12 + length;
    }
}

bool Decode(const BYTE* bytes, DWORD size, win32::CursorPicture& picture)
{
    if (!win32::ReadPngPixels(bytes, size, picture.width, picture.height, picture.pixels))
        return false;
    ReadHotSpot(bytes, size, picture);
    return true;
}

// One handle per module and name, made at the first load of a readable picture.
ULONG_PTR LoadFromResources(HINSTANCE instance, LPCWSTR name)
{
    // Numeric names become text such as "#5", so both kinds of name fit one key type.
    std::wstring key = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name;
    Cursors& c = C();
    {
        std::lock_guard<std::mutex> guard(c.lock);
        auto found = c.loaded.find(std::make_pair(static_cast<HMODULE>(instance), key));
        if (found != c.loaded.end())
            return found->second;
    }
    HRSRC resource = FindResourceW(instance, name, RT_CURSOR);
    if (!resource)
        return 0;
    const DWORD size = SizeofResource(instance, resource);
    win32::CursorPicture picture;
    // Decoding runs without the lock, so a slow picture does not hold up other cursor calls. A
    // failure stores nothing, and the next load tries again.
    if (!Decode(static_cast<const BYTE*>(LockResource(LoadResource(instance, resource))), size, picture)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    std::lock_guard<std::mutex> guard(c.lock);
    // Another thread may have stored the same key since the first lookup. `emplace` then leaves
    // that entry alone, this picture is dropped, and both threads return the same handle.
    auto [entry, added] = c.loaded.emplace(std::make_pair(static_cast<HMODULE>(instance), key), 0);
    if (added) {
        entry->second = c.next++;
        c.pictures.emplace(entry->second, std::move(picture));
    }
    return entry->second;
}

} // namespace

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name)
{
    const auto id = reinterpret_cast<ULONG_PTR>(name);
    if (!instance && IS_INTRESOURCE(name) && IsSystemCursor(id))
        return reinterpret_cast<HCURSOR>(kSystemCursorBase + id);
    // Clears any older error, so that a null result is not read together with a code left by an
    // earlier call.
    SetLastError(ERROR_SUCCESS);
    return reinterpret_cast<HCURSOR>(LoadFromResources(instance, name));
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
    // Values outside the system range, null included, give 0; inside it the id is checked again,
    // because not every number there is a cursor.
    if (value <= kSystemCursorBase || value >= kFirstResourceHandle)
        return 0;
    return IsSystemCursor(value - kSystemCursorBase) ? value - kSystemCursorBase : 0;
}

bool win32::GetCursorPicture(HCURSOR cursor, CursorPicture* picture)
{
    Cursors& c = C();
    std::lock_guard<std::mutex> guard(c.lock);
    // System cursors have no entry in `pictures`, so they return false here and must be recognised
    // through SystemCursorName.
    auto found = c.pictures.find(reinterpret_cast<ULONG_PTR>(cursor));
    if (found == c.pictures.end() || !picture)
        return false;
    *picture = found->second;
    return true;
}

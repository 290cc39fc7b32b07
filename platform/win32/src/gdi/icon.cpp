/*
 * Loads, builds, draws and frees icons, each held as one 32-bit bitmap with premultiplied alpha
 * behind a handle. Loading reads the icon group, picks the entry that suits the wanted size,
 * decodes its PNG at that size and inserts the result in the handle table. Icons built from a
 * colour bitmap and mask are converted to the same format, so drawing needs just one alpha blend.
 * LoadIconW keeps its icons in a locked map shared by the process, and DestroyIcon consults that
 * map before it removes anything.
 */
#include <win32/icon.h>

#include "objects.h"

#include <win32/error.h>
#include <win32/metrics.h>
#include <win32/resource.h>
#include <win32/surface.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

using namespace win32::gdi;

namespace {

// The icon owns its bitmap and deletes it when the last shared pointer goes. A caller that still
// holds the result of FindIcon can therefore keep using the bitmap after the handle has been
// removed.
class Icon : public Object {
public:
    explicit Icon(HBITMAP bitmap, int width, int height) : Object(0), bitmap(bitmap), width(width), height(height) {}
    ~Icon() override { DeleteObject(bitmap); }
    HBITMAP bitmap; // 32-bit, premultiplied alpha, top-down
    int width;
    int height;
};

std::shared_ptr<Icon> FindIcon(HICON icon)
{
    return FindAs<Icon>(static_cast<HGDIOBJ>(icon));
}

// `size` is written only if the resource is found. The bytes belong to the loaded module and must
// not be freed.
const BYTE* ResourceBytes(HINSTANCE module, LPCWSTR name, LPCWSTR type, DWORD& size)
{
    HRSRC resource = FindResourceW(module, name, type);
    if (!resource)
        return nullptr;
    size = SizeofResource(module, resource);
    return static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
}

BITMAPINFO TopDown32(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height asks for top-down rows, so the first row in memory is the top of the
    // picture.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    return info;
}

/// The PNG scaled to width x height (nearest pixel) in a DIB section with premultiplied alpha.
HBITMAP Decode(const BYTE* bytes, DWORD size, int width, int height)
{
    int sourceWidth = 0, sourceHeight = 0;
    std::vector<std::uint32_t> pixels;
    if (!win32::ReadPngPixels(bytes, size, sourceWidth, sourceHeight, pixels))
        return nullptr;
    // If either dimension is missing, both are taken from the PNG.
    if (width <= 0 || height <= 0) {
        width = sourceWidth;
        height = sourceHeight;
    }
    const BITMAPINFO info = TopDown32(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return nullptr;
    auto* out = static_cast<BYTE*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer scaling picks the source pixel: when 32 rows shrink to 16, output row 5
            // reads row 5 * 32 / 16 = 10. As y stays below `height`, the result stays below
            // `sourceHeight`.
            const auto* from =
                reinterpret_cast<const BYTE*>(&pixels[static_cast<size_t>(y * sourceHeight / height) * sourceWidth +
                                                      static_cast<size_t>(x * sourceWidth / width)]);
            BYTE* to = out + (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4;
            const unsigned alpha = from[3];
            // AlphaBlend expects colour already multiplied by alpha. Adding 127 rounds to the
            // nearest value: 201 at alpha 128 becomes 25855 / 255 = 101, where plain division
            // would give 100.
            for (int c = 0; c < 3; ++c)
                to[c] = static_cast<BYTE>((from[c] * alpha + 127) / 255);
            to[3] = static_cast<BYTE>(alpha);
        }
    return bitmap;
}

/// The RT_ICON id of the group's entry nearest to `wanted` pixels, and its size.
bool ChooseEntry(const BYTE* group, DWORD size, int wanted, int& id, int& entrySize)
{
    // The group is text made of pairs, a size followed by an icon id. Given "16 1 32 2 48 3", a
    // wanted size of 24 picks 32, the smallest that is large enough, while 64 picks 48, the
    // largest there is. Reading stops at the first text that is not a number.
    std::istringstream lines(std::string(reinterpret_cast<const char*>(group), size));
    int best = 0, bestId = 0, largest = 0, largestId = 0, first = 0, firstId = 0;
    for (int entry, icon; lines >> entry >> icon;) {
        if (!first) {
            first = entry;
            firstId = icon;
        }
        if (entry > largest) {
            largest = entry;
            largestId = icon;
        }
        if (entry >= wanted && (!best || entry < best)) {
            best = entry;
            bestId = icon;
        }
    }
    if (!first)
        return false;
    // Without a wanted size the first entry listed wins, whatever its size.
    if (wanted <= 0) {
        id = firstId;
        entrySize = first;
    } else {
        id = best ? bestId : largestId;
        entrySize = best ? best : largest;
    }
    return true;
}

// The icons LoadIconW handed out, by module and name.
struct SharedIcons {
    // Must be held for every read or change of `icons`.
    std::mutex lock;
    std::map<std::pair<HINSTANCE, std::wstring>, HICON> icons;
};

SharedIcons& Shared()
{
    // The object is never destroyed, so the map and its lock remain usable while other statics are
    // torn down at exit.
    static auto* shared = new SharedIcons;
    return *shared;
}

HICON LoadIconOfSize(HINSTANCE module, LPCWSTR name, int width, int height, UINT flags)
{
    // The system size replaces only a dimension that is zero; one given by the caller is kept.
    if ((flags & LR_DEFAULTSIZE) && width == 0)
        width = GetSystemMetrics(SM_CXICON);
    if ((flags & LR_DEFAULTSIZE) && height == 0)
        height = GetSystemMetrics(SM_CYICON);
    DWORD groupSize = 0;
    const BYTE* group = ResourceBytes(module, name, RT_GROUP_ICON, groupSize);
    int id = 0, entrySize = 0;
    if (!group || !ChooseEntry(group, groupSize, std::max(width, height), id, entrySize)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // If a dimension is still missing, both take the chosen entry's size, which makes the icon
    // square.
    if (width <= 0 || height <= 0)
        width = height = entrySize;
    DWORD pictureSize = 0;
    const BYTE* picture = ResourceBytes(module, MAKEINTRESOURCEW(id), RT_ICON, pictureSize);
    HBITMAP bitmap = picture ? Decode(picture, pictureSize, width, height) : nullptr;
    if (!bitmap) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // From here the Icon object owns the bitmap, so no other code may delete it.
    return static_cast<HICON>(Insert(std::make_shared<Icon>(bitmap, width, height)));
}

} // namespace

HANDLE LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, int width, int height, UINT flags)
{
    switch (type) {
    case IMAGE_ICON:
        // This makes a new icon on every call and does not enter it in the shared map, so
        // DestroyIcon really frees it.
        return LoadIconOfSize(module, name, width, height, flags);
    case IMAGE_BITMAP:
        return LoadBitmapW(module, name);
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HICON LoadIconW(HINSTANCE module, LPCWSTR name)
{
    SharedIcons& shared = Shared();
    // A numeric resource name is not a readable pointer, so it is turned into text: 101 becomes
    // "#101".
    const std::wstring key =
        IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : std::wstring(name);
    // The lock is held during loading too, so two threads asking for the same icon cannot both
    // create it.
    std::lock_guard<std::mutex> guard(shared.lock);
    auto found = shared.icons.find({module, key});
    // A remembered handle counts only if it still finds an icon; otherwise the icon is loaded
    // again and its entry replaced. Failures are not stored, so a later call tries again.
    if (found != shared.icons.end() && FindIcon(found->second))
        return found->second;
    HICON icon = LoadIconOfSize(module, name, 0, 0, LR_DEFAULTSIZE);
    if (icon)
        shared.icons[{module, key}] = icon;
    return icon;
}

HICON CreateIconIndirect(const ICONINFO* info)
{
    BITMAP colour{};
    if (!info || !info->hbmColor || GetObjectW(info->hbmColor, sizeof colour, &colour) == 0 || colour.bmWidth <= 0 ||
        colour.bmHeight == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const int width = colour.bmWidth, height = std::abs(colour.bmHeight);
    BITMAPINFO header = TopDown32(width, height);
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The mask starts as zeros, which means opaque, so an icon without a mask bitmap is fully
    // visible unless its colour bitmap carries alpha.
    std::vector<std::uint32_t> pixels(count), mask(count, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    const bool read =
        GetDIBits(dc, info->hbmColor, 0, static_cast<UINT>(height), pixels.data(), &header, DIB_RGB_COLORS) == height;
    if (read && info->hbmMask)
        GetDIBits(dc, info->hbmMask, 0, static_cast<UINT>(height), mask.data(), &header, DIB_RGB_COLORS);
    DeleteDC(dc);
    if (!read)
        return nullptr;
    bool hasAlpha = colour.bmBitsPixel == 32;
    // A 32-bit bitmap whose alpha bytes are all zero is treated as having no alpha. Taken
    // literally it would be invisible, so the mask decides instead.
    if (hasAlpha)
        hasAlpha = std::any_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) != 0; });
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return nullptr;
    auto* out = static_cast<std::uint32_t*>(bits);
    for (size_t i = 0; i < count; ++i) {
        const std::uint32_t p = pixels[i];
        // Without usable alpha, a non-black mask pixel is transparent and a black one opaque.
        const std::uint32_t alpha = hasAlpha ? p >> 24 : ((mask[i] & 0xFFFFFFu) ? 0 : 255);
        // Each channel is multiplied in place and shifted back. The pixel 0x80FF0000 has alpha
        // 128, so red 255 becomes 128 and the result is 0x80800000.
        auto channel = [&](int shift) { return ((((p >> shift) & 0xFF) * alpha + 127) / 255) << shift; };
        out[i] = (alpha << 24) | channel(16) | channel(8) | channel(0);
    }
    return static_cast<HICON>(Insert(std::make_shared<Icon>(bitmap, width, height)));
}

BOOL DestroyIcon(HICON icon)
{
    if (!FindIcon(icon))
        return FALSE;
    {
        SharedIcons& shared = Shared();
        std::lock_guard<std::mutex> guard(shared.lock);
        // The map is keyed by name, so finding a handle takes a walk through it. A shared icon
        // reports success but stays alive. The lock is released before Remove is called for
        // others.
        for (const auto& [key, sharedIcon] : shared.icons)
            if (sharedIcon == icon)
                return TRUE; // shared icons live as long as the process
    }
    return Remove(static_cast<HGDIOBJ>(icon)) ? TRUE : FALSE;
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON handle, int width, int height, UINT, HBRUSH background, UINT flags)
{
    auto icon = FindIcon(handle);
    if (!icon || !FindDC(dc))
        return FALSE;
    // Each zero dimension is settled by itself, from the system metric or from the icon's own
    // size.
    if (width == 0)
        width = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : icon->width;
    if (height == 0)
        height = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : icon->height;
    // The background goes down first so that it shows through transparent parts. Without a brush
    // the icon blends with what is already there.
    if (background) {
        const RECT area{x, y, x + width, y + height};
        FillRect(dc, &area, background);
    }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, icon->bitmap);
    // The whole icon is stretched to the requested size. A constant alpha of 255 leaves
    // transparency to the pixels alone.
    const BOOL drawn = old ? AlphaBlend(dc, x, y, width, height, memory, 0, 0, icon->width, icon->height,
                                        BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA})
                           : FALSE;
    // The old bitmap is selected again before the memory DC is deleted, so the icon's bitmap is
    // free to be selected for the next draw.
    if (old)
        SelectObject(memory, old);
    DeleteDC(memory);
    return drawn;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    // Zero sizes together with DI_DEFAULTSIZE draw at the system icon size, not at the icon's own.
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}

bool win32::GetIconSize(HICON handle, SIZE* size)
{
    // On failure `size` is left untouched.
    auto icon = FindIcon(handle);
    if (!icon || !size)
        return false;
    *size = SIZE{icon->width, icon->height};
    return true;
}

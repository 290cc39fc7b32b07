#pragma once

// Icons from resources: a RT_GROUP_ICON resource lists the sizes of one icon,
// one line each, as the size in pixels and the id of the RT_ICON resource that
// holds that size as a PNG picture with alpha:
//
//   16 1281
//   32 1282
//
// Icons draw with per-pixel alpha. LoadImageW loads bitmaps too.

#include <win32/gdi.h>

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
constexpr UINT IMAGE_CURSOR = 2;

constexpr UINT LR_DEFAULTCOLOR = 0x0000;
constexpr UINT LR_DEFAULTSIZE = 0x0040;
constexpr UINT LR_SHARED = 0x8000;

constexpr UINT DI_MASK = 0x0001;
constexpr UINT DI_IMAGE = 0x0002;
constexpr UINT DI_NORMAL = 0x0003;
constexpr UINT DI_DEFAULTSIZE = 0x0008;

/// An icon of the group nearest to `width` x `height` (the smallest size not
/// below it, else the largest), scaled to that size; with 0 and LR_DEFAULTSIZE
/// the system's icon size, with 0 alone the size of the first entry. A bitmap
/// for IMAGE_BITMAP. Null (ERROR_RESOURCE_NAME_NOT_FOUND) when the module lacks it.
HANDLE LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, int width, int height, UINT flags);
/// The icon at the system's icon size (SM_CXICON), shared: every call for one
/// module and name gives the same handle, which DestroyIcon leaves alone.
HICON LoadIconW(HINSTANCE module, LPCWSTR name);
BOOL DestroyIcon(HICON icon);

struct ICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};

/// An icon of the colour bitmap's size from copies of the two bitmaps: a
/// 32-bit colour bitmap with any alpha keeps its (straight) alpha, otherwise
/// the mask's set pixels are transparent. The caller keeps both bitmaps.
HICON CreateIconIndirect(const ICONINFO* info);
/// Draws the icon blended over the DC, at its own size for 0 x 0 (the system's
/// icon size with DI_DEFAULTSIZE).
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH background, UINT flags);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

inline HANDLE LoadImage(HINSTANCE module, LPCWSTR name, UINT type, int width, int height, UINT flags)
{
    return LoadImageW(module, name, type, width, height, flags);
}
inline HICON LoadIcon(HINSTANCE module, LPCWSTR name)
{
    return LoadIconW(module, name);
}

namespace win32 {
/// The icon's size in pixels; false for an icon that is not valid.
bool GetIconSize(HICON icon, SIZE* size);
} // namespace win32

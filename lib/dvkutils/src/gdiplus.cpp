/*
 * Keeps GDI+ running through a holder object and decodes image resources into bitmaps by way of a
 * memory stream. Decoding needs GDI+ started, so a holder has to be alive before the loader is
 * called and until the bitmap is deleted.
 */
#include <dvkutils/gdiplus.h>

#include <com/stream.h>
#include <gdiplus/gdiplus.h>

#include <cstring>
#include <new>

namespace dvkutils {

gdiplus_holder::gdiplus_holder()
{
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok)
        token_ = 0;
}

gdiplus_holder::~gdiplus_holder()
{
    if (token_ != 0)
        Gdiplus::GdiplusShutdown(token_);
}

Gdiplus::Bitmap* load_image_from_resource(UINT id, HMODULE module, const wchar_t* type)
{
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id & 0xFFFF), type);
    if (!resource)
        return nullptr;
    const DWORD size = SizeofResource(module, resource);
    if (size == 0)
        return nullptr;
    HGLOBAL loaded = LoadResource(module, resource);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return nullptr;
    // CreateStreamOnHGlobal needs a movable GlobalAlloc block, which resource memory is not, hence
    // the copy.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block)
        return nullptr;
    void* copy = GlobalLock(block);
    std::memcpy(copy, bytes, size);
    GlobalUnlock(block);
    IStream* stream = nullptr;
    // TRUE hands the block to the stream, which frees it on its last release; only when no stream
    // was made is it freed here.
    if (FAILED(CreateStreamOnHGlobal(block, TRUE, &stream))) {
        GlobalFree(block);
        return nullptr;
    }
    auto* bitmap = new (std::nothrow) Gdiplus::Bitmap(stream, FALSE);
    // The bitmap holds its own reference to the stream, so this one can go at once.
    stream->Release();
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok) {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

} // namespace dvkutils

// A picture from outside: decoded by the GDI+ stand-in from a stream and drawn
// scaled into a small picture, as the program draws the pictures it shows.

#include <gdiplus/gdiplus.h>

#include <com/stream.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (size != 0)
        std::copy(data, data + size, static_cast<BYTE*>(GlobalLock(block)));
    GlobalUnlock(block);
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(block, TRUE, &stream)))
        __builtin_trap();
    Gdiplus::Bitmap picture(stream);
    stream->Release();
    if (picture.GetLastStatus() != Gdiplus::Ok)
        return 0;
    Gdiplus::Bitmap canvas(40, 30);
    Gdiplus::Graphics graphics(&canvas);
    graphics.DrawImage(&picture, Gdiplus::Rect(0, 0, 40, 30));
    Gdiplus::Color color;
    picture.GetPixel(static_cast<INT>(picture.GetWidth()) - 1, static_cast<INT>(picture.GetHeight()) - 1, &color);
    return 0;
}

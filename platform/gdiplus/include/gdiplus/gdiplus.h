#pragma once

// GDI+: start-up by token, bitmaps decoded from PNG, JPEG, BMP and GIF files
// and streams or made from GDI bitmaps, pixel access, drawing images on a DC
// or on another image, and saving as PNG.
//
// Pixels are kept as 32-bit BGRA with straight alpha. Objects made while GDI+
// is not started report GdiplusNotInitialized.

#include <com/guid.h>
#include <win32/gdi.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct IStream;

namespace Gdiplus {

using ARGB = DWORD;
using PixelFormat = INT;
using REAL = float;

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
};

constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;

enum ImageLockMode { ImageLockModeRead = 1, ImageLockModeWrite = 2, ImageLockModeUserInputBuf = 4 };

enum InterpolationMode {
    InterpolationModeDefault = 0,
    InterpolationModeLowQuality = 1,
    InterpolationModeHighQuality = 2,
    InterpolationModeBilinear = 3,
    InterpolationModeBicubic = 4,
    InterpolationModeNearestNeighbor = 5,
    InterpolationModeHighQualityBilinear = 6,
    InterpolationModeHighQualityBicubic = 7,
};

enum Unit { UnitWorld = 0, UnitDisplay = 1, UnitPixel = 2, UnitPoint = 3 };

enum FontStyle { FontStyleRegular = 0, FontStyleBold = 1, FontStyleItalic = 2 };

enum TextRenderingHint {
    TextRenderingHintSystemDefault = 0,
    TextRenderingHintSingleBitPerPixelGridFit = 1,
    TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3,
    TextRenderingHintAntiAlias = 4,
    TextRenderingHintClearTypeGridFit = 5,
};

using DebugEventProc = void (*)(INT level, CHAR* message);

struct GdiplusStartupInput {
    explicit GdiplusStartupInput(DebugEventProc callback = nullptr, BOOL suppressBackgroundThread = FALSE,
                                 BOOL suppressExternalCodecs = FALSE)
        : DebugEventCallback(callback), SuppressBackgroundThread(suppressBackgroundThread),
          SuppressExternalCodecs(suppressExternalCodecs)
    {
    }
    UINT GdiplusVersion = 1;
    DebugEventProc DebugEventCallback;
    BOOL SuppressBackgroundThread;
    BOOL SuppressExternalCodecs;
};

struct GdiplusStartupOutput {
    void* NotificationHook;
    void* NotificationUnhook;
};

/// Each start-up gets a token of its own; GDI+ runs while any start-up has not
/// been shut down. Versions 1 to 3 are accepted.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
/// Ends the start-up of `token`; unknown tokens are ignored.
void GdiplusShutdown(ULONG_PTR token);

class Color {
public:
    Color() = default;
    Color(BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(255, r, g, b)) {}
    Color(BYTE a, BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(a, r, g, b)) {}
    explicit Color(ARGB argb) : argb_(argb) {}
    static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b)
    {
        return (static_cast<ARGB>(a) << 24) | (static_cast<ARGB>(r) << 16) | (static_cast<ARGB>(g) << 8) | b;
    }
    ARGB GetValue() const { return argb_; }
    void SetValue(ARGB argb) { argb_ = argb; }
    BYTE GetA() const { return static_cast<BYTE>(argb_ >> 24); }
    BYTE GetR() const { return static_cast<BYTE>(argb_ >> 16); }
    BYTE GetG() const { return static_cast<BYTE>(argb_ >> 8); }
    BYTE GetB() const { return static_cast<BYTE>(argb_); }
    COLORREF ToCOLORREF() const { return RGB(GetR(), GetG(), GetB()); }

private:
    ARGB argb_ = 0xFF000000;
};

class Rect {
public:
    Rect() = default;
    Rect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) {}
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
};

struct BitmapData {
    UINT Width;
    UINT Height;
    INT Stride;
    Gdiplus::PixelFormat PixelFormat;
    void* Scan0;
    UINT_PTR Reserved;
};

struct EncoderParameters;

struct ImageCodecInfo {
    CLSID Clsid;
    GUID FormatID;
    const WCHAR* CodecName;
    const WCHAR* DllName;
    const WCHAR* FormatDescription;
    const WCHAR* FilenameExtension;
    const WCHAR* MimeType;
    DWORD Flags;
    DWORD Version;
    DWORD SigCount;
    DWORD SigSize;
    const BYTE* SigPattern;
    const BYTE* SigMask;
};

/// The encoders: PNG only.
Status GetImageEncodersSize(UINT* count, UINT* size);
Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders);

class Image {
public:
    virtual ~Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    /// The caller deletes the result; check GetLastStatus.
    static Image* FromFile(const WCHAR* fileName, BOOL useEmbeddedColorManagement = FALSE);
    static Image* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);

    UINT GetWidth() const { return static_cast<UINT>(width_); }
    UINT GetHeight() const { return static_cast<UINT>(height_); }
    PixelFormat GetPixelFormat() const { return format_; }
    Status GetLastStatus() const { return status_; }
    /// `encoder` must be the PNG encoder's id.
    Status Save(const WCHAR* fileName, const CLSID* encoder, const EncoderParameters* parameters = nullptr);

protected:
    Image() = default;
    void Load(const std::vector<BYTE>& bytes);
    void LoadFile(const WCHAR* fileName);
    void LoadStream(IStream* stream);
    Status SetStatus(Status status) const
    {
        if (status != Ok)
            status_ = status;
        return status;
    }

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat32bppARGB;
    std::vector<std::uint32_t> pixels_; // BGRA bytes, straight alpha, top row first
    mutable Status status_ = Ok;

    friend class Graphics;
};

class Bitmap : public Image {
public:
    explicit Bitmap(const WCHAR* fileName, BOOL useEmbeddedColorManagement = FALSE);
    explicit Bitmap(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
    /// The GDI bitmap's colours; its fourth byte is not taken as alpha.
    Bitmap(HBITMAP bitmap, HPALETTE palette);

    static Bitmap* FromFile(const WCHAR* fileName, BOOL useEmbeddedColorManagement = FALSE);
    static Bitmap* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    static Bitmap* FromHBITMAP(HBITMAP bitmap, HPALETTE palette);

    /// A copy of the pixels in `format` (24bppRGB, 32bppRGB, 32bppARGB or
    /// 32bppPARGB); UnlockBits writes a copy locked for writing back.
    Status LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data);
    Status UnlockBits(BitmapData* data);
    Status GetPixel(INT x, INT y, Color* color) const;
    Status SetPixel(INT x, INT y, const Color& color);
    /// A new top-down 32-bit DIB section of the picture over `background`
    /// (premultiplied where the result is not opaque); the caller deletes it.
    Status GetHBITMAP(const Color& background, HBITMAP* bitmap) const;

private:
    struct Lock {
        Rect rect;
        UINT flags;
        PixelFormat format;
        std::vector<BYTE> bytes;
    };
    std::unique_ptr<Lock> lock_;
};

struct PointF {
    PointF() = default;
    PointF(REAL x, REAL y) : X(x), Y(y) {}
    REAL X = 0;
    REAL Y = 0;
};

struct RectF {
    RectF() = default;
    RectF(REAL x, REAL y, REAL width, REAL height) : X(x), Y(y), Width(width), Height(height) {}
    REAL X = 0;
    REAL Y = 0;
    REAL Width = 0;
    REAL Height = 0;
};

/// A font family by name. Text is drawn with the one family the layer
/// installs (as GDI's), so any named family is available; an empty name is not.
class FontFamily {
public:
    FontFamily() : status_(FontFamilyNotFound) {}
    explicit FontFamily(const WCHAR* name, const void* collection = nullptr);
    static const FontFamily* GenericSansSerif();
    BOOL IsAvailable() const { return status_ == Ok; }
    Status GetLastStatus() const { return status_; }
    const std::wstring& GetName() const { return name_; }

private:
    std::wstring name_;
    Status status_ = Ok;
};

class Font {
public:
    /// `emSize` in `unit` (pixels or points).
    Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
    Status GetLastStatus() const { return status_; }
    /// The em size in pixels.
    REAL GetPixelSize() const { return pixels_; }
    INT GetStyle() const { return style_; }
    const std::wstring& GetFamilyName() const { return family_; }

private:
    std::wstring family_;
    REAL pixels_ = 0;
    INT style_ = FontStyleRegular;
    Status status_ = Ok;
};

class Brush {
public:
    virtual ~Brush() = default;
};

class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color) : color_(color) {}
    Status GetColor(Color* color) const
    {
        *color = color_;
        return Ok;
    }

private:
    Color color_;
};

class Graphics {
public:
    explicit Graphics(HDC dc);
    explicit Graphics(Image* image);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    static Graphics* FromHDC(HDC dc) { return new Graphics(dc); }
    static Graphics* FromImage(Image* image) { return new Graphics(image); }

    Status GetLastStatus() const { return status_; }
    Status SetInterpolationMode(InterpolationMode mode);
    Status Clear(const Color& color);
    Status DrawImage(Image* image, INT x, INT y);
    Status DrawImage(Image* image, INT x, INT y, INT width, INT height);
    Status DrawImage(Image* image, const Rect& dest);
    /// Text is always drawn antialiased: the hint is accepted and changes nothing.
    Status SetTextRenderingHint(TextRenderingHint hint);
    /// Text is drawn on a graphics of a device context (NotImplemented on an
    /// image's), in one line from `origin` (its top left).
    Status MeasureString(const WCHAR* text, INT length, const Font* font, const PointF& origin, RectF* bounds) const;
    Status DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin, const Brush* brush);
    Status DrawImage(Image* image, const Rect& dest, INT sourceX, INT sourceY, INT sourceWidth, INT sourceHeight,
                     Unit sourceUnit, const void* attributes = nullptr, void* callback = nullptr,
                     void* callbackData = nullptr);

private:
    HDC dc_ = nullptr;
    Image* image_ = nullptr;
    InterpolationMode interpolation_ = InterpolationModeBilinear;
    Status status_ = Ok;
};

} // namespace Gdiplus

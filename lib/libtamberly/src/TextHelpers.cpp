/*
 * Creates fonts with Tahoma as the fallback face and shortens text to a character limit.
 */
#include <libtamberly/TextHelpers.h>

#include <mfc/gdi_object.h>

namespace {

HFONT MakeFont(int height, const wchar_t* face, int weight)
{
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

} // namespace

// On success `font` owns the handle. False means that neither face could be created or that `font`
// was already in use.
bool CreateFontWithFallback(CFont& font, int height, const std::wstring& faceName, int weight)
{
    HFONT handle = MakeFont(height, faceName.c_str(), weight);
    if (!handle)
        handle = MakeFont(height, L"Tahoma", weight);
    if (handle && !font.Attach(handle)) {
        DeleteObject(handle); // the font object already held one
        return false;
    }
    return handle != nullptr;
}

std::wstring TruncateWithEllipsis(const std::wstring& text, std::size_t maxChars)
{
    if (text.size() <= maxChars)
        return text;
    // The ellipsis counts towards the limit: "abcdef" with 4 becomes three letters and the
    // ellipsis.
    if (maxChars <= 1)
        return text.substr(0, maxChars);
    return text.substr(0, maxChars - 1) + L'\u2026';
}

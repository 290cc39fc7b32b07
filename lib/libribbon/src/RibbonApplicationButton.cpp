/*
 * Sets the application button's picture from a file or a bitmap. Both SetImage overloads prepare a
 * square bitmap of kImageSize and give it to Take, which deletes it after use.
 */
#include <libribbon/RibbonApplicationButton.h>

#include "PreparedBitmap.h"

#include <stdexcept>

namespace libribbon {

CRibbonApplicationButton::CRibbonApplicationButton(std::wstring id) : id_(std::move(id)) {}

bool CRibbonApplicationButton::SetImage(const std::wstring& path)
{
    return Take(PreparePictureFile(path, CSize(kImageSize, kImageSize)));
}

bool CRibbonApplicationButton::SetImage(HBITMAP bitmap)
{
    return Take(PrepareBitmap(bitmap, CSize(kImageSize, kImageSize)));
}

bool CRibbonApplicationButton::Take(HBITMAP prepared)
{
    // Null means that the source could not be read, and the button keeps its present picture.
    if (!prepared)
        return false;
    element_.CMFCRibbonApplicationButton::SetImage(prepared);
    ::DeleteObject(prepared);
    return true;
}

void CRibbonApplicationButton::FireCommand()
{
    throw std::logic_error("not implemented");
}

} // namespace libribbon

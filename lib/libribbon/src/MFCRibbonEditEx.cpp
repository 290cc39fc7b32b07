/*
 * Gives the ribbon edit box creation through its runtime class and forwards its construction
 * arguments unchanged.
 */
#include <libribbon/MFCRibbonEditEx.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonEditEx, CMFCRibbonEdit)

CMFCRibbonEditEx::CMFCRibbonEditEx() = default;

CMFCRibbonEditEx::CMFCRibbonEditEx(UINT id, int width, LPCWSTR label, int imageIndex)
    : CMFCRibbonEdit(id, width, label, imageIndex)
{
}

} // namespace libribbon

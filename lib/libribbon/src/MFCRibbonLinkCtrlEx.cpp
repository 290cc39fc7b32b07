/*
 * Supplies the ribbon link control with runtime creation and a default constructor.
 */
#include <libribbon/MFCRibbonLinkCtrlEx.h>

namespace libribbon {

IMPLEMENT_DYNCREATE(CMFCRibbonLinkCtrlEx, CMFCRibbonLinkCtrl)

CMFCRibbonLinkCtrlEx::CMFCRibbonLinkCtrlEx() = default;

} // namespace libribbon

/*
 * Creates an MFC separator, horizontal or vertical, under one shared id.
 */
#include <libribbon/RibbonSeparator.h>

namespace libribbon {

CRibbonSeparator::CRibbonSeparator(IRibbonEx& ribbon, bool horizontal, bool released)
    : IRibbonElementControlImpl(ribbon, kId, released, [horizontal] { return new CMFCRibbonSeparator(horizontal); })
{
}

} // namespace libribbon

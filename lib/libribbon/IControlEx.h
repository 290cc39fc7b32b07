#pragma once

#include <libribbon/IRibbonEventDispatcher.h>

class CMFCRibbonBaseElement;

namespace libribbon {

class IRibbonTabPanel;

/// The library-internal side of a control of the kind interface I.
template <class I>
class IControlEx : public I, public IRibbonEventDispatcher {
public:
    virtual CMFCRibbonBaseElement* GetMfcElement() = 0;
    /// The panel takes the element over.
    virtual bool AttachMfcElement(IRibbonTabPanel* panel) = 0;
    /// The element belongs to the control again.
    virtual bool DetachMfcElement() = 0;
    virtual const CMFCRibbonBaseElement* GetMfcElement() const = 0;
    virtual void DisableMfcControl(bool disable) = 0;
    virtual bool IsMfcControlDisabled() const = 0;
};

} // namespace libribbon

/*
 * Passes an enabled state on to one ribbon control, while SetChecked and Show throw because this
 * class does not support them.
 */
#include <tamberly/RibbonControlStateListener.h>

#include <libribbon/IRibbonControl.h>

#include <stdexcept>

namespace libtamberly {

void CRibbonControlStateListener::Enable(bool enable)
{
    // The extra condition can only hold the control back; it is not asked when enable is false.
    if (control_)
        control_->Enable(enable && (!allowed_ || allowed_()));
}

void CRibbonControlStateListener::SetChecked(bool)
{
    throw std::logic_error("must be implemented at derived class");
}

void CRibbonControlStateListener::Show(bool)
{
    throw std::logic_error("must be implemented at derived class");
}

} // namespace libtamberly

#include "RibbonFrame.h"

namespace libribbon::testing {

BEGIN_MESSAGE_MAP(CRibbonFrame, CFrameWndEx)
ON_WM_CREATE()
END_MESSAGE_MAP()

} // namespace libribbon::testing

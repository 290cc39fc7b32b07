/*
 * Edit box that lets through only digits, backspace and a single decimal point, by deciding for
 * each typed character whether the default procedure sees it.
 */
#include <tamberly_ui/NubmberEditBox.h>

namespace libtamberly {

std::wstring CNubmberEditBox::GetText() const
{
    wchar_t text[81] = {};
    GetWindowText(text, 81);
    return text;
}

LRESULT CNubmberEditBox::OnChar(UINT, WPARAM wParam, LPARAM, BOOL& handled)
{
    const auto character = static_cast<wchar_t>(wParam);
    const bool digit = character >= L'0' && character <= L'9';
    // With "1.5" in the box, a second point is refused.
    const bool point = character == L'.' && GetText().find(L'.') == std::wstring::npos;
    // Anything else is swallowed; letting the default procedure run inserts it.
    handled = !(digit || point || character == L'\b');
    return 0;
}

LRESULT CNubmberEditBox::OnCreate(UINT, WPARAM, LPARAM, BOOL& handled)
{
    LimitText(4);
    handled = FALSE;
    return 0;
}

} // namespace libtamberly

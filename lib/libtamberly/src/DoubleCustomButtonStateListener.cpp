/*
 * Turns a checked flag into a button pair's state: checked selects the second button, unchecked
 * the first.
 */
#include <libtamberly/DoubleCustomButtonEx.h>
#include <libtamberly/DoubleCustomButtonStateListener.h>

namespace libtamberly {

void CDoubleCustomButtonStateListener::SetChecked(bool checked)
{
    pair_.SetState(checked ? CDoubleCustomButtonEx::kSecond : CDoubleCustomButtonEx::kFirst);
}

void CDoubleCustomButtonStateListener::Show(bool show)
{
    pair_.Show(show);
}

} // namespace libtamberly

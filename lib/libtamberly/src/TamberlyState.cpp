/*
 * Holds the application state as a number and tells listeners when it changes. The helper ties a
 * listener's registration to its own lifetime.
 */
#include <libtamberly/TamberlyState.h>

#include <libtamberly/Editor.h>

namespace libtamberly {

CTamberlyState& CTamberlyState::Set(const unsigned int& state)
{
    if (state == state_)
        return *this;
    // Stored before the dispatch, so a listener that reads the state sees the new value.
    state_ = state;
    DispatchValue(state_);
    return *this;
}

CTamberlyState::CListenerHelper::CListenerHelper() : state_(&controller::CEditor::Instance().GetState())
{
    cookie_ = state_->AddListener([this](const unsigned int& state) { OnStateEvent(state); });
}

CTamberlyState::CListenerHelper::~CListenerHelper()
{
    StopStateListening();
}

void CTamberlyState::CListenerHelper::StopStateListening()
{
    if (state_)
        state_->RemoveListener(cookie_);
    // Makes a second call harmless, such as the destructor's after an explicit stop.
    state_ = nullptr;
}

} // namespace libtamberly

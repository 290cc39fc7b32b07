#pragma once

#include <libtamberly/Editor.h>
#include <libtamberly/IPresentationCursor.h>

#include <cstdint>

namespace libtamberly {

/// A base that subscribes its owner class T to the presentation cursor for the
/// owner's lifetime; T implements OnCursorChanged. Made while the editor exists.
template <class T>
class CCursorListenerImpl {
public:
    CCursorListenerImpl() : cursor_(&controller::CEditor::Instance().GetPresentationCursor())
    {
        cookie_ = cursor_->AddListener([this](const unsigned int& position) { OnCursorChanged(position); });
    }
    virtual ~CCursorListenerImpl() { cursor_->RemoveListener(cookie_); }
    CCursorListenerImpl(const CCursorListenerImpl&) = delete;
    CCursorListenerImpl& operator=(const CCursorListenerImpl&) = delete;

    virtual void OnCursorChanged(unsigned int position) = 0;

protected:
    IPresentationCursor& GetCursorObject() const { return *cursor_; }

private:
    std::uint32_t cookie_ = 0;
    IPresentationCursor* cursor_;
};

} // namespace libtamberly

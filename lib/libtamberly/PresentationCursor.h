#pragma once

#include <libtamberly/EventDispatcherImpl.h>
#include <libtamberly/IPresentationCursor.h>

namespace libtamberly {

/// The one cursor, reached through CEditor::GetPresentationCursor. It follows
/// the timeline controller: when an edit shortens the timeline below the
/// cursor, the cursor moves to the new end (volume changes leave it). A move
/// asked by a listener is told after the running round (see
/// CEventDispatcherImpl::DispatchValue). Application thread only.
class CPresentationCursor : public CEventDispatcherImpl<IPresentationCursor, unsigned int> {
public:
    /// Subscribes to the editor's timeline controller, for good.
    CPresentationCursor();
    CPresentationCursor(const CPresentationCursor&) = delete;
    CPresentationCursor& operator=(const CPresentationCursor&) = delete;

    std::uint32_t GetPosition() const override { return position_; }
    void SetPosition(std::uint32_t position) override;

private:
    void OnTimelineEvent(unsigned int event);

    unsigned int position_ = 0;
};

} // namespace libtamberly

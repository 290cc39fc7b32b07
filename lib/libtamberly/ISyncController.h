#pragma once

namespace libtamberly {

/// Synchronised recording with the slide show, bound to one view of recording
/// buttons. Its operations come with the sync controller itself.
class ISyncController {
public:
    virtual ~ISyncController() = default;
};

} // namespace libtamberly

#pragma once

namespace libtamberly {

/// A command that may delete a file it copied into the presentation's
/// resource folder when it leaves the history undone.
class IImportedCopyHolder {
public:
    virtual ~IImportedCopyHolder() = default;
    /// Called after the presentation was saved with the command in effect: the
    /// saved narration names the copied file, so the command must never delete it.
    virtual void OnNarrationSaved() = 0;
};

} // namespace libtamberly

#pragma once

#include <libtamberly/CommandImpl.h>
#include <libtamberly/IGetTrackPtr.h>
#include <libtamberly/IImportedCopyHolder.h>

#include <win32/file.h>

#include <boost/shared_ptr.hpp>

namespace libtamberly {

/// Appends a track to a track list (Tracks over Track); undo takes that very
/// track out again. Made either for a new track, which may own a file copied
/// into the resource folder, or from a delete command's holder, to put back the
/// track the delete removed. An owned copy is deleted when the command dies
/// undone (or never executed), unless a save has written a narration that
/// names it.
template <class Track, class Tracks>
class CCmdImportTrackImpl : public CCommandImpl<ICommand>, public IImportedCopyHolder {
public:
    using TrackPtr = boost::shared_ptr<Track>;
    using Holder = IGetTrackPtr<TrackPtr>;

    /// The list belongs to the model and must outlive the command's use.
    CCmdImportTrackImpl(TrackPtr track, Tracks* tracks, bool ownsImportedCopy, const std::wstring& description)
        : CCommandImpl(description), track_(std::move(track)), tracks_(tracks), ownsImportedCopy_(ownsImportedCopy)
    {
    }

    /// The holder is kept alive by the command, so it can be asked when the
    /// command runs, whatever became of the history that held it.
    CCmdImportTrackImpl(boost::shared_ptr<const Holder> holder, Tracks* tracks, const std::wstring& description)
        : CCommandImpl(description), tracks_(tracks), holder_(std::move(holder))
    {
    }

    ~CCmdImportTrackImpl() override
    {
        if (!ownsImportedCopy_ || IsExecuted() || !track_)
            return;
        try {
            DeleteFileW(track_->GetPath().c_str());
        } catch (...) {
            // A copy that cannot be deleted stays; nothing else depends on it.
        }
    }

    void OnNarrationSaved() override
    {
        if (IsExecuted())
            ownsImportedCopy_ = false;
    }

protected:
    void ExecuteImpl() override
    {
        if (holder_)
            track_ = holder_->GetTrackPtr();
        if (track_)
            tracks_->Add(track_);
    }

    void UnexecuteImpl() override
    {
        for (unsigned int i = 0; i < tracks_->GetCount(); ++i) {
            if (tracks_->GetTrack(i) == track_.get()) {
                track_ = tracks_->Remove(i);
                return;
            }
        }
    }

private:
    TrackPtr track_;
    Tracks* tracks_;
    bool ownsImportedCopy_ = false;
    boost::shared_ptr<const Holder> holder_;
};

} // namespace libtamberly

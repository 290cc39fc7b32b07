#pragma once

#include <libtamberly/CommandImpl.h>
#include <libtamberly/IGetTrackPtr.h>

#include <boost/shared_ptr.hpp>

namespace libtamberly {

/// Takes a track out of its list (Tracks over Track) and holds it; undo
/// appends it at the end of the list, not at its former place. A delete that
/// finds the track no longer in the list changes nothing, and neither does its
/// undo. It never deletes files.
template <class Track, class Tracks>
class CCmdDeleteTrackImpl : public CCommandImpl<ICommand>, public IGetTrackPtr<boost::shared_ptr<Track>> {
public:
    using TrackPtr = boost::shared_ptr<Track>;

    /// Track and list belong to the model and must outlive the command's use.
    CCmdDeleteTrackImpl(Track* track, Tracks* tracks, const std::wstring& description)
        : CCommandImpl(description), track_(track), tracks_(tracks)
    {
    }

    TrackPtr GetTrackPtr() const override { return removed_; }

protected:
    void ExecuteImpl() override
    {
        removed_.reset();
        for (unsigned int i = 0; i < tracks_->GetCount(); ++i) {
            if (tracks_->GetTrack(i) == track_) {
                removed_ = tracks_->Remove(i);
                track_ = removed_.get();
                return;
            }
        }
    }

    void UnexecuteImpl() override
    {
        if (removed_)
            tracks_->Add(removed_);
    }

private:
    TrackPtr removed_;
    Track* track_;
    Tracks* tracks_;
};

} // namespace libtamberly

#pragma once

#include <libtamberly/IRecordTrackEditor.h>

#include <libpresentation/IMediaTrack.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace libtamberly {

/// Inserts a recorded track into its list as one undoable change that
/// overwrites what the new track covers: tracks inside its range are deleted,
/// tracks reaching into it are trimmed, and a track it lies inside is split
/// around it. A track whose range equals the new one's counts as covered, as
/// does a track of no length at the new track's start.
template <class TTracks, class TTrack>
class CTracksRecordUpdater {
public:
    /// The list belongs to the open presentation and outlives the updater.
    CTracksRecordUpdater(TTracks* tracks, IRecordTrackEditor& editor, const std::wstring& description)
        : tracks_(tracks), editor_(editor), description_(description)
    {
    }
    virtual ~CTracksRecordUpdater() = default;
    CTracksRecordUpdater(const CTracksRecordUpdater&) = delete;
    CTracksRecordUpdater& operator=(const CTracksRecordUpdater&) = delete;

    void InsertTrack(const boost::shared_ptr<TTrack>& track);

private:
    TTracks* tracks_;
    IRecordTrackEditor& editor_;
    std::wstring description_;
};

namespace detail {

// The group is ended even when an edit fails, so the history never stays open.
class CTrackOperationScope {
public:
    CTrackOperationScope(IRecordTrackEditor& editor, const std::wstring& description) : editor_(editor)
    {
        editor_.BeginTrackOperation(description);
    }
    ~CTrackOperationScope() noexcept(false)
    {
        if (std::uncaught_exceptions() > exceptions_) {
            try {
                editor_.EndTrackOperation();
            } catch (...) {
                // The first failure is the one reported.
            }
            return;
        }
        editor_.EndTrackOperation();
    }
    CTrackOperationScope(const CTrackOperationScope&) = delete;
    CTrackOperationScope& operator=(const CTrackOperationScope&) = delete;

private:
    IRecordTrackEditor& editor_;
    int exceptions_ = std::uncaught_exceptions();
};

} // namespace detail

template <class TTracks, class TTrack>
void CTracksRecordUpdater<TTracks, TTrack>::InsertTrack(const boost::shared_ptr<TTrack>& track)
{
    detail::CTrackOperationScope scope(editor_, description_);
    const std::uint32_t s = track->GetStartTime();
    const std::uint32_t e = s + track->GetMediaDuration();
    std::vector<TTrack*> existing;
    for (unsigned int i = 0; i < tracks_->GetCount(); ++i)
        existing.push_back(dynamic_cast<TTrack*>(tracks_->GetTrack(i)));
    for (TTrack* t : existing) {
        if (!t)
            continue;
        const std::uint32_t ts = t->GetStartTime();
        const std::uint32_t te = ts + t->GetDuration();
        const bool startInside = s <= ts && ts <= e;
        const bool endInside = s <= te && te <= e;
        const bool overlaps = (s > ts && s < te) || (e > ts && e < te) || (ts > s && ts < e) || (te > s && te < e);
        // Equal ranges and empty tracks at the start would otherwise play on under the new track.
        const bool covered = startInside && endInside && (overlaps || (ts == s && te == e) || (ts == te && ts == s));
        if (covered) {
            editor_.DeleteTrack(*t);
        } else if (!overlaps) {
            continue;
        } else if (startInside) {
            editor_.TrimTrackStart(*t, t->GetTrimStart() + (e - ts));
        } else if (endInside) {
            editor_.TrimTrackEnd(*t, t->GetTrimEnd() + (te - s));
        } else {
            // The new track lies inside t: t keeps what comes before it, a clone
            // what comes after. The clone is taken first, so it is whole whether
            // the editor applies each edit at once or the group at its end.
            const std::uint32_t cloneTrimStart = t->GetTrimStart() + (e - ts);
            const boost::shared_ptr<TTrack> clone = t->Clone();
            editor_.TrimTrackEnd(*t, t->GetTrimEnd() + (te - s));
            editor_.ImportTrack(clone);
            editor_.TrimTrackStart(*clone, cloneTrimStart);
        }
    }
    editor_.ImportTrack(track);
}

} // namespace libtamberly

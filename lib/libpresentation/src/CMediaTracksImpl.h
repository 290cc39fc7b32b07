#pragma once

#include "Times.h"

#include <boost/shared_ptr.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace libpresentation::media {

/// A track list over its typed list and track interfaces, holding the tracks
/// in shared pointers so that a removed track lives on with whoever took it.
template <class TTracks, class TTrack>
class CMediaTracksImpl : public TTracks {
public:
    unsigned int GetCount() const override { return static_cast<unsigned int>(tracks_.size()); }

    std::uint32_t GetTotalDuration() const override
    {
        std::uint32_t total = 0;
        for (const boost::shared_ptr<TTrack>& track : tracks_)
            total = AddTimes(total, track->GetDuration());
        return total;
    }

    const TTrack* GetTrack(unsigned int index) const override { return At(index).get(); }
    TTrack* GetTrack(unsigned int index) override { return At(index).get(); }

    void Sort() override
    {
        std::stable_sort(tracks_.begin(), tracks_.end(),
                         [](const boost::shared_ptr<TTrack>& a, const boost::shared_ptr<TTrack>& b) {
                             return a->GetStartTime() < b->GetStartTime();
                         });
    }

    boost::shared_ptr<TTrack> Remove(unsigned int index) override
    {
        boost::shared_ptr<TTrack> track = At(index);
        tracks_.erase(tracks_.begin() + index);
        return track;
    }

    void Add(boost::shared_ptr<TTrack> track) override { tracks_.push_back(std::move(track)); }

private:
    // Callers match the text of the run-time library the lists were first built on.
    const boost::shared_ptr<TTrack>& At(unsigned int index) const
    {
        if (index >= tracks_.size())
            throw std::out_of_range("invalid vector<T> subscript");
        return tracks_[index];
    }

    std::vector<boost::shared_ptr<TTrack>> tracks_;
};

} // namespace libpresentation::media

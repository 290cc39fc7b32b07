#pragma once

// Doubles of the single players and of a track list, for the tests of the
// multi player and the playback controller.

#include <libtamberly/IAudioPlayer.h>
#include <libtamberly/IVideoPlayer.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IMediaTracks.h>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace libtamberly::test {

/// Every call of every player, as "<player> <call>", in order.
using PlayerLog = std::vector<std::string>;

/// A player that records its calls; tracks whose path is in `failing` fail to open.
template <class T>
class CPlayerDouble : public T {
public:
    CPlayerDouble(std::string name, PlayerLog& log, const std::set<std::wstring>& failing)
        : name_(std::move(name)), log_(log), failing_(failing)
    {
    }
    void Stop() override { Add("Stop"); }
    void Play() override { Add("Play"); }
    void Pause() override { Add("Pause"); }
    void Seek(std::uint32_t position) override { Add("Seek " + std::to_string(position)); }
    std::int64_t GetPosition() override { return 0; }
    void Close() override
    {
        if (track_)
            Add("Close");
        track_ = nullptr;
    }
    HRESULT WaitForState() override
    {
        Add("WaitForState");
        return 0;
    }
    void Update() override { Add("Update"); }
    void SetVolume(double volume) override
    {
        if (volume < 0)
            throw std::runtime_error("invalid volume");
        Add("SetVolume " + std::to_string(volume));
    }
    double GetVolume() const override { return 0.0; }
    void Open(const libpresentation::media::IMediaTrack* track) override
    {
        track_ = nullptr;
        const std::wstring path = track->GetPath();
        Add("Open " + std::string(path.begin(), path.end()));
        if (failing_.count(path))
            throw std::runtime_error("render audio");
        track_ = track;
    }
    void SetVideoRect(int x, int y, int width, int height)
    {
        Add("SetVideoRect " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
            std::to_string(height));
    }
    void SetOwner(HWND) { Add("SetOwner"); }

private:
    void Add(const std::string& call) { log_.push_back(name_ + " " + call); }

    std::string name_;
    PlayerLog& log_;
    const std::set<std::wstring>& failing_;
    const libpresentation::media::IMediaTrack* track_ = nullptr;
};

class CAudioPlayerDouble : public CPlayerDouble<player::IAudioPlayer> {
public:
    using CPlayerDouble::CPlayerDouble;
};

class CVideoPlayerDouble : public CPlayerDouble<player::IVideoPlayer> {
public:
    using CPlayerDouble::CPlayerDouble;
    void SetVideoRect(int x, int y, int width, int height) override
    {
        CPlayerDouble::SetVideoRect(x, y, width, height);
    }
    void SetOwner(HWND owner) override { CPlayerDouble::SetOwner(owner); }
};

/// A list of tracks that the test owns and changes.
class CTrackList : public libpresentation::media::IMediaTracks {
public:
    /// A track of `name` at `start` playing `duration` ms of a longer file (1 s
    /// trimmed at each end).
    libpresentation::media::IMediaTrack& Add(const std::string& name, std::uint32_t start, std::uint32_t duration)
    {
        tracks_.push_back(boost::make_shared<libpresentation::media::CAudioTrack>(
            std::wstring(name.begin(), name.end()), start, duration + 2000, 1000, 1000, 2, 48000));
        return *tracks_.back();
    }
    void Remove(unsigned int index) { tracks_.erase(tracks_.begin() + index); }

    unsigned int GetCount() const override { return static_cast<unsigned int>(tracks_.size()); }
    std::uint32_t GetTotalDuration() const override { return 0; }
    const libpresentation::media::IMediaTrack* GetTrack(unsigned int index) const override
    {
        return tracks_.at(index).get();
    }
    libpresentation::media::IMediaTrack* GetTrack(unsigned int index) override { return tracks_.at(index).get(); }
    void Sort() override {}

private:
    std::vector<boost::shared_ptr<libpresentation::media::IMediaTrack>> tracks_;
};

} // namespace libtamberly::test

/*
 * Plays the tracks of a timeline using two players for video and two for audio: one holds the
 * track under the position, the other opens the following track ahead of time. The clock is the
 * timeline position and drives Tick, which switches to the track now due and then preloads. Tracks
 * are kept in records sorted by start time, and the players are sought relative to the start of
 * their track. Load only fills the records; a later tick or seek opens the tracks. Records hold
 * plain pointers, so the tracks must outlive them.
 */
#include <libtamberly/MultiPlayer.h>

#include <libpresentation/IMediaTrack.h>
#include <libpresentation/IMediaTracks.h>

#include <win32/error.h>

#include <boost/pointer_cast.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace libtamberly::player {

using libpresentation::media::IMediaTrack;
using libpresentation::media::IMediaTracks;

CMultiPlayer::CMultiPlayer(const SPlayerMakers& makers) : clock_([this] { Tick(); }, kTickMs)
{
    video_.current = makers.video();
    video_.next = makers.video();
    audio_.current = makers.audio();
    audio_.next = makers.audio();
}

CMultiPlayer::~CMultiPlayer()
{
    try {
        Close();
    } catch (...) {
        // The players release what they hold as they go.
    }
}

CMultiPlayer::STrackRecord CMultiPlayer::MakeRecord(const IMediaTrack& track)
{
    // The values are copied so that Update can later compare them with the live track and notice
    // an edit.
    return STrackRecord{&track, track.GetStartTime(), track.GetTrimStart(), track.GetTrimEnd(), track.GetVolume()};
}

void CMultiPlayer::Fill(SKind& kind, const IMediaTracks& tracks)
{
    for (unsigned int i = 0; i < tracks.GetCount(); ++i) {
        const IMediaTrack& track = *tracks.GetTrack(i);
        // The start time is the key, so of two tracks with the same start the one listed later
        // stays.
        kind.records[track.GetStartTime()] = MakeRecord(track);
    }
}

void CMultiPlayer::CloseKind(SKind& kind)
{
    kind.current->Close();
    kind.currentTrack = nullptr;
    kind.next->Close();
    kind.nextTrack = nullptr;
}

const CMultiPlayer::STrackRecord* CMultiPlayer::TrackUnder(const SKind& kind, std::uint32_t position)
{
    // The last track starting at or before the position is the only candidate. With tracks at 0
    // and 5000, position 5000 steps back from the end to the second one.
    auto found = kind.records.upper_bound(position);
    if (found == kind.records.begin())
        return nullptr;
    --found;
    // Added in 64 bits so that a late start plus a long duration cannot wrap. The end is
    // exclusive: a track from 0 lasting 3000 is no longer under position 3000.
    const std::uint64_t end = static_cast<std::uint64_t>(found->first) + found->second.track->GetDuration();
    return position < end ? &found->second : nullptr;
}

const CMultiPlayer::STrackRecord* CMultiPlayer::TrackAfter(const SKind& kind, std::uint32_t position)
{
    // Strictly after: a track that starts exactly at the position belongs to TrackUnder.
    auto found = kind.records.upper_bound(position);
    return found == kind.records.end() ? nullptr : &found->second;
}

std::uint32_t CMultiPlayer::Elapsed() const
{
    // Capped at the largest 32-bit value, since a plain cast would wrap back to the start.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(clock_.GetElapsedMs(), 0xFFFFFFFFu));
}

std::uint32_t CMultiPlayer::LimitedPosition() const
{
    const std::uint32_t position = Elapsed();
    if (playLimit_ == kNoPlayLimit)
        return position;
    // A limit of 5000 holds the position at 4999, so a track starting at 5000 does not become
    // current. Zero is handled apart because 0 - 1 would wrap.
    return playLimit_ == 0 ? 0 : std::min(position, playLimit_ - 1);
}

void CMultiPlayer::Stop()
{
    clock_.Pause();
    state_ = kStopped;
    ForCurrentPlayers(&IMediaPlayer::Stop);
}

void CMultiPlayer::Play()
{
    clock_.Start();
    state_ = kPlaying;
    ForCurrentPlayers(&IMediaPlayer::Play);
}

void CMultiPlayer::Pause()
{
    clock_.Pause();
    state_ = kPaused;
    ForCurrentPlayers(&IMediaPlayer::Pause);
}

void CMultiPlayer::ForCurrentPlayers(void (IMediaPlayer::*call)())
{
    // The preloading players are left out; they get the state from ApplyState once they become
    // current.
    for (SKind* kind : {&video_, &audio_})
        if (kind->currentTrack)
            ((*kind->current).*call)();
}

void CMultiPlayer::Seek(std::uint32_t position)
{
    // The clock is set first because a forced Switch takes its position from the clock, not from
    // this argument.
    clock_.SetElapsedMs(position);
    SeekKind(video_, position);
    SeekKind(audio_, position);
}

std::int64_t CMultiPlayer::GetPosition()
{
    return static_cast<std::int64_t>(clock_.GetElapsedMs());
}

void CMultiPlayer::Close()
{
    CloseKind(video_);
    CloseKind(audio_);
    video_.records.clear();
    audio_.records.clear();
    video_.failed.clear();
    audio_.failed.clear();
    clock_.Stop();
}

HRESULT CMultiPlayer::WaitForState()
{
    HRESULT result = S_OK;
    for (SKind* kind : {&video_, &audio_}) {
        if (!kind->currentTrack)
            continue;
        const HRESULT hr = kind->current->WaitForState();
        // Both kinds are waited for even when video fails, and the first failure is the one
        // returned.
        if (FAILED(hr) && SUCCEEDED(result))
            result = hr;
    }
    return result;
}

void CMultiPlayer::Load(const IMediaTracks& audioTracks, const IMediaTracks& videoTracks)
{
    Close();
    Fill(video_, videoTracks);
    Fill(audio_, audioTracks);
    clock_.Stop();
}

void CMultiPlayer::UpdateTracks(const IMediaTracks& audioTracks, const IMediaTracks& videoTracks)
{
    UpdateVideoTracks(videoTracks);
    UpdateAudioTracks(audioTracks);
}

void CMultiPlayer::UpdateAudioTracks(const IMediaTracks& tracks)
{
    Update(audio_, tracks);
}

void CMultiPlayer::UpdateVideoTracks(const IMediaTracks& tracks)
{
    Update(video_, tracks);
}

void CMultiPlayer::SetVideoRect(int x, int y, int width, int height)
{
    // The cast holds because video_ is filled from the video maker and players are swapped only
    // within one kind. Both players get the rectangle, as either can become the current one.
    boost::static_pointer_cast<IVideoPlayer>(video_.current)->SetVideoRect(x, y, width, height);
    boost::static_pointer_cast<IVideoPlayer>(video_.next)->SetVideoRect(x, y, width, height);
}

void CMultiPlayer::SetOwner(HWND owner)
{
    boost::static_pointer_cast<IVideoPlayer>(video_.current)->SetOwner(owner);
    boost::static_pointer_cast<IVideoPlayer>(video_.next)->SetOwner(owner);
}

void CMultiPlayer::SetAudioVolume(double volume)
{
    // The players refuse a bad volume before it is stored.
    audio_.current->SetVolume(volume);
    audio_.next->SetVolume(volume);
    audioVolume_ = volume;
}

void CMultiPlayer::SetVideoVolume(double volume)
{
    video_.current->SetVolume(volume);
    video_.next->SetVolume(volume);
    videoVolume_ = volume;
}

void CMultiPlayer::Tick()
{
    // A failing track must not escape into the message loop: it is remembered
    // (see OpenIn) and left out, and the other steps still run.
    const std::uint32_t position = LimitedPosition();
    auto step = [](auto&& action) {
        try {
            action();
        } catch (...) {
        }
    };
    // A limit of 0 allows no switch, but preloading from position 0 goes on.
    if (playLimit_ != 0) {
        step([&] { Switch(video_, false); });
        step([&] { Switch(audio_, false); });
    }
    // Preloading comes after switching. The other way round, it could replace the track waiting in
    // the next player just when that track is due.
    step([&] { Preload(video_, position); });
    step([&] { Preload(audio_, position); });
}

void CMultiPlayer::OpenIn(SKind& kind, IBasePlayer& player, const IMediaTrack* track)
{
    try {
        player.Open(track);
    } catch (...) {
        // Remembered so that later ticks do not try the same track again and again. Close and
        // Update clear the set, which gives the track another chance.
        kind.failed.insert(track);
        player.Close();
        throw;
    }
}

void CMultiPlayer::ApplyState(IBasePlayer& player)
{
    // When stopped, the player is left as Open left it.
    if (state_ == kPlaying)
        player.Play();
    else if (state_ == kPaused)
        player.Pause();
}

void CMultiPlayer::Switch(SKind& kind, bool force)
{
    // A forced switch comes from Seek, which ignores the play limit.
    const auto position = [this, force] { return force ? Elapsed() : LimitedPosition(); };
    const STrackRecord* under = TrackUnder(kind, position());
    if (!under || kind.failed.count(under->track)) {
        kind.current->Close();
        kind.currentTrack = nullptr;
        return;
    }
    const STrackRecord record = *under;
    if (record.track == kind.currentTrack)
        return;
    if (record.track != kind.nextTrack) {
        // Cleared before opening, so that a failure does not leave a track noted as current that
        // the player does not hold.
        kind.currentTrack = nullptr;
        OpenIn(kind, *kind.current, record.track);
        kind.currentTrack = record.track;
    } else {
        // The preloaded player takes over without opening anything, and the old one is closed and
        // free for the next preload.
        std::swap(kind.current, kind.next);
        kind.currentTrack = kind.nextTrack;
        kind.next->Close();
        kind.nextTrack = nullptr;
    }
    // Read again because opening may have taken time. A lag below kSeekThresholdMs is ignored and
    // the track plays from its start; a forced switch seeks in any case, for example to 2000 at
    // position 7000 in a track starting at 5000. The first test keeps the unsigned difference from
    // wrapping.
    const std::uint32_t now = position();
    if (now >= record.start && (now - record.start >= kSeekThresholdMs || force))
        kind.current->Seek(now - record.start);
    ApplyState(*kind.current);
}

void CMultiPlayer::Preload(SKind& kind, std::uint32_t position)
{
    const STrackRecord* after = TrackAfter(kind, position);
    if (!after || after->track == kind.nextTrack || kind.failed.count(after->track))
        return;
    // The sum is 64-bit, so it cannot wrap near the end of the range. A start exactly kPreloadMs
    // ahead is already opened.
    if (static_cast<std::uint64_t>(position) + kPreloadMs < after->start)
        return;
    const IMediaTrack* track = after->track;
    kind.nextTrack = nullptr;
    OpenIn(kind, *kind.next, track);
    kind.nextTrack = track;
}

void CMultiPlayer::SeekKind(SKind& kind, std::uint32_t position)
{
    const STrackRecord* under = TrackUnder(kind, position);
    if (!under || kind.failed.count(under->track)) {
        kind.current->Close();
        kind.currentTrack = nullptr;
        return;
    }
    // The track is open already, so only its offset changes and no player is reopened.
    if (under->track == kind.currentTrack) {
        kind.current->Seek(position - under->start);
        return;
    }
    Switch(kind, true);
}

void CMultiPlayer::Update(SKind& kind, const IMediaTracks& tracks)
{
    kind.failed.clear();
    std::vector<const IMediaTrack*> listed;
    for (unsigned int i = 0; i < tracks.GetCount(); ++i)
        listed.push_back(tracks.GetTrack(i));
    const auto isListed = [&listed](const IMediaTrack* track) {
        return std::find(listed.begin(), listed.end(), track) != listed.end();
    };
    const auto keyOf = [&kind](const IMediaTrack* track) {
        return std::find_if(kind.records.begin(), kind.records.end(),
                            [track](const auto& entry) { return entry.second.track == track; });
    };

    // Differences are collected first and applied afterwards, since erasing inside the loop would
    // invalidate its iterator. The changed list keeps the old values for the comparison below.
    std::vector<const IMediaTrack*> gone;
    std::vector<STrackRecord> changed;
    for (const auto& entry : kind.records) {
        const STrackRecord& old = entry.second;
        if (!isListed(old.track)) {
            gone.push_back(old.track);
            continue;
        }
        const STrackRecord now = MakeRecord(*old.track);
        if (now.start != old.start || now.trimStart != old.trimStart || now.trimEnd != old.trimEnd ||
            now.volume != old.volume)
            changed.push_back(old);
    }
    std::vector<const IMediaTrack*> added;
    for (const IMediaTrack* track : listed)
        if (keyOf(track) == kind.records.end())
            added.push_back(track);

    // Tracks no longer listed are matched by address alone; their own methods are not called here.
    for (const IMediaTrack* track : gone) {
        if (track == kind.currentTrack) {
            kind.current->Close();
            kind.currentTrack = nullptr;
        } else if (track == kind.nextTrack) {
            kind.next->Close();
            kind.nextTrack = nullptr;
        }
        kind.records.erase(keyOf(track));
    }
    for (const IMediaTrack* track : added)
        kind.records[track->GetStartTime()] = MakeRecord(*track);
    for (const STrackRecord& old : changed) {
        const STrackRecord now = MakeRecord(*old.track);
        // Compares where the untrimmed media would begin. Cutting 500 from the front turns start
        // 1000, trim 0 into start 1500, trim 500: both give 1000, so the same content stays under
        // the position and no seek is needed.
        const bool moved = static_cast<std::int64_t>(now.start) - now.trimStart !=
                           static_cast<std::int64_t>(old.start) - old.trimStart;
        auto held = keyOf(old.track);
        // The entry may be gone already. If this track moved from 0 to 5000 and a new one was
        // added at 0, the new record has replaced it under key 0.
        if (held != kind.records.end())
            kind.records.erase(held);
        kind.records[now.start] = now;
        if (old.track == kind.currentTrack) {
            kind.current->Update();
            if (!moved)
                continue;
            // A track moved away from under the position is let go of (the
            // next tick or seek opens what lies there now), never sought to a
            // negative offset.
            const std::uint32_t position = Elapsed();
            const std::uint64_t end = static_cast<std::uint64_t>(now.start) + old.track->GetDuration();
            if (position >= now.start && position < end) {
                kind.current->Seek(position - now.start);
            } else {
                kind.current->Close();
                kind.currentTrack = nullptr;
            }
        } else if (old.track == kind.nextTrack) {
            kind.next->Update();
        }
    }
}

} // namespace libtamberly::player

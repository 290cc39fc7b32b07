#pragma once

#include <libtamberly/IAudioPlayer.h>
#include <libtamberly/IMultiPlayer.h>
#include <libtamberly/IVideoPlayer.h>
#include <libtamberly/TimerNotify.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <set>

namespace libtamberly::player {

/// How the multi player makes its four single players.
struct SPlayerMakers {
    std::function<boost::shared_ptr<IVideoPlayer>()> video;
    std::function<boost::shared_ptr<IAudioPlayer>()> audio;
};

/// The narration's tracks played in step: the clock's stopwatch is the
/// timeline position. Each kind has a current player, playing the track under
/// the position, and a next one into which the following track is opened up to
/// 5 s before it begins, so that a switch is an exchange of the two. A 50 ms
/// tick switches and preloads; between switches the players run on their own.
/// Application thread only: the ticks arrive through its message loop.
class CMultiPlayer : public IMultiPlayer {
public:
    static constexpr unsigned int kTickMs = 50;
    static constexpr std::uint32_t kPreloadMs = 5000;
    /// A newly current track is sought only from this far into it.
    static constexpr std::uint32_t kSeekThresholdMs = 100;

    explicit CMultiPlayer(const SPlayerMakers& makers);
    ~CMultiPlayer() override;
    CMultiPlayer(const CMultiPlayer&) = delete;
    CMultiPlayer& operator=(const CMultiPlayer&) = delete;

    void Stop() override;
    void Play() override;
    void Pause() override;
    void Seek(std::uint32_t position) override;
    std::int64_t GetPosition() override;
    void Close() override;
    HRESULT WaitForState() override;
    void Load(const libpresentation::media::IMediaTracks& audioTracks,
              const libpresentation::media::IMediaTracks& videoTracks) override;
    void UpdateTracks(const libpresentation::media::IMediaTracks& audioTracks,
                      const libpresentation::media::IMediaTracks& videoTracks) override;
    void UpdateAudioTracks(const libpresentation::media::IMediaTracks& tracks) override;
    void UpdateVideoTracks(const libpresentation::media::IMediaTracks& tracks) override;
    void SetVideoRect(int x, int y, int width, int height) override;
    void SetOwner(HWND owner) override;
    void SetPlayLimit(std::uint32_t limit) override { playLimit_ = limit; }
    void SetAudioVolume(double volume) override;
    void SetVideoVolume(double volume) override;
    double GetAudioVolume() const override { return audioVolume_; }
    double GetVideoVolume() const override { return videoVolume_; }

private:
    enum EState { kPlaying = 0, kPaused = 1, kStopped = 2 };

    struct STrackRecord {
        const libpresentation::media::IMediaTrack* track = nullptr;
        std::uint32_t start = 0;
        std::uint32_t trimStart = 0;
        std::uint32_t trimEnd = 0;
        double volume = 1.0;
    };

    /// One kind's tracks by start, its two players and what they hold.
    struct SKind {
        std::map<std::uint32_t, STrackRecord> records;
        boost::shared_ptr<IBasePlayer> current;
        boost::shared_ptr<IBasePlayer> next;
        const libpresentation::media::IMediaTrack* currentTrack = nullptr;
        const libpresentation::media::IMediaTrack* nextTrack = nullptr;
        /// Tracks whose Open failed: not opened again until the lists change.
        std::set<const libpresentation::media::IMediaTrack*> failed;
    };

    static STrackRecord MakeRecord(const libpresentation::media::IMediaTrack& track);
    static void Fill(SKind& kind, const libpresentation::media::IMediaTracks& tracks);
    static void CloseKind(SKind& kind);
    static const STrackRecord* TrackUnder(const SKind& kind, std::uint32_t position);
    static const STrackRecord* TrackAfter(const SKind& kind, std::uint32_t position);

    /// The stopwatch, held below the play limit.
    std::uint32_t LimitedPosition() const;
    void Tick();
    void Switch(SKind& kind, bool force);
    void Preload(SKind& kind, std::uint32_t position);
    void SeekKind(SKind& kind, std::uint32_t position);
    void Update(SKind& kind, const libpresentation::media::IMediaTracks& tracks);
    /// Opens the track in the player; a failure is remembered before it passes on.
    void OpenIn(SKind& kind, IBasePlayer& player, const libpresentation::media::IMediaTrack* track);
    void ApplyState(IBasePlayer& player);
    /// The call on each current player that holds a track, video first.
    void ForCurrentPlayers(void (IMediaPlayer::*call)());
    std::uint32_t Elapsed() const;

    SKind video_;
    SKind audio_;
    CTimerNotify clock_;
    EState state_ = kPaused;
    double audioVolume_ = 1.0;
    double videoVolume_ = 1.0;
    std::uint32_t playLimit_ = kNoPlayLimit;
};

} // namespace libtamberly::player

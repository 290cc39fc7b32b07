// A picture of an audio and a video row with real media, for a person to
// look at: waveforms, a trimmed and panned track, a selected one, volume
// lines with their handles, edge handles of the track under the pointer, and
// a video's thumbnail strip over its sound.

#include "TrackRowsFixture.h"

#include <libtamberly/ThumbnailsPool.h>

#include <MediaFixtures.h>

#include <win32/gdi_surface.h>
#include <win32/path.h>
#include <win32/thread.h>

#include <cmath>
#include <fstream>
#include <vector>

namespace {

using namespace libtamberly;

/// 16-bit mono 8 kHz speech-like sound: a tone under an envelope of
/// syllables and pauses, so that the waveform reads as one.
void WriteSpeechWav(const std::string& path, int ms)
{
    const int rate = 8000;
    const int count = rate * ms / 1000;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double syllable = std::pow(std::fabs(std::sin(3.14159 * t / 0.37)), 2.0);
        const double phrase = 0.55 + 0.45 * std::sin(2 * 3.14159 * t / 2.3);
        const double envelope = std::fmod(t, 1.9) > 1.6 ? 0.03 : 0.05 + 0.95 * syllable * phrase;
        samples[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(30000 * envelope * std::sin(2 * 3.14159 * 180 * t));
    }
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(path, std::ios::binary);
    const auto put32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}
using libtamberly::test::CCanvas;
using libtamberly::test::CTrackRowsTest;

TEST_F(CTrackRowsTest, PictureOfAnAudioAndAVideoRow)
{
    fixtures::CTempFolder media;
    WriteSpeechWav(media.Path("voice.wav"), 6000);
    const std::wstring wav = win32::FromLinuxPath(media.Path("voice.wav"));
    const std::wstring mkv = WriteCameraVideo(media, 6);

    Editor().GetSettings().SetTracksVolumeMode(true);
    auto* plain = AddAudio(500, 6000, 0, 3000, wav); // 0.5 .. 3.5 s, the first half of the sound
    auto* trimmed = AddAudio(4000, 6000, 1500, 1500, wav); // trimmed at both ends
    auto* selected = AddAudio(7500, 6000, 0, 4000, wav); // 7.5 .. 9.5 s
    plain->SetVolume(1.5);
    selected->SetVolume(0.5);
    auto camera = boost::make_shared<libpresentation::media::CVideoTrack>(mkv, 1000, 6000, 0, 0, 128, 72, 1.0);
    camera->SetAudio(1, 8000);
    Editor().GetPresentation()->GetNarration()->GetVideoTracks()->Add(camera);
    video = std::make_unique<CVideoTracksVizualizer>(scroll, bitmaps, utils, *amplitudes, nullptr);
    audio->Reset();
    video->Reset();

    // Pan the trimmed track by 700 ms, select the last one, hover the middle one.
    {
        test::CHeldKey alt(VK_MENU);
        Drag(500, 570);
    }
    Press(850);
    Release(850);
    Move(550);

    CCanvas canvas(1000, 150);
    bool complete = false;
    for (int i = 0; i < 2000 && !complete; ++i) {
        canvas.dc.FillSolidRect(0, 0, 1000, 150, RGB(255, 255, 255));
        canvas.dc.SetViewportOrg(0, 0);
        complete = audio->Draw(canvas.dc, kAudioRow);
        canvas.dc.SetViewportOrg(0, 40);
        complete = video->Draw(canvas.dc, RECT{0, 2, 1000, 108}) && complete;
        canvas.dc.SetViewportOrg(0, 0);
        if (!complete)
            Sleep(5);
    }
    EXPECT_TRUE(complete) << "waveforms and thumbnails arrived";
    ASSERT_TRUE(win32::SaveBitmapAsPng(canvas.bitmap, "track-rows.png"));

    EXPECT_EQ(trimmed->GetTrimStart(), 800u);
    EXPECT_EQ(trimmed->GetTrimEnd(), 2200u);
    // The selected track's frame is black, the others' grey.
    EXPECT_EQ(canvas.At(760, 2), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(60, 2), 0x908F8D);
}

} // namespace

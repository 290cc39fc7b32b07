// A media file from outside, read from memory: its packets through the
// demultiplexer, its facts, and the first pictures and sound of each stream
// through the picture and sound getters, as the editor reads a track's file.

#include "Demux.h"

#include <libmedia/Exception.h>
#include <libmedia/IMediaInfo.h>
#include <libmedia/IPictureGetter.h>
#include <libmedia/ISoundGetter.h>

#include <MediaFixtures.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Enough to pass the containers' headers and a few packets of each stream.
constexpr int kPackets = 64;
// Pictures asked of each video stream, 0.04 s apart: at 0, 0.04 and 0.08 s.
constexpr int kPictures = 3;
constexpr int kSoundRuns = 3;
// Frames in one sound request. The runs follow each other without a gap, starting at frames 0,
// 4096 and 8192.
constexpr std::uint64_t kSoundFrames = 4096;

std::vector<std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size)
{
    return std::vector<std::uint8_t>(data, data + size);
}

// Drives the demultiplexer alone: the facts of each stream, packets until one fails or the limit
// is reached, then a seek to time zero and one more packet. A CException leaves the function and
// ends this pass only.
void Demultiplex(const std::uint8_t* data, std::size_t size)
{
    fixtures::CMemoryStream stream(Bytes(data, size));
    libmedia::CDemux demux(stream, L"input");
    (void)demux.GetDuration();
    (void)demux.GetFormatName();
    for (std::uint32_t i = 0; i < demux.GetStreamCount(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (demux.IsVideoStream(index))
            (void)demux.GetVideoParameters(index);
        else
            (void)demux.GetAudioParameters(index);
    }
    libmedia::SPacketInfo packet;
    std::int32_t index = 0;
    for (int i = 0; i < kPackets && demux.ReadPacket(packet, &index); ++i) {
    }
    // The read after the seek tries the demultiplexer once its position has moved on, possibly to
    // the end of the input.
    demux.Seek(libmedia::CTime(0, 1), true);
    (void)demux.ReadPacket(packet, &index);
}

// Takes the stream list from one media info object and decodes each stream through a getter made
// for it. A failure to read the list goes to the caller, while a failure in one stream is caught
// inside the loop.
void Decode(const std::uint8_t* data, std::size_t size)
{
    fixtures::CMemoryStream stream(Bytes(data, size));
    const auto info = libmedia::CreateMediaInfo(stream, L"input");
    for (std::uint32_t i = 0; i < info->GetStreamCount(); ++i) {
        // Each getter reads from its own copy of the input, so its reading position is not shared
        // with the media info or with another stream's getter. It is declared outside the try
        // block and so outlives the getter that uses it.
        fixtures::CMemoryStream own(Bytes(data, size));
        try {
            if (info->IsVideoStream(i)) {
                const libmedia::SVideoStreamInfo& video = info->GetVideoStream(i);
                const auto getter = libmedia::CreatePictureGetter(own, L"input", i);
                // Three bytes a pixel with no padding between rows: 16 x 16 takes 768 bytes. The
                // cast stands first so that the whole product is computed as size_t.
                std::vector<std::uint8_t> picture(static_cast<std::size_t>(video.width) * video.height * 3);
                double time = 0;
                for (int p = 0; p < kPictures; ++p)
                    if (!getter->GetPicture(0.04 * p, 0, picture.data(), &time))
                        break;
                continue;
            }
            const libmedia::SAudioStreamInfo& audio = info->GetAudioStream(i);
            const auto getter = libmedia::CreateSoundGetter(own, L"input", i);
            // Two bytes a sample for each channel: a stereo run takes 4096 * 2 * 2 = 16384 bytes.
            std::vector<std::uint8_t> sound(kSoundFrames * static_cast<std::size_t>(audio.channels) * 2);
            std::uint32_t bytes = 0;
            std::uint64_t position = 0;
            for (int r = 0; r < kSoundRuns; ++r)
                if (!getter->GetSound(r * kSoundFrames, kSoundFrames, false, sound.data(), &bytes, &position))
                    break;
        } catch (const libmedia::CException&) {
            // This stream cannot be decoded; the others may.
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Each pass has its own handler, so an input the demultiplexer refuses is still given to the
    // getters.
    try {
        Demultiplex(data, size);
    } catch (const libmedia::CException&) {
    }
    try {
        Decode(data, size);
    } catch (const libmedia::CException&) {
    }
    return 0;
}

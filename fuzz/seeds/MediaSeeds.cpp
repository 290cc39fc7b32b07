// Small media files as the media fixtures write them: WAV, Matroska with
// Motion-JPEG and PCM, with MPEG-4 and B-frames, and with AAC.

#include "Seeds.h"

#include <MediaFixtures.h>

namespace seeds {

void WriteMediaSeeds(const std::filesystem::path& folder)
{
    fixtures::SAudioSpec wav;
    wav.channels = 1;
    wav.sampleRate = 8000;
    wav.seconds = 0.1;
    fixtures::WriteWav((folder / "sound.wav").string(), wav);

    fixtures::SMatroskaSpec mjpeg;
    mjpeg.width = 16;
    mjpeg.height = 16;
    mjpeg.pictures = 3;
    mjpeg.sound = wav;
    fixtures::WriteMatroska((folder / "mjpeg.mkv").string(), mjpeg);

    fixtures::SMatroskaSpec mpeg4 = mjpeg;
    mpeg4.keyInterval = 3;
    mpeg4.bFrames = 1;
    mpeg4.pictures = 6;
    mpeg4.aspectNum = 4;
    mpeg4.aspectDen = 3;
    mpeg4.audio = false;
    fixtures::WriteMatroska((folder / "mpeg4.mkv").string(), mpeg4);

    fixtures::SMatroskaSpec aac;
    aac.video = false;
    aac.sound.aac = true;
    aac.sound.seconds = 0.1;
    aac.sound.sampleRate = 8000;
    aac.sound.channels = 1;
    fixtures::WriteMatroska((folder / "aac.mkv").string(), aac);
}

} // namespace seeds

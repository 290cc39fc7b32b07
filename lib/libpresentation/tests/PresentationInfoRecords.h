#pragma once

// Records of the stored narration for the tests and the fuzz targets' seeds.

#include "PresentationInfoXml.h"

namespace libpresentation::test {

namespace xml = libpresentation::xml;

/// A video track over a file of `size` bytes, with every optional member absent.
inline xml::videoTrackCT VideoTrack(unsigned long long size)
{
    return xml::videoTrackCT(xml::fileCT(xml::pathCT(L"Z:\\p\\Talk\\video\\a.mkv"), size, L"2010-05-01T12:00:00"),
                             L"{S1}", 40, 9000, xml::videoCT(640, 480));
}

/// Everything the store may write: every optional member present.
inline xml::presentationCT FullRecord()
{
    xml::presentationCT record;
    xml::slidesCT slides;
    slides.slide().push_back(xml::slideCT(L"{S1}", L"256", 3000));
    xml::slideCT second(L"{S2}", L"257", 1500);
    second.transitionDuration(700);
    slides.slide().push_back(second);
    record.slides(slides);

    xml::pathCT path(L"Z:\\p\\Talk\\audio\\a.wav");
    path.relative(L"Talk\\audio\\a.wav");
    path.resource(L"a.wav");
    xml::audioTrackCT audio(xml::fileCT(path, 1234, L"2010-05-01T12:00:00"), L"{S1}", 10, 5000, xml::audioCT(2, 44100));
    audio.stepIndex(1);
    audio.volume(0.5);
    xml::trimCT trim;
    trim.end(250);
    audio.trim(trim);

    xml::videoTrackCT video = VideoTrack(5000000000ULL);
    video.video().par(4.0 / 3.0);
    video.audio(xml::audioCT(1, 22050));
    xml::cropCT crop;
    crop.left(8);
    crop.bottom(6);
    video.crop(crop);

    xml::narrationCT narration;
    narration.audioTracks(xml::audioTracksCT());
    narration.audioTracks()->audioTrack().push_back(audio);
    narration.videoTracks(xml::videoTracksCT());
    narration.videoTracks()->videoTrack().push_back(video);
    record.narration(narration);
    return record;
}

} // namespace libpresentation::test

#pragma once

#include <libmedia/FfmpegInitializer.h>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

namespace libmedia {
class CAudioParameters;
class CGraphEncoderAudio;
class CGraphEncoderVideo;
class CGraphFilterVideo;
class CGraphMux;
class CVideoParameters;
class IStreamWrite;
struct SFrameInfo;
} // namespace libmedia

namespace libtamberly::recorder {

/// Writes captured pictures and sound into one file through the media
/// engine: Matroska with Motion-JPEG pictures (stream 0) and PCM sound
/// (stream 1) when there are pictures, WAV with PCM sound otherwise. Pictures
/// that come as Motion-JPEG go in as they are; others are converted for the
/// encoder. Sound keeps its 16-bit or 8-bit samples. The media engine's
/// failures (a full disk among them) are thrown. One thread at a time.
class CCaptureWriter {
public:
    /// Creates or empties the file; `video` chooses Matroska.
    CCaptureWriter(const std::wstring& path, bool video);
    /// Leaves the file as far as it was written.
    ~CCaptureWriter();
    CCaptureWriter(const CCaptureWriter&) = delete;
    CCaptureWriter& operator=(const CCaptureWriter&) = delete;

    /// Both streams are added before the first push; pictures first.
    void AddVideo(const libmedia::CVideoParameters& parameters, bool compressed);
    void AddAudio(const libmedia::CAudioParameters& parameters);
    /// A captured picture: packed planes, or a Motion-JPEG image.
    void PushVideo(const libmedia::SFrameInfo& frame);
    void PushAudio(const libmedia::SFrameInfo& frame);
    /// Ends every stream, so the file is finished; each stream is ended even
    /// when another fails, and the first failure is thrown.
    void Finish();

private:
    libmedia::CFfmpegInitializer ffmpeg_;
    boost::shared_ptr<libmedia::IStreamWrite> output_;
    std::unique_ptr<libmedia::CGraphMux> mux_;
    std::unique_ptr<libmedia::CGraphFilterVideo> videoConverter_;
    std::unique_ptr<libmedia::CGraphEncoderVideo> videoEncoder_;
    std::unique_ptr<libmedia::CGraphEncoderAudio> audioEncoder_;
    bool video_;
    bool compressed_ = false;
};

} // namespace libtamberly::recorder

/*
 * Writes captured frames to a Matroska or WAV file through a small graph of media nodes. Video
 * goes through an optional pixel converter and a Motion JPEG encoder to the mux, or straight to
 * the mux if the camera already delivers compressed frames. Audio goes through a PCM encoder.
 * Streams are added first, then frames are pushed, and Finish ends the graph.
 */
#include <libtamberly/CaptureWriter.h>

#include <libmedia/EncoderOptions.h>
#include <libmedia/GraphEncoderAudio.h>
#include <libmedia/GraphEncoderVideo.h>
#include <libmedia/GraphFilterVideo.h>
#include <libmedia/GraphMux.h>
#include <libmedia/GraphParameters.h>
#include <libmedia/IStreamWrite.h>
#include <libmedia/MediaTypes.h>

#include <exception>

namespace libtamberly::recorder {

using namespace libmedia;

CCaptureWriter::CCaptureWriter(const std::wstring& path, bool video)
    : output_(CreateStreamFileWrite(path)), mux_(std::make_unique<CGraphMux>(*output_, video ? L"matroska" : L"wav")),
      video_(video)
{
}

CCaptureWriter::~CCaptureWriter()
{
    // The nodes go before the file they write into.
    videoConverter_.reset();
    videoEncoder_.reset();
    audioEncoder_.reset();
    mux_.reset();
}

void CCaptureWriter::AddVideo(const CVideoParameters& parameters, bool compressed)
{
    compressed_ = compressed;
    if (compressed) {
        CVideoParametersCoded coded;
        // Copies the shared video fields into the base part of the coded description; only the
        // codec has to be added.
        static_cast<CVideoParameters&>(coded) = parameters;
        coded.codecId = kCodecIdMjpeg;
        mux_->Configure(CGraphParameters<CVideoParametersCoded>(coded), 0);
        return;
    }
    const CGraphParameters<CVideoParameters> described(parameters);
    // The encoder may not accept the camera's pixel format. A converter is put in front of it only
    // when the format it wants differs from the one delivered.
    const std::int32_t wanted = CGraphEncoderVideo::SelectInputPixelFormat(kCodecIdMjpeg, parameters.pixelFormat);
    videoEncoder_ = std::make_unique<CGraphEncoderVideo>(SVideoEncoderOptions{0, 1, 0, true, kCodecIdMjpeg});
    if (wanted != parameters.pixelFormat) {
        videoConverter_ = std::make_unique<CGraphFilterVideo>(parameters.width, parameters.height, wanted);
        videoConverter_->Configure(described, 0);
        videoConverter_->Connect(videoEncoder_.get(), 0, 0);
    } else {
        videoEncoder_->Configure(described, 0);
    }
    videoEncoder_->Connect(mux_.get(), 0, 0);
}

void CCaptureWriter::AddAudio(const CAudioParameters& parameters)
{
    const bool s16 = parameters.sampleFormat == kSampleFormatS16;
    // Signed 16-bit samples are stored as little-endian PCM; any other format selects unsigned
    // 8-bit PCM.
    audioEncoder_ =
        std::make_unique<CGraphEncoderAudio>(SAudioEncoderOptions{0, true, -1, s16 ? kCodecIdPcmS16le : kCodecIdPcmU8});
    audioEncoder_->Configure(CGraphParameters<CAudioParameters>(parameters), 0);
    // Video takes mux input 0 when present, which moves audio to input 1; in a sound-only file
    // audio has input 0.
    audioEncoder_->Connect(mux_.get(), 0, video_ ? 1 : 0);
}

void CCaptureWriter::PushVideo(const SFrameInfo& frame)
{
    if (compressed_) {
        SPacketInfo packet;
        packet.pts = frame.time;
        packet.data = frame.data;
        packet.size = frame.size;
        // Each Motion JPEG frame is a complete picture, so every packet is a key frame.
        packet.key = true;
        mux_->Push(&packet, 0);
        return;
    }
    // Frames enter at the head of the chain, which is the converter if there is one. With neither
    // node the frame is dropped.
    if (videoConverter_)
        videoConverter_->Push(&frame, 0);
    else if (videoEncoder_)
        videoEncoder_->Push(&frame, 0);
}

void CCaptureWriter::PushAudio(const SFrameInfo& frame)
{
    if (audioEncoder_)
        audioEncoder_->Push(&frame, video_ ? 1 : 0);
}

void CCaptureWriter::Finish()
{
    std::exception_ptr failure;
    // A failing node must not keep the others from being ended, so the first exception is stored
    // and rethrown once all have had their turn. If both video and audio fail, the caller sees the
    // video error.
    const auto end = [&](IGraphFilter* node) {
        if (!node)
            return;
        try {
            node->End(0);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    };
    // Only the head of the video chain is ended here; when a converter exists, the encoder behind
    // it is not called directly.
    if (videoConverter_)
        end(videoConverter_.get());
    else
        end(videoEncoder_.get());
    end(audioEncoder_.get());
    // Compressed video has no node before the mux, so nothing else would end that input.
    if (compressed_)
        end(mux_.get());
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace libtamberly::recorder

#pragma once

#include <libmedia/FfmpegInitializer.h>
#include <libmedia/IDemux.h>

#include "FfmpegHolders.h"
#include "IoContextFfmpeg.h"

#include <map>
#include <memory>

namespace libmedia {

class IStream;

/// Opens a media file from the caller's stream (never through FFmpeg's own file
/// access) and hands out its packets. The stream must outlive the demultiplexer.
/// Media files are outside input: only the containers the system reads are
/// accepted, and FFmpeg may not open any other file a media file names.
class CDemux : public IDemux {
public:
    static constexpr int kProbeSize = 1048576;
    static constexpr int kFirstProbeSize = 2048;

    /// The file name is a probing hint only.
    CDemux(IStream& stream, const std::wstring& fileName);
    ~CDemux() override;
    CDemux(const CDemux&) = delete;
    CDemux& operator=(const CDemux&) = delete;

    bool ReadPacket(SPacketInfo& packet, std::int32_t* streamIndex) override;
    void Seek(const CTime& time, bool backward) override;
    CTime GetDuration() override;
    std::wstring GetFormatName() override;
    std::uint32_t GetStreamCount() override;
    bool IsVideoStream(std::int32_t index) override;
    const CVideoParametersCoded& GetVideoParameters(std::int32_t index) override;
    const CAudioParametersCoded& GetAudioParameters(std::int32_t index) override;

    /// The containers a media file may be read as, as FFmpeg names its demuxers.
    static const char* const kFormatWhitelist;

private:
    struct CloseInput {
        void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
    };

    void Open(const std::wstring& fileName);
    void DescribeStreams();

    CFfmpegInitializer guard_;
    CIoContextFfmpeg io_;
    std::unique_ptr<AVFormatContext, CloseInput> input_;
    std::map<std::int32_t, std::int32_t> indexes_;
    std::map<std::int32_t, CVideoParametersCoded> video_;
    std::map<std::int32_t, CAudioParametersCoded> audio_;
    CTime start_;
    CPacketFfmpeg packet_;
};

} // namespace libmedia

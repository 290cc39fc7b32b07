#pragma once

#include <libmedia/GraphDemux.h>
#include <libmedia/ISoundGetter.h>
#include <libmedia/MediaTypes.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace libmedia {

/// The last node of its own chain (demultiplexer, decoder, converter to signed
/// 16-bit): decoded sound collects in one unbroken run of sample frames, from
/// which calls take ranges. Used by one thread at a time; the caller's stream
/// must outlive it.
class CSoundGetter : public ISoundGetter, public IGraphFilter {
public:
    CSoundGetter(IStream& stream, const std::wstring& fileName, std::uint32_t streamIndex);

    bool GetSound(std::uint64_t start, std::uint64_t count, bool seek, std::uint8_t* buffer, std::uint32_t* bytes,
                  std::uint64_t* position) override;

    void Push(const void* item, std::int32_t number) override;
    void End(std::int32_t) override {}
    void Connect(IGraphFilter*, std::int32_t, std::int32_t) override {}
    void Configure(const IParameters&, std::int32_t) override {}

private:
    void BuildChain(const CTime& start);
    std::uint64_t GetBufferedFrames() const { return (buffer_.size() - head_) / bytesPerFrame_; }
    bool IsBufferEmpty() const { return buffer_.size() == head_; }
    void ClearBuffer();
    bool Locate(std::uint64_t start, std::uint64_t count, std::uint64_t& offset, std::uint64_t& located) const;
    void Trim(std::uint64_t position);

    CGraphDemux demux_;
    std::uint32_t streamIndex_;
    const CAudioParametersCoded* parameters_;
    std::vector<boost::shared_ptr<IGraphFilter>> nodes_;
    // Bytes before head_ have been handed out; they are dropped in bulk, not
    // at every read, so that reading front to back moves each byte once.
    std::vector<std::uint8_t> buffer_;
    std::size_t head_ = 0;
    std::uint64_t first_ = 0;
    std::uint32_t bytesPerFrame_ = 0;
    std::int32_t sampleRate_ = 0;
    bool end_ = false;
};

} // namespace libmedia

#pragma once

#include "DemuxDirectShow.h"

namespace libmedia {

/// Offers YV12, NV12, YUY2 and UYVY pictures of the stream's size; a renderer
/// may connect with a wider biWidth, which becomes the stride of every line.
class CDemuxDirectShow::CVideoPin : public CDemuxDirectShow::CPin {
public:
    CVideoPin(CDemuxDirectShow* filter, HRESULT* result, int index, const CVideoParametersCoded* parameters);

    HRESULT GetMediaType(int position, CMediaType* type) override;
    HRESULT CheckMediaType(const CMediaType* type) override;
    HRESULT SetMediaType(const CMediaType* type) override;
    HRESULT FillBuffer(IMediaSample* sample) override;

    void CreateDecoder(const CTime& start) override;
    void CopyFrame(const std::uint8_t* data, std::int32_t size, std::vector<std::uint8_t>& out) override;
    /// The connected type's picture laid out at its stride.
    std::int32_t GetBufferSize() override;
    /// The packed picture of the stream's size in `subtype`; 0 for another subtype.
    std::int32_t GetFrameSize(const GUID& subtype) const;

private:
    /// The picture of the stream's size laid out at the stride.
    std::int32_t GetLayoutSize(const GUID& subtype, std::int32_t stride) const;
    HRESULT AdoptMediaType(const CMediaType& type);

    const CVideoParametersCoded* parameters_;
    std::int32_t stride_ = 0;
    GUID subtype_ = GUID_NULL;
};

/// Offers 8, 16 or 32-bit PCM; with 1, 2 or 6 channels the extensible type first.
class CDemuxDirectShow::CAudioPin : public CDemuxDirectShow::CPin {
public:
    /// Builds the decoding chain at once; its failures pass out.
    CAudioPin(CDemuxDirectShow* filter, HRESULT* result, int index, const CAudioParametersCoded* parameters);

    HRESULT GetMediaType(int position, CMediaType* type) override;
    HRESULT CheckMediaType(const CMediaType* type) override;

    void CreateDecoder(const CTime& start) override;
    void CopyFrame(const std::uint8_t* data, std::int32_t size, std::vector<std::uint8_t>& out) override;
    /// One second of sound.
    std::int32_t GetBufferSize() override;

protected:
    bool SplitSample(SSample& sample, std::size_t capacity, SSample& rest) override;

private:
    WORD BitsPerSample() const;
    WORD BlockAlign() const;
    DWORD ChannelMask() const;

    const CAudioParametersCoded* parameters_;
};

} // namespace libmedia

#pragma once

#include <libpresentation/IAudioStream.h>

#include <string>

namespace libpresentation::media {

/// The sound format of a track's file, as probing or recording found it; the
/// file is only opened by the readers it makes. Copyable: a track's copy copies it.
class CAudioStream : public IAudioStream {
public:
    CAudioStream(int channels, int sampleRate, const std::wstring& path);

    int GetChannels() const override { return channels_; }
    int GetSampleRate() const override { return sample_rate_; }
    boost::shared_ptr<IAudioDataReader> CreateDataReader() const override;

private:
    int channels_;
    int sample_rate_;
    std::wstring path_;
};

} // namespace libpresentation::media

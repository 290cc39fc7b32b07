#pragma once

#include <libpresentation/IAudioDataReader.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace libmedia {
class ISoundGetter;
class IStream;
} // namespace libmedia

namespace libpresentation::media {

/// Reads one file's first sound stream front to back. One thread at a time.
class CAudioDataReader : public IAudioDataReader {
public:
    /// Throws CException "find audio stream" for a file without sound.
    explicit CAudioDataReader(const std::wstring& path);
    ~CAudioDataReader() override;
    CAudioDataReader(const CAudioDataReader&) = delete;
    CAudioDataReader& operator=(const CAudioDataReader&) = delete;

    unsigned int ReadSamples(unsigned int count, void* buffer, unsigned int size) override;
    bool IsEnd() const override { return end_; }

private:
    // The getter reads the stream, so it goes first.
    boost::shared_ptr<libmedia::IStream> stream_;
    boost::shared_ptr<libmedia::ISoundGetter> getter_;
    /// Interleaved 16-bit samples: channels x 2.
    unsigned int frame_size_ = 0;
    bool end_ = false;
};

} // namespace libpresentation::media

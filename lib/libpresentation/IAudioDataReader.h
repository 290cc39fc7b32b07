#pragma once

namespace libpresentation::media {

/// Reads a file's decoded sound once, front to back, as interleaved signed
/// 16-bit samples at the file's channel count and rate.
class IAudioDataReader {
public:
    virtual ~IAudioDataReader() = default;

    /// Decodes the next `count` sample frames into `buffer` (`size` bytes) and
    /// returns the frames written: fewer than `count` at the end of the sound,
    /// 0 after it. Throws CException "read 0 samples", "null buffer" or "small
    /// buffer" (room for fewer than `count` frames).
    virtual unsigned int ReadSamples(unsigned int count, void* buffer, unsigned int size) = 0;
    /// True once a read delivered fewer frames than asked, or none; it stays true.
    virtual bool IsEnd() const = 0;
};

} // namespace libpresentation::media

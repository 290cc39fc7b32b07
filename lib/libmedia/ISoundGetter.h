#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace libmedia {

class IStream;

/// The decoded sound of one audio stream, as interleaved signed 16-bit samples
/// at the stream's channel count and rate. Positions count sample frames from
/// the start of the file.
class ISoundGetter {
public:
    virtual ~ISoundGetter() = default;
    /// Writes `count` sample frames from `start` (after a seek when `seek`) and
    /// reports the bytes written and the position of the first frame written,
    /// which is later than `start` when the sound begins later. A start before
    /// what was decoded gives the frames from there on, so calls with start 0
    /// and no seek read the file in consecutive runs. At the end of the file the
    /// frames that remain are given; false when none remain.
    virtual bool GetSound(std::uint64_t start, std::uint64_t count, bool seek, std::uint8_t* buffer,
                          std::uint32_t* bytes, std::uint64_t* position) = 0;
};

/// Throws CException "bad stream index" or "not audio stream" for an index that
/// is not one of the file's audio streams, and the file's own failures.
boost::shared_ptr<ISoundGetter> CreateSoundGetter(IStream& stream, const std::wstring& fileName,
                                                  std::uint32_t streamIndex);

} // namespace libmedia

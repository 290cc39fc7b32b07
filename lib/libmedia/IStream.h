#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace libmedia {

/// A seekable byte stream that media is read from.
class IStream {
public:
    virtual ~IStream() = default;
    /// Returns the bytes read; fewer than `size` at the end, 0 there.
    virtual std::uint64_t Read(void* buffer, std::uint64_t size) = 0;
    /// Moves to `position`, counted from the start.
    virtual void Seek(std::int64_t position) = 0;
    virtual std::int64_t GetPosition() = 0;
    virtual std::int64_t GetSize() = 0;
};

/// Opens an existing file for reading; others may read it meanwhile, not write
/// it. Throws CException "open file".
boost::shared_ptr<IStream> CreateStreamFile(const std::wstring& path);

} // namespace libmedia

#pragma once

#include <libmedia/IStream.h>

namespace libmedia {

/// A seekable byte stream that recordings are written to.
class IStreamWrite : public IStream {
public:
    /// Writes at the current position; returns the bytes written.
    virtual std::uint64_t Write(const void* buffer, std::uint64_t size) = 0;
};

/// Creates the file, or empties an existing one, for reading and writing; others
/// may read it meanwhile. Throws CExceptionWriteOutputFile "create file".
boost::shared_ptr<IStreamWrite> CreateStreamFileWrite(const std::wstring& path);

} // namespace libmedia

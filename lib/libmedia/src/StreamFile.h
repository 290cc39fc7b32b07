#pragma once

#include <libmedia/IStreamWrite.h>

#include <win32/types.h>

namespace libmedia {

/// The file operations both streams share, over one Win32 handle that the
/// stream owns from its construction to its destruction.
template <class TInterface>
class CStreamFileImpl : public TInterface {
public:
    ~CStreamFileImpl() override;
    CStreamFileImpl(const CStreamFileImpl&) = delete;
    CStreamFileImpl& operator=(const CStreamFileImpl&) = delete;

    /// Sizes of 2^32 bytes or more are refused ("invalid read size").
    std::uint64_t Read(void* buffer, std::uint64_t size) override;
    void Seek(std::int64_t position) override;
    std::int64_t GetPosition() override;
    std::int64_t GetSize() override;

protected:
    CStreamFileImpl() = default;

    HANDLE file_ = INVALID_HANDLE_VALUE;
};

class CStreamFile : public CStreamFileImpl<IStream> {
public:
    explicit CStreamFile(const std::wstring& path);
};

class CStreamFileWrite : public CStreamFileImpl<IStreamWrite> {
public:
    explicit CStreamFileWrite(const std::wstring& path);

    /// Sizes of 2^32 bytes or more are refused ("invalid write size").
    std::uint64_t Write(const void* buffer, std::uint64_t size) override;
};

} // namespace libmedia

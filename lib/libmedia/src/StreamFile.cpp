/*
 * Implements the reading and writing file streams over Win32 file calls. The constructors of the
 * two stream classes open the handle; the shared template reads, positions and finally closes it.
 * Reads and writes both use the handle's one file pointer, so each continues where the last
 * operation or Seek left it. Failures of creating or writing the output throw
 * CExceptionWriteOutputFile, the others CException.
 */
#include "StreamFile.h"

#include <libmedia/ExceptionWriteOutputFile.h>

#include <win32/file.h>
#include <win32/handle.h>

namespace libmedia {

namespace {

// ReadFile and WriteFile take a 32-bit length; a larger size would be cut by the cast, so it is
// refused first.
constexpr std::uint64_t kMaxTransfer = 0xFFFFFFFFu;

} // namespace

template <class TInterface>
CStreamFileImpl<TInterface>::~CStreamFileImpl()
{
    // When a derived constructor throws because the file did not open, this destructor still runs,
    // with no handle to close.
    if (file_ != INVALID_HANDLE_VALUE)
        CloseHandle(file_);
}

template <class TInterface>
std::uint64_t CStreamFileImpl<TInterface>::Read(void* buffer, std::uint64_t size)
{
    if (size > kMaxTransfer)
        throw CException(L"invalid read size");
    if (size == 0)
        return 0;
    DWORD read = 0;
    if (!ReadFile(file_, buffer, static_cast<DWORD>(size), &read, nullptr))
        throw CException(L"read file");
    // Can be less than the requested size near the end of the file, and is 0 at the end.
    return read;
}

template <class TInterface>
void CStreamFileImpl<TInterface>::Seek(std::int64_t position)
{
    if (position < 0)
        throw CException(L"invalid seek pos");
    LARGE_INTEGER distance{};
    distance.QuadPart = position;
    // A position past the end is accepted; the file grows only when something is written there.
    if (!SetFilePointerEx(file_, distance, nullptr, FILE_BEGIN))
        throw CException(L"seek file");
}

template <class TInterface>
std::int64_t CStreamFileImpl<TInterface>::GetPosition()
{
    LARGE_INTEGER zero{};
    LARGE_INTEGER position{};
    // Moving by zero from the current position changes nothing and returns the position.
    if (!SetFilePointerEx(file_, zero, &position, FILE_CURRENT))
        throw CException(L"get file pos");
    return position.QuadPart;
}

template <class TInterface>
std::int64_t CStreamFileImpl<TInterface>::GetSize()
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file_, &size))
        throw CException(L"get file size");
    return size.QuadPart;
}

// The member bodies are in this source file, so other sources can link only to the instantiations
// named here.
template class CStreamFileImpl<IStream>;
template class CStreamFileImpl<IStreamWrite>;

CStreamFile::CStreamFile(const std::wstring& path)
{
    // Sharing only for reading makes the open fail while another handle has the file open for
    // writing, such as one held by CStreamFileWrite.
    file_ = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
    if (file_ == INVALID_HANDLE_VALUE)
        throw CException(L"open file");
}

CStreamFileWrite::CStreamFileWrite(const std::wstring& path)
{
    // Read access is needed for the inherited Read. CREATE_ALWAYS empties an existing file.
    file_ = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file_ == INVALID_HANDLE_VALUE)
        throw CExceptionWriteOutputFile(L"create file");
}

std::uint64_t CStreamFileWrite::Write(const void* buffer, std::uint64_t size)
{
    if (size > kMaxTransfer)
        throw CException(L"invalid write size");
    if (size == 0)
        return 0;
    DWORD written = 0;
    if (!WriteFile(file_, buffer, static_cast<DWORD>(size), &written, nullptr))
        throw CExceptionWriteOutputFile(L"write file");
    return written;
}

boost::shared_ptr<IStream> CreateStreamFile(const std::wstring& path)
{
    return boost::shared_ptr<IStream>(new CStreamFile(path));
}

boost::shared_ptr<IStreamWrite> CreateStreamFileWrite(const std::wstring& path)
{
    return boost::shared_ptr<IStreamWrite>(new CStreamFileWrite(path));
}

} // namespace libmedia

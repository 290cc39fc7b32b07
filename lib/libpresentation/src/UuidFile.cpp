/*
 * Generates uuids and keeps a uuid as ANSI text in a file of its own. Failures to generate, open,
 * read or write are reported as exceptions, and the handle is closed on those paths too.
 */
#include <libpresentation/UuidFile.h>

#include <libpresentation/Exception.h>

#include <dvkutils/guid.h>
#include <dvkutils/string_utils.h>

#include <win32/file.h>
#include <win32/handle.h>

namespace libpresentation {

namespace {

// The reader asks for exactly this many bytes: a shorter file is refused, and anything after them
// is ignored.
constexpr DWORD kUuidLength = 38;

/// Closes the file however the function is left.
class CFileHandle {
public:
    explicit CFileHandle(HANDLE handle) : handle_(handle) {}
    ~CFileHandle()
    {
        if (IsOpen())
            CloseHandle(handle_);
    }
    // A copy would close the same handle a second time.
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;

    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with null.
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

} // namespace

std::wstring GenerateUuid()
{
    std::wstring uuid;
    if (!dvkutils::create_guid_string(uuid) || uuid.empty())
        ThrowException(L"generate uuid");
    return uuid;
}

void WriteUuidFile(const std::wstring& uuid, const std::wstring& path)
{
    const std::string text = dvkutils::wide_to_ansi(uuid);
    // An existing file is emptied on opening, and nobody else can open it until the handle is
    // closed.
    const CFileHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        ThrowException(L"write uuid to file");
    if (text.empty())
        return;
    DWORD written = 0;
    // A write that succeeds but stores fewer bytes is a failure as well.
    if (!WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size())
        ThrowException(L"write uuid to file");
}

std::wstring ReadUuidFile(const std::wstring& path)
{
    const CFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        ThrowException(L"read uuid from file");
    char text[kUuidLength];
    DWORD read = 0;
    if (!ReadFile(file.Get(), text, kUuidLength, &read, nullptr) || read != kUuidLength)
        ThrowException(L"read uuid from file");
    // The buffer has no terminating zero, so the length has to be passed.
    return dvkutils::ansi_to_wide(std::string(text, kUuidLength));
}

} // namespace libpresentation

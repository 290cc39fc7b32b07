/*
 * Manages a presentation's resource folder: its uuid, its subfolders by type, and the paths of
 * files inside them. GetResourceFolder is the way in from a serializer: it looks for an existing
 * folder and creates one only when none is found. Stored names are looked up with
 * GetExistingResourcePath, while new files get a free name from GenerateResourcePath. Paths are
 * built by plain concatenation, so folder strings have to end with a separator.
 */
#include <libpresentation/ResourceFolder.h>

#include <libpresentation/Exception.h>
#include <libpresentation/ResourceFolderCreator.h>
#include <libpresentation/ResourceFolderFinder.h>
#include <libpresentation/UuidFile.h>

#include <dvkutils/path_utils.h>

#include <crt/random.h>
#include <crt/stdio.h>
#include <crt/time.h>
#include <win32/time.h>

#include <boost/make_shared.hpp>

#include <stdexcept>

namespace libpresentation {

namespace {

constexpr unsigned int kMaxNameTries = 1000;

/// The current local time as the run time's ctime gives it, made usable as a
/// file name ("Wed Jan 02 02-03-55 1980"); false when there is no time.
bool GetTimeName(std::wstring& name)
{
    const crt::__time64_t now = crt::_time64(nullptr);
    const wchar_t* text = crt::_wctime64(&now);
    if (!text)
        return false;
    name = text;
    // A colon is not allowed in a Windows file name, and ctime ends its text with a newline, which
    // is removed below.
    for (wchar_t& c : name)
        if (c == L':')
            c = L'-';
    if (!name.empty() && name.back() == L'\n')
        name.pop_back();
    return true;
}

// Names come from the stored XML or from older slide tags, that is from
// outside: one that holds a separator, or is "." or "..", would name something
// other than a file of the subfolder.
bool IsPlainFileName(const std::wstring& name)
{
    return !name.empty() && name.find_first_of(L"\\/") == std::wstring::npos &&
           name.find_first_not_of(L'.') != std::wstring::npos;
}

} // namespace

// The folder itself must already exist; the audio, video and quiz subfolders are made when absent.
// The seed serves the random names in GenerateUniqueFilePath.
CResourceFolder::CResourceFolder(const std::wstring& path) : path_(dvkutils::add_trailing_slash(path))
{
    crt::srand(GetTickCount());
    if (!dvkutils::is_directory(path_))
        ThrowException(L"resource folder don't exist");
    LoadUuid();
    for (unsigned int type : {kAudio, kVideo, kQuiz})
        dvkutils::ensure_folder(GetSubfolderPath(type));
}

void CResourceFolder::LoadUuid()
{
    const std::wstring file = path_ + L"uuid";
    if (dvkutils::path_exists(file))
        uuid_ = ReadUuidFile(file);
}

std::wstring CResourceFolder::GetSubfolderName(unsigned int type)
{
    switch (type) {
    case kAudio:
        return L"audio\\";
    case kVideo:
        return L"video\\";
    case kQuiz:
        return L"quiz\\";
    case kCache:
        return L"cache\\";
    default:
        // An unknown type yields no subfolder, so GetSubfolderPath then returns the resource
        // folder itself.
        return std::wstring();
    }
}

std::wstring CResourceFolder::GetSubfolderPath(unsigned int type) const
{
    return path_ + GetSubfolderName(type);
}

// An empty result stands both for a name that is not a plain file name and for a file that does
// not exist.
std::wstring CResourceFolder::GetExistingResourcePath(unsigned int type, const std::wstring& fileName) const
{
    if (!IsPlainFileName(fileName))
        return std::wstring();
    const std::wstring path = GetSubfolderPath(type) + fileName;
    return dvkutils::path_exists(path) ? path : std::wstring();
}

std::wstring CResourceFolder::GenerateResourcePath(unsigned int type, const std::wstring& extension,
                                                   const std::wstring& sourceName) const
{
    return GenerateUniqueFilePath(GetSubfolderPath(type), extension, sourceName);
}

// Source "clip.mov" with extension "mp4" tries "clip.mp4", then "clip (2).mp4", "clip (3).mp4" and
// so on. The extension is passed without its dot. Nothing is created here, so the caller has to
// create the file before asking for another name, or it may get the same one again.
std::wstring GenerateUniqueFilePath(const std::wstring& folder, const std::wstring& extension,
                                    const std::wstring& sourceName)
{
    std::wstring base;
    bool named = true;
    if (!sourceName.empty())
        base = dvkutils::remove_extension(dvkutils::get_file_name(sourceName));
    else
        named = GetTimeName(base);
    const std::wstring suffix = extension.empty() ? std::wstring() : L"." + extension;
    for (unsigned int n = 0; n < kMaxNameTries; ++n) {
        std::wstring name;
        if (named) {
            name = n == 0 ? base : base + L" (" + std::to_wstring(n + 1) + L")";
        } else {
            wchar_t digits[16];
            // Used only when there is neither a source name nor a time. The remainder has at most
            // eight digits, padded with zeros, which fits the buffer with its terminator.
            crt::swprintf_s(digits, 16, L"%.8d", (crt::rand() * crt::rand()) % 100000000);
            name = digits;
        }
        const std::wstring candidate = folder + name + suffix;
        if (!dvkutils::path_exists(candidate))
            return candidate;
    }
    ThrowException(L"can't generate resource name");
}

boost::shared_ptr<CResourceFolder> GetResourceFolder(const boost::shared_ptr<ISerializerPresentation>& serializer)
{
    if (!serializer)
        throw std::runtime_error("presentation not opened");
    if (boost::shared_ptr<CResourceFolder> found = CResourceFolderFinder(*serializer).Find())
        return found;
    return CResourceFolderCreator(*serializer, 99).Create();
}

} // namespace libpresentation

/*
 * Finds the media files a stored presentation refers to and tells whether they have changed since.
 * ResolveMediaPath turns the stored paths into one that exists, and IsMediaFileChanged compares
 * such a file's size and time with the stored record. Times travel as UTC text in whole seconds,
 * and the formatter and the parser share one fixed layout, so a written time reads back as the
 * same number.
 */
#include <libpresentation/MediaFileReferences.h>

#include <libpresentation/Exception.h>

#include <dvkutils/guid.h>
#include <dvkutils/path_utils.h>

#include <crt/stat.h>
#include <crt/time.h>

#include <PresentationInfo.hxx>

#include <ctime>

namespace libpresentation {

namespace {

/// Appends the value's digits, padded with '0' on the left to `width`; false
/// when they need more room than that.
bool AppendField(std::wstring& text, int value, std::size_t width)
{
    const std::wstring digits = std::to_wstring(value);
    // Checked before anything is appended, so a refusal leaves the text alone. At width 2, 7
    // becomes "07" and 123 is refused.
    if (value < 0 || digits.size() > width)
        return false;
    text.append(width - digits.size(), L'0');
    text += digits;
    return true;
}

} // namespace

// A relative path counts as missing, because its meaning would depend on the current directory.
bool FileExists(const std::wstring& path)
{
    return !path.empty() && dvkutils::is_absolute_path(path) && dvkutils::path_exists(path);
}

std::wstring StripTrailingSlashes(const std::wstring& path)
{
    const std::size_t last = path.find_last_not_of(L"\\/");
    // A path made of slashes alone becomes empty.
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

std::wstring GetLastPathComponent(const std::wstring& path)
{
    return dvkutils::get_file_name(StripTrailingSlashes(path));
}

// The first existing candidate wins, and an empty result means that none was found. With full
// D:\talk\a.mp4, relative media\a.mp4 and base E:\talk, the order is D:\talk\a.mp4,
// E:\talk\media\a.mp4, E:\talk\a.mp4.
std::wstring ResolveMediaPath(const std::wstring& full, const std::wstring& relative, const std::wstring& base)
{
    if (!full.empty() && FileExists(full))
        return full;
    if (base.empty())
        return std::wstring();
    // A presentation moved with its media keeps the relative path; media
    // gathered beside it are still found by their names.
    if (!relative.empty()) {
        const std::wstring moved = dvkutils::make_absolute_path(relative, base);
        if (FileExists(moved))
            return moved;
        const std::wstring beside = dvkutils::make_absolute_path(GetLastPathComponent(relative), base);
        if (FileExists(beside))
            return beside;
    }
    if (!full.empty()) {
        const std::wstring beside = dvkutils::make_absolute_path(GetLastPathComponent(full), base);
        if (FileExists(beside))
            return beside;
    }
    return std::wstring();
}

void GetFileInfo(const std::wstring& path, std::uint64_t& size, std::int64_t& modifyTime)
{
    crt::_stat64 status{};
    if (crt::_wstat64(path.c_str(), &status) != 0)
        ThrowException(L"get file info");
    size = static_cast<std::uint64_t>(status.st_size);
    modifyTime = status.st_mtime;
}

// Time 0 gives "1970-01-01T00:00:00". The output is assigned only after every field has fitted, so
// on failure the caller's text is unchanged.
bool FormatXmlDateTime(std::int64_t time, std::wstring& text)
{
    const crt::__time64_t value = time;
    std::tm parts{};
    if (crt::_gmtime64_s(&parts, &value) != 0)
        return false;
    struct Field {
        int value;
        std::size_t width;
        const wchar_t* after;
    };
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections; the parser reverses
    // both.
    const Field fields[] = {{parts.tm_year + 1900, 4, L"-"}, {parts.tm_mon + 1, 2, L"-"}, {parts.tm_mday, 2, L"T"},
                            {parts.tm_hour, 2, L":"},        {parts.tm_min, 2, L":"},     {parts.tm_sec, 2, L""}};
    std::wstring formatted;
    for (const Field& field : fields) {
        if (!AppendField(formatted, field.value, field.width))
            return false;
        formatted += field.after;
    }
    text = formatted;
    return true;
}

bool ParseXmlDateTime(const std::wstring& text, std::int64_t& time)
{
    // The whole text is dddd-dd-ddTdd:dd:dd, nothing before or after.
    static const wchar_t form[] = L"dddd-dd-ddTdd:dd:dd";
    // The array holds 20 characters with its terminator, so the text must have 19.
    if (text.size() != sizeof form / sizeof form[0] - 1)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool matches = form[i] == L'd' ? text[i] >= L'0' && text[i] <= L'9' : text[i] == form[i];
        if (!matches)
            return false;
    }
    // Needs no digit check of its own, as the loop above has already matched each position against
    // the form.
    auto Field = [&text](std::size_t start, std::size_t length) {
        int value = 0;
        for (std::size_t i = start; i < start + length; ++i)
            value = value * 10 + (text[i] - L'0');
        return value;
    };
    const int year = Field(0, 4);
    const int month = Field(5, 2);
    if (year < 1900 || month < 1)
        return false;
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = Field(8, 2);
    parts.tm_hour = Field(11, 2);
    parts.tm_min = Field(14, 2);
    parts.tm_sec = Field(17, 2);
    const crt::__time64_t seconds = crt::_mkgmtime64(&parts);
    // -1 is how _mkgmtime64 reports failure; the caller's time then keeps its value.
    if (seconds == -1)
        return false;
    time = seconds;
    return true;
}

// The file has to exist, since GetFileInfo throws otherwise. A differing size settles the matter
// without looking at the time, and a stored time that cannot be parsed counts as a change.
bool IsMediaFileChanged(const std::wstring& path, const xml::fileCT& file)
{
    std::uint64_t size = 0;
    std::int64_t modifyTime = 0;
    GetFileInfo(path, size, modifyTime);
    if (size != file.size())
        return true;
    std::int64_t stored = 0;
    return !ParseXmlDateTime(file.modifyTime(), stored) || stored != modifyTime;
}

std::wstring GenerateGuid()
{
    std::wstring guid;
    if (!dvkutils::create_guid_string(guid))
        ThrowException(L"generate guid");
    return guid;
}

} // namespace libpresentation

#include <dvkutils/temp_folder.h>

#include <dvkutils/error.h>
#include <dvkutils/path_utils.h>
#include <dvkutils/string_utils.h>

#include <win32/file.h>
#include <win32/time.h>

#include <stdexcept>

namespace dvkutils {
namespace {

constexpr std::uint32_t kNumberMask = 0x7FFFFFFF;

std::uint32_t first_number()
{
    return GetTickCount() & kNumberMask;
}

std::wstring number_text(std::uint32_t& number)
{
    const std::wstring text = int_to_string(static_cast<std::int32_t>(number));
    number = (number + 1) & kNumberMask;
    return text;
}

} // namespace

std::wstring get_temp_path()
{
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, buffer);
    if (length == 0 || length >= MAX_PATH)
        return {};
    return std::wstring(buffer, length);
}

std::wstring create_unique_folder(const std::wstring& prefix, const std::wstring& suffix, const std::wstring& base)
{
    const std::wstring folder = base.empty() ? get_temp_path() : add_trailing_slash(base);
    if (folder.empty())
        return {};
    std::uint32_t number = first_number();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::wstring candidate = folder + prefix + number_text(number) + suffix;
        if (!is_directory(candidate) && create_folder_tree(candidate))
            return candidate;
    }
    return {};
}

std::wstring make_unique_file_name(const std::wstring& folder, const std::wstring& prefix,
                                   const std::wstring& extension)
{
    std::uint32_t number = first_number();
    while (true) {
        const std::wstring candidate = add_trailing_slash(folder) + prefix + number_text(number) + L"." + extension;
        if (!path_exists(candidate))
            return candidate;
    }
}

temp_folder::~temp_folder()
{
    if (!path_.empty())
        remove_folder(path_, true);
}

void temp_folder::create(const std::wstring& path)
{
    if (path.empty())
        throw std::invalid_argument("path is empty");
    if (!path_.empty())
        throw std::logic_error("folder has been already created");
    const std::wstring resolved = remove_trailing_slash(make_absolute_path(path, get_current_directory()));
    if (!create_folder_tree(resolved))
        throw_error(L"cannot create temporary folder \"" + resolved + L"\"");
    path_ = resolved;
}

} // namespace dvkutils

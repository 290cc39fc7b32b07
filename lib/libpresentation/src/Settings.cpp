#include <libpresentation/Settings.h>

#include <dvkutils/path_utils.h>

namespace libpresentation {

CSettings& CSettings::Instance()
{
    static CSettings settings;
    return settings;
}

CSettings::~CSettings() = default;

std::wstring CSettings::GetTempFolder()
{
    if (!temp_folder_.path().empty())
        return temp_folder_.path();
    // Without a temporary folder there is no root: the folder would land at the
    // top of the drive. The empty path is refused like a failed creation.
    const std::wstring temp = dvkutils::get_temp_path();
    const std::wstring root = temp.empty() ? L"" : dvkutils::add_trailing_slash(temp) + L"Corvale Tamberly";
    temp_folder_.create(root.empty() ? L"" : dvkutils::create_unique_folder(L"~temp_", L"_data", root));
    return temp_folder_.path();
}

} // namespace libpresentation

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
    const std::wstring root = dvkutils::add_trailing_slash(dvkutils::get_temp_path()) + L"Corvale Tamberly";
    temp_folder_.create(dvkutils::create_unique_folder(L"~temp_", L"_data", root));
    return temp_folder_.path();
}

} // namespace libpresentation

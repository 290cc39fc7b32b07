/*
 * Makes an empty resource folder for a saved presentation, marks it with a uuid file and records
 * the uuid and the paths in the presentation's tags. The presentation must have been saved first,
 * because the folder's default path is built from the presentation's own folder and file name. The
 * folder and its uuid file are complete before the first tag is set, so a failure in making them
 * leaves the tags as they were.
 */
#include <libpresentation/ResourceFolderCreator.h>

#include <libpresentation/Exception.h>
#include <libpresentation/ISerializerPresentation.h>
#include <libpresentation/ISerializerTags.h>
#include <libpresentation/ResourceFolder.h>
#include <libpresentation/UuidFile.h>

#include <dvkutils/path_utils.h>

#include <boost/make_shared.hpp>

#include <algorithm>

namespace libpresentation {

namespace {

bool IsSamePath(const std::wstring& a, const std::wstring& b)
{
    // Slash direction and a missing trailing slash must not make two spellings of one folder
    // differ: C:/Talks/demo and C:\Talks\demo compare equal.
    auto Normalised = [](std::wstring path) {
        std::replace(path.begin(), path.end(), L'/', L'\\');
        return dvkutils::add_trailing_slash(path);
    };
    return Normalised(a) == Normalised(b);
}

} // namespace

CResourceFolderCreator::CResourceFolderCreator(ISerializerPresentation& serializer, unsigned int highestSuffix)
    : serializer_(serializer), highestSuffix_(highestSuffix)
{
}

boost::shared_ptr<CResourceFolder> CResourceFolderCreator::Create()
{
    CheckSaved();
    const std::wstring folder = CreateAndTag(GetDefaultFolderPath());
    return boost::make_shared<CResourceFolder>(folder);
}

void CResourceFolderCreator::CheckSaved() const
{
    // A full name without a folder part is what marks a presentation as not saved.
    if (GetPresentationFolder().empty())
        ThrowException(L"presentation not saved");
}

std::wstring CResourceFolderCreator::GetPresentationFolder() const
{
    return dvkutils::get_parent_folder(serializer_.GetFullName());
}

std::wstring CResourceFolderCreator::GetDefaultFolderPath() const
{
    // C:\Talks\demo.pptx gives C:\Talks\demo, without a trailing slash, so that MakeUniqueFolder
    // can append a number to it.
    return dvkutils::add_trailing_slash(GetPresentationFolder()) +
           dvkutils::remove_extension(dvkutils::get_file_name(serializer_.GetFullName()));
}

std::wstring CResourceFolderCreator::GetPresentationFilePath() const
{
    return dvkutils::add_trailing_slash(GetPresentationFolder()) + dvkutils::get_file_name(serializer_.GetFullName());
}

std::wstring CResourceFolderCreator::CreateAndTag(const std::wstring& base)
{
    std::wstring uuid;
    const std::wstring folder = CreateFolderWithUuid(base, uuid);
    ISerializerTags& tags = serializer_.GetTags();
    tags.SetTag(L"CORVALE_UUID", uuid);
    tags.SetTag(L"CORVALE_RESOURCE_FOLDER", folder);
    // Left empty when the folder got its default path; otherwise it holds the path, as for "demo
    // (2)".
    tags.SetTag(L"CORVALE_RESOURCE_FOLDER_STATIC", IsSamePath(base, folder) ? std::wstring() : folder);
    tags.SetTag(L"CORVALE_PRESENTATION_PATH", GetPresentationFilePath());
    return folder;
}

std::wstring CResourceFolderCreator::CreateFolderWithUuid(const std::wstring& base, std::wstring& uuid) const
{
    const std::wstring folder = MakeUniqueFolder(base);
    uuid = GenerateUuid();
    // The file name is appended directly, so the folder path must already end in a slash.
    WriteUuidFile(uuid, folder + L"uuid");
    return folder;
}

std::wstring CResourceFolderCreator::MakeUniqueFolder(const std::wstring& base) const
{
    // A folder that holds no files is taken as it is, sub-folders or not.
    std::wstring folder = dvkutils::ensure_folder(base);
    // Each pass judges the folder in hand before it makes the next, so the last candidate is
    // judged only by the check after the loop. With highestSuffix_ at 3 the candidates are demo,
    // demo (2) and demo (3); below 2 only the base is tried.
    for (unsigned int n = 2; n <= highestSuffix_; ++n) {
        if (!folder.empty() && dvkutils::is_folder_empty(folder))
            break;
        folder = dvkutils::ensure_folder(base + L" (" + std::to_wstring(n) + L")");
    }
    if (folder.empty() || !dvkutils::is_folder_empty(folder))
        ThrowException(L"create resource folder");
    return folder;
}

} // namespace libpresentation

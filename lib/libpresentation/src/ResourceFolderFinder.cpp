/*
 * Finds the resource folder of a presentation from the uuid and the folder path kept in its tags.
 * Candidate paths are tried in a fixed order, and one counts only if it is a directory whose uuid
 * file holds the tagged uuid, so a folder that merely has the right name is passed over. A search
 * without a match gives a null pointer.
 */
#include <libpresentation/ResourceFolderFinder.h>

#include <libpresentation/Exception.h>
#include <libpresentation/ISerializerPresentation.h>
#include <libpresentation/ISerializerTags.h>
#include <libpresentation/MediaFileReferences.h>
#include <libpresentation/ResourceFolder.h>
#include <libpresentation/UuidFile.h>

#include <dvkutils/path_utils.h>

#include <boost/make_shared.hpp>

namespace libpresentation {

namespace {

bool ReadFolderUuid(const std::wstring& folder, std::wstring& uuid)
{
    // ReadUuidFile throws for a missing or short file; during the search that only means that this
    // folder is not the one.
    try {
        uuid = ReadUuidFile(dvkutils::add_trailing_slash(folder) + L"uuid");
        return true;
    } catch (const CException&) {
        return false;
    }
}

bool IsResourceFolderOf(const std::wstring& path, const std::wstring& uuid)
{
    std::wstring found;
    // The directory test comes first, so the uuid file is looked for only inside an existing
    // folder. The uuids must match character for character.
    return dvkutils::is_directory(path) && ReadFolderUuid(path, found) && found == uuid;
}

} // namespace

CResourceFolderFinder::CResourceFolderFinder(const ISerializerPresentation& serializer) : serializer_(serializer) {}

boost::shared_ptr<CResourceFolder> CResourceFolderFinder::Find() const
{
    std::wstring uuid;
    std::wstring stored;
    serializer_.GetTags().GetTag(L"CORVALE_UUID", uuid);
    serializer_.GetTags().GetTag(L"CORVALE_RESOURCE_FOLDER", stored);
    // Without the uuid no folder could be recognised, and without the path two of the three
    // candidates would be lacking.
    if (uuid.empty() || stored.empty())
        return boost::shared_ptr<CResourceFolder>();
    const std::wstring fullName = serializer_.GetFullName();
    const std::wstring found =
        Locate(dvkutils::get_parent_folder(fullName), dvkutils::get_file_name(fullName), uuid, stored);
    if (found.empty())
        return boost::shared_ptr<CResourceFolder>();
    return boost::make_shared<CResourceFolder>(found);
}

std::wstring CResourceFolderFinder::Locate(const std::wstring& presentationFolder, const std::wstring& fileName,
                                           const std::wstring& uuid, const std::wstring& stored) const
{
    // Copied together with the presentation, the folder is beside it under the
    // default name; renamed, the presentation still has the stored path; both
    // moved, the folder keeps its own name beside the presentation.
    const std::wstring byDefault =
        dvkutils::add_trailing_slash(presentationFolder) + dvkutils::remove_extension(fileName);
    // With C:\Talks\demo stored and the presentation now at D:\New\final.pptx, the order is
    // D:\New\final, C:\Talks\demo and then a folder named demo in D:\New.
    if (IsResourceFolderOf(byDefault, uuid))
        return byDefault;
    if (IsResourceFolderOf(stored, uuid))
        return stored;
    const std::wstring beside = ResolveMediaPath(stored, GetLastPathComponent(stored), presentationFolder);
    if (!beside.empty() && IsResourceFolderOf(beside, uuid))
        return beside;
    return std::wstring();
}

} // namespace libpresentation

#pragma once

#include <libpresentation/Forward.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace libpresentation {

class CResourceFolder;

/// Makes a new resource folder beside a saved presentation: the presentation's
/// name without extension, or with " (2)" up to " (highest)" when that folder
/// already holds files; writes its uuid file and the presentation tags.
class CResourceFolderCreator {
public:
    /// Keeps a reference to the serializer, which must outlive the creator.
    CResourceFolderCreator(ISerializerPresentation& serializer, unsigned int highestSuffix);

    /// Throws CException "presentation not saved" for a presentation without a
    /// folder, "create resource folder" when no folder without files can be
    /// had, "generate uuid" and "write uuid to file". What was made before a
    /// failure stays.
    boost::shared_ptr<CResourceFolder> Create();

private:
    void CheckSaved() const;
    std::wstring GetPresentationFolder() const;
    std::wstring GetDefaultFolderPath() const;
    std::wstring GetPresentationFilePath() const;
    std::wstring CreateAndTag(const std::wstring& base);
    std::wstring CreateFolderWithUuid(const std::wstring& base, std::wstring& uuid) const;
    std::wstring MakeUniqueFolder(const std::wstring& base) const;

    ISerializerPresentation& serializer_;
    unsigned int highestSuffix_;
};

} // namespace libpresentation

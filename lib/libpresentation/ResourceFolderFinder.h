#pragma once

#include <libpresentation/Forward.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace libpresentation {

class CResourceFolder;

/// Finds a presentation's resource folder again from the presentation tags
/// "CORVALE_UUID" and "CORVALE_RESOURCE_FOLDER", also after the presentation
/// and its folder were moved or renamed. A folder counts only when its uuid
/// file holds exactly the tagged uuid.
class CResourceFolderFinder {
public:
    /// Keeps a reference to the serializer, which must outlive the finder.
    explicit CResourceFolderFinder(const ISerializerPresentation& serializer);

    /// Tries the default folder beside the presentation, then the stored path,
    /// then the stored folder's name beside the presentation. Empty when no
    /// tags are set or no candidate passes.
    boost::shared_ptr<CResourceFolder> Find() const;

private:
    std::wstring Locate(const std::wstring& presentationFolder, const std::wstring& fileName, const std::wstring& uuid,
                        const std::wstring& stored) const;

    const ISerializerPresentation& serializer_;
};

} // namespace libpresentation

#pragma once

#include <libpresentation/Forward.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace libpresentation {

/// The folder beside a presentation that holds its recorded and imported media,
/// tied to the presentation by the uuid in its "uuid" file. Path and uuid are
/// read once, when the object is made.
class CResourceFolder {
public:
    /// Resource types; any other value names the folder itself.
    static constexpr unsigned int kAudio = 0;
    static constexpr unsigned int kVideo = 1;
    static constexpr unsigned int kQuiz = 2;
    static constexpr unsigned int kCache = 4;

    /// Makes the "audio\", "video\" and "quiz\" subfolders when they are missing
    /// and reseeds the run time's random numbers with the tick count. Throws
    /// CException "resource folder don't exist" when `path` is not a folder, and
    /// "read uuid from file" when its uuid file is too short to read.
    explicit CResourceFolder(const std::wstring& path);
    CResourceFolder(const CResourceFolder&) = delete;
    CResourceFolder& operator=(const CResourceFolder&) = delete;

    /// With a trailing backslash.
    const std::wstring& GetPath() const { return path_; }
    /// Empty when the folder has no uuid file.
    const std::wstring& GetUuid() const { return uuid_; }

    /// "audio\", "video\", "quiz\", "cache\", or empty for any other type.
    static std::wstring GetSubfolderName(unsigned int type);
    std::wstring GetSubfolderPath(unsigned int type) const;
    /// The path of the file or folder of that name in the type's subfolder when
    /// it exists, else empty. A name that is empty, holds a separator or is made
    /// of dots alone names nothing: stored names come from outside and must not
    /// lead out of the subfolder.
    std::wstring GetExistingResourcePath(unsigned int type, const std::wstring& fileName) const;
    /// A path in the type's subfolder that names nothing yet (see GenerateUniqueFilePath).
    std::wstring GenerateResourcePath(unsigned int type, const std::wstring& extension,
                                      const std::wstring& sourceName) const;

private:
    void LoadUuid();

    std::wstring path_;
    std::wstring uuid_;
};

/// folder + name + "." + extension (no dot for an empty extension) that names
/// nothing yet. The name is the source's file name without its extension, or,
/// without a source, the local time as "Wed Jan 02 02-03-55 1980"; then that
/// name with " (2)", " (3)" and so on. Without the time, eight random digits.
/// Throws CException "can't generate resource name" after 1000 names in use.
std::wstring GenerateUniqueFilePath(const std::wstring& folder, const std::wstring& extension,
                                    const std::wstring& sourceName);

/// The presentation's resource folder, found by its tags or made beside the
/// presentation. Throws std::runtime_error "presentation not opened" for a null
/// serializer, and CResourceFolderCreator's errors.
boost::shared_ptr<CResourceFolder> GetResourceFolder(const boost::shared_ptr<ISerializerPresentation>& serializer);

} // namespace libpresentation

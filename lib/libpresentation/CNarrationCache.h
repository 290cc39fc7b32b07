#pragma once

#include <libpresentation/Forward.h>

#include <set>
#include <string>

namespace xmldoc {
class CXmlNode;
}

namespace libpresentation {

/// Prunes the narration cache index ("cache.xml" in the resource folder's
/// cache subfolder) when a presentation is saved: entries whose media file is
/// the file of no video track are dropped, and then the files of the folder
/// that no remaining entry names are deleted. It never adds entries or files.
/// Lives for one save on the application thread, which has COM started.
class CNarrationCache {
public:
    /// The narration is borrowed and must outlive the object.
    CNarrationCache(const std::wstring& cacheFolder, const INarration& narration);
    ~CNarrationCache();
    CNarrationCache(const CNarrationCache&) = delete;
    CNarrationCache& operator=(const CNarrationCache&) = delete;

    /// Nothing changes when the index is missing, unreadable or not a
    /// `narrations` index, or when every entry is still in use: files are
    /// deleted only after an entry was dropped and the index rewritten. Files
    /// that cannot be deleted stay; failures of the XML document model end the
    /// cleanup silently. Subfolders and "cache.xml" are never touched.
    void Cleanup();

private:
    /// Adds the cached files of one `narration` entry to the paths in use.
    void CollectCacheFiles(const xmldoc::CXmlNode& narration);
    /// Deletes every file directly in the folder that is not in use.
    void DeleteOrphanFiles();

    /// With a trailing separator.
    std::wstring cacheFolder_;
    const INarration& narration_;
    /// Full paths with every separator a backslash.
    std::set<std::wstring> pathsInUse_;
};

} // namespace libpresentation

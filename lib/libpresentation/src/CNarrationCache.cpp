/*
 * Drops index entries whose video is no longer in the narration, then deletes the files in the
 * cache folder that no remaining entry names. Cleanup goes through the index and lets
 * CollectCacheFiles gather the files of each entry it keeps in pathsInUse_. DeleteOrphanFiles then
 * spares exactly the paths in that set, so it must run after the whole index has been read.
 */
#include <libpresentation/CNarrationCache.h>

#include <libpresentation/IMediaTrack.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IVideoTracks.h>

#include <xmldoc/XmlAttributeMap.h>
#include <xmldoc/XmlDocument.h>
#include <xmldoc/XmlException.h>
#include <xmldoc/XmlNode.h>

#include <dvkutils/path_utils.h>

#include <atl/find_file.h>

#include <algorithm>

namespace libpresentation {

namespace {

constexpr wchar_t kIndexName[] = L"cache.xml";

/// The same file is named with either separator; the protection of a cached
/// file must not depend on which one its entry or the folder path uses.
std::wstring WithBackslashes(std::wstring path)
{
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

} // namespace

CNarrationCache::CNarrationCache(const std::wstring& cacheFolder, const INarration& narration)
    : cacheFolder_(cacheFolder.empty() ? cacheFolder : dvkutils::add_trailing_slash(cacheFolder)), narration_(narration)
{
}

CNarrationCache::~CNarrationCache() = default;

void CNarrationCache::Cleanup()
{
    pathsInUse_.clear();
    const std::wstring indexPath = cacheFolder_ + kIndexName;
    try {
        const auto document = xmldoc::CXmlDocument::Create(false);
        // An index that cannot be loaded says nothing about which files are in use, so nothing is
        // deleted.
        if (!document->Load(indexPath) || !document->HasRoot())
            return;
        const auto root = document->GetRoot();
        if (root->GetName() != L"narrations")
            return;
        const unsigned int count = root->GetChildCount();
        if (count == 0)
            return;

        std::set<std::wstring> videoPaths;
        const auto videoTracks = narration_.GetVideoTracks();
        for (unsigned int i = 0; i < videoTracks->GetCount(); ++i)
            videoPaths.insert(videoTracks->GetTrack(i)->GetPath());

        bool removed = false;
        // Runs from the last child to the first because a removal shifts the children behind it.
        // Removing child 1 of 3 moves child 2, already visited, and leaves child 0 in place.
        for (unsigned int i = count; i-- > 0;) {
            const auto child = root->GetChild(i);
            if (child->GetName() != L"narration")
                continue;
            std::wstring path;
            child->GetAttributes()->GetValue(L"path", path);
            if (videoPaths.count(path) == 0) {
                root->RemoveChild(child);
                removed = true;
                continue;
            }
            CollectCacheFiles(*child);
        }
        // Files are deleted only when an entry was dropped; a stray file stays until a cleanup
        // that drops one.
        if (!removed)
            return;
        // Saved before any file is deleted: if saving throws an XML exception, the handler returns
        // and the files named by the old index are still there.
        document->Save(indexPath);
    } catch (const xmldoc::CXmlException&) {
        return;
    }
    DeleteOrphanFiles();
}

void CNarrationCache::CollectCacheFiles(const xmldoc::CXmlNode& narration)
{
    try {
        for (unsigned int i = 0; i < narration.GetChildCount(); ++i) {
            const auto child = narration.GetChild(i);
            std::wstring path;
            // An entry may name its file relative to the cache folder, while the folder search
            // yields full paths, so both are brought to one form before they are compared.
            if (child->GetName() == L"cacheFile" && child->GetAttributes()->GetValue(L"path", path))
                pathsInUse_.insert(WithBackslashes(dvkutils::make_absolute_path(path, cacheFolder_)));
        }
    } catch (const xmldoc::CXmlException&) {
        // The paths collected so far stay in use.
    }
}

void CNarrationCache::DeleteOrphanFiles()
{
    // The index lies in the folder being cleared and no entry names it, so without this line it
    // would be deleted as an orphan.
    pathsInUse_.insert(WithBackslashes(cacheFolder_ + kIndexName));
    WTL::CFindFile finder;
    if (!finder.FindFile((cacheFolder_ + L"*").c_str()))
        return;
    do {
        if (finder.IsDirectory())
            continue;
        const std::wstring path = dvkutils::get_found_file_path(cacheFolder_, finder.m_fd);
        if (!path.empty() && pathsInUse_.count(WithBackslashes(path)) == 0)
            DeleteFileW(path.c_str());
    } while (finder.FindNextFile());
}

} // namespace libpresentation

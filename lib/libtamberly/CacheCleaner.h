#pragma once

#include <cstdint>
#include <string>

namespace libtamberly {

/// Removes the per-presentation cache folders not written for 30 days. All the
/// work happens in the constructor, on the calling thread.
class CCacheCleaner {
public:
    /// Does nothing for a root that is empty or does not end in the cache
    /// folder's name ("Cache"), so a wrong setting cannot empty another folder.
    explicit CCacheCleaner(const std::wstring& cacheRoot);
    virtual ~CCacheCleaner() = default;
    CCacheCleaner(const CCacheCleaner&) = delete;
    CCacheCleaner& operator=(const CCacheCleaner&) = delete;

    /// Removes each sub-folder of the root whose last-write time lies more than
    /// `maxAgeSeconds` in the past. Links are skipped, files in the root are
    /// kept, and a folder that fails is left as it is while the others go on.
    void DeleteOldFolders(std::int64_t maxAgeSeconds);

private:
    std::wstring root_;
};

} // namespace libtamberly

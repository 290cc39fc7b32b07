/*
 * Shares one critical section among the users of the same media path and counts them under a
 * mutex. Each acquire needs one release with the same path.
 */
#include "TrackCacheLocks.h"

#include <mfc/sync_objects.h>

#include <map>
#include <mutex>
#include <utility>

namespace libtamberly {

namespace {

struct SLockUse {
    boost::shared_ptr<CCriticalSection> lock;
    unsigned int uses = 0;
};

std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::wstring, SLockUse>& Registry()
{
    // Never freed: cache objects may outlive static destruction on a worker.
    static auto* registry = new std::map<std::wstring, SLockUse>();
    return *registry;
}

} // namespace

boost::shared_ptr<CCriticalSection> AcquireTrackCacheLock(const std::wstring& mediaPath)
{
    std::lock_guard<std::mutex> guard(RegistryMutex());
    // A new path gets an entry with a count of 0 and no lock yet.
    SLockUse& use = Registry()[mediaPath];
    if (!use.lock)
        use.lock = boost::shared_ptr<CCriticalSection>(new CCriticalSection());
    ++use.uses;
    return use.lock;
}

void ReleaseTrackCacheLock(const std::wstring& mediaPath)
{
    std::lock_guard<std::mutex> guard(RegistryMutex());
    const auto found = Registry().find(mediaPath);
    if (found == Registry().end())
        return;
    // Erasing drops only the registry's reference; a caller still holding the pointer keeps the
    // lock alive.
    if (--found->second.uses == 0)
        Registry().erase(found);
}

} // namespace libtamberly

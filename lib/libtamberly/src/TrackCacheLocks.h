#pragma once

#include <boost/shared_ptr.hpp>

#include <string>

class CCriticalSection;

namespace libtamberly {

/// The process-wide registry that gives all cache objects of one media path one
/// lock. Any thread; the registry guards itself.
boost::shared_ptr<CCriticalSection> AcquireTrackCacheLock(const std::wstring& mediaPath);
/// Drops one use of the path's lock; the lock goes with its last use.
void ReleaseTrackCacheLock(const std::wstring& mediaPath);

} // namespace libtamberly

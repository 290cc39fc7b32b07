/*
 * Keeps the set of live start-up tokens for the process. Each successful start-up adds a fresh
 * token, a shutdown removes the one it is given, and Started() tells whether one is left. All
 * three hold the same mutex while they touch the set.
 */
#include "codecs.h"

#include <mutex>
#include <set>

namespace {

struct StartUps {
    std::mutex mutex;
    ULONG_PTR next = 1;
    std::set<ULONG_PTR> active;
};

StartUps& TheStartUps()
{
    // Allocated once and never freed, so code that runs during static destruction can still lock
    // the mutex.
    static StartUps* startUps = new StartUps;
    return *startUps;
}

} // namespace

namespace Gdiplus {

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output)
{
    if (!token || !input || (input->SuppressBackgroundThread && !output))
        return InvalidParameter;
    if (input->GdiplusVersion < 1 || input->GdiplusVersion > 3)
        return UnsupportedGdiplusVersion;
    if (output)
        *output = GdiplusStartupOutput{nullptr, nullptr};
    StartUps& startUps = TheStartUps();
    std::lock_guard<std::mutex> lock(startUps.mutex);
    *token = startUps.next++;
    startUps.active.insert(*token);
    return Ok;
}

void GdiplusShutdown(ULONG_PTR token)
{
    StartUps& startUps = TheStartUps();
    std::lock_guard<std::mutex> lock(startUps.mutex);
    // Erasing a token that is not in the set changes nothing.
    startUps.active.erase(token);
}

bool detail::Started()
{
    StartUps& startUps = TheStartUps();
    std::lock_guard<std::mutex> lock(startUps.mutex);
    return !startUps.active.empty();
}

} // namespace Gdiplus

/*
 * Holds one process-wide link pointer without owning it, null until one is set.
 */
#include <libtamberly/MainWindowLink.h>

namespace libtamberly {
namespace {

IMainWindowLink* installed = nullptr;

} // namespace

void SetMainWindowLink(IMainWindowLink* link)
{
    installed = link;
}

IMainWindowLink* GetMainWindowLink()
{
    return installed;
}

} // namespace libtamberly

#include "CSlidesModified.h"

namespace libpresentation {

bool CSlidesModified::IsModified(unsigned int kind) const
{
    if (kind == SLIDES_MODIFIED_NOTES)
        return !kinds_.empty();
    return kinds_.count(kind) != 0;
}

bool CSlidesModified::IsOnlyModified(unsigned int kind) const
{
    return kinds_.size() == 1 && *kinds_.begin() == kind;
}

void CSlidesModified::SetModified(bool modified, unsigned int kind)
{
    if (modified) {
        kinds_.insert(kind);
        return;
    }
    if (kind == SLIDES_MODIFIED_NOTES) {
        kinds_.clear();
        return;
    }
    kinds_.erase(kind);
}

} // namespace libpresentation

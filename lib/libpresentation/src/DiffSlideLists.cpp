/*
 * Replays the difference between two slide lists as a series of edits. A working copy of the
 * stored list is changed step by step until it equals the current one, and the listener hears of
 * each step just after it is applied. Positions therefore refer to the working list at that
 * moment, not to the stored list, and a listener has to apply the edits in the order they arrive.
 */
#include "DiffSlideLists.h"

#include <libpresentation/Exception.h>

#include <algorithm>
#include <set>

namespace libpresentation {

namespace {

constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

void CheckUniquePptIds(const SlideList& slides)
{
    std::set<std::wstring> seen;
    for (const SlideDescriptor& slide : slides)
        if (slide.second.empty() || !seen.insert(slide.second).second)
            ThrowException(L"not unique ppt ids");
}

// An empty id matches nothing, not even another empty one, so slides without an id are never taken
// for copies or moves of each other.
bool HaveSameId(const SlideDescriptor& a, const SlideDescriptor& b)
{
    return !a.first.empty() && a.first == b.first;
}

bool AreIdentical(const SlideDescriptor& a, const SlideDescriptor& b)
{
    return HaveSameId(a, b) && a.second == b.second;
}

template <typename Match>
std::size_t FindFirst(const SlideList& slides, const SlideDescriptor& slide, Match match)
{
    for (std::size_t k = 0; k < slides.size(); ++k)
        if (match(slides[k], slide))
            return k;
    return kNotFound;
}

std::uint32_t ToIndex(std::size_t index)
{
    return static_cast<std::uint32_t>(index);
}

} // namespace

void DiffSlideLists(CPresentationTransformation::ITransformationListener& listener, const SlideList& stored,
                    const SlideList& current)
{
    CheckUniquePptIds(stored);
    CheckUniquePptIds(current);

    SlideList working = stored;
    std::size_t i = 0;
    while (working != current) {
        const std::size_t shorter = std::min(working.size(), current.size());
        while (i < shorter && working[i] == current[i])
            ++i;
        // Each edit below leaves working[i] equal to current[i] or shortens the
        // working list, so i never goes back and the walk ends.
        if (i >= shorter) {
            if (working.size() > current.size()) {
                working.erase(working.begin() + i);
                listener.OnSlideDeleted(ToIndex(i));
                continue;
            }
            // Here the working list is a proper prefix of the current one, so current[i] exists
            // and only additions remain.
            const std::size_t k = FindFirst(working, current[i], HaveSameId);
            working.insert(working.begin() + i, current[i]);
            if (k == kNotFound)
                listener.OnSlideInserted(ToIndex(i), ToIndex(i));
            else
                listener.OnSlideCopied(ToIndex(i), ToIndex(k), ToIndex(i));
            continue;
        }

        const std::size_t identical = FindFirst(working, current[i], AreIdentical);
        if (identical != kNotFound) {
            // A slide that is gone from the current list is deleted before any move. Thus [A, B,
            // C] to [B, C] gives one deletion at 0 instead of two moves and a deletion.
            const std::size_t m = FindFirst(current, working[i], HaveSameId);
            if (m == kNotFound) {
                working.erase(working.begin() + i);
                listener.OnSlideDeleted(ToIndex(i));
                continue;
            }
            const SlideDescriptor moved = working[identical];
            working.erase(working.begin() + identical);
            working.insert(working.begin() + i, moved);
            // For [A, B, C] to [C, A, B] this reports 0, 2, 1: C goes to 0 from 2, and the
            // displaced A belongs at 1.
            listener.OnSlideMoved(ToIndex(i), ToIndex(identical), ToIndex(m));
            continue;
        }

        const std::size_t k = FindFirst(working, current[i], HaveSameId);
        if (k == kNotFound) {
            working.insert(working.begin() + i, current[i]);
            listener.OnSlideInserted(ToIndex(i), ToIndex(i));
            continue;
        }
        if (FindFirst(current, working[k], AreIdentical) != kNotFound) {
            // The slide of that id is still there unchanged: this one is its copy.
            working.insert(working.begin() + i, current[i]);
            // The source index k is the one from before the insertion.
            listener.OnSlideCopied(ToIndex(i), ToIndex(k), ToIndex(i));
            continue;
        }
        SlideDescriptor renamed = working[k];
        renamed.second = current[i].second;
        working.insert(working.begin() + i, renamed);
        // The insertion pushes an old entry at or after i one place back: with i = 1 and k = 3, it
        // is erased at 4.
        working.erase(working.begin() + (k >= i ? k + 1 : k));
        listener.OnSlideReidentified(ToIndex(i), ToIndex(k), ToIndex(i));
    }
}

} // namespace libpresentation

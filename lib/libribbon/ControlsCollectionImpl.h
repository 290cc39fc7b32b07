/*
 * Keeps ribbon controls in three containers that Add fills and Remove empties together: controls
 * by id, their dispatcher interfaces by id, and the order of adding for access by index. The
 * dispatcher is found by a cast once, in Add, and looked up later without another. Lookups by id
 * throw when the id is unknown, while lookup by index returns null past the end.
 */
#pragma once

#include <libribbon/IControlsCollection.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace libribbon {

/// The ribbon's controls by string id. It does not own the controls; among
/// equal ids it keeps the order of adding.
template <class Base, class Dispatcher, class Control>
class CControlsCollectionImpl : public Base {
public:
    // Appends to out without clearing it; an unknown id adds nothing and does not throw.
    void GetControls(const std::wstring& id, std::vector<Control*>& out) const override
    {
        const auto range = controls_.equal_range(id);
        for (auto it = range.first; it != range.second; ++it)
            out.push_back(it->second);
    }

    // Both entries are found before anything is erased, so a false result leaves the collection
    // unchanged. The control must still be alive, because the cast reads it. Controls added later
    // move down one index.
    bool Remove(const std::wstring& id, const Control* control) override
    {
        const auto entry = FindEntry(controls_, id, [control](Control* c) { return c == control; });
        if (entry == controls_.end())
            return false;
        const Dispatcher* dispatcher = dynamic_cast<const Dispatcher*>(control);
        const auto dispatcherEntry =
            FindEntry(dispatchers_, id, [dispatcher](Dispatcher* d) { return d == dispatcher; });
        if (dispatcherEntry == dispatchers_.end())
            return false;
        controls_.erase(entry);
        dispatchers_.erase(dispatcherEntry);
        // The const_cast only gives the pair the stored type for comparing. The search cannot
        // fail, since Add puts the same pair here.
        order_.erase(std::find(order_.begin(), order_.end(), std::make_pair(id, const_cast<Control*>(control))));
        return true;
    }

    Dispatcher* GetDispatcher(const std::wstring& id) const override { return First(dispatchers_, id); }

    Control* GetControlAt(unsigned index) const override
    {
        return index < order_.size() ? order_[index].second : nullptr;
    }

    Control* GetControl(const std::wstring& id) const override { return First(controls_, id); }

    unsigned GetCount() const override { return static_cast<unsigned>(order_.size()); }

    bool Add(const std::wstring& id, Control* control) override
    {
        Dispatcher* dispatcher = dynamic_cast<Dispatcher*>(control);
        // A control without the dispatcher interface is refused, and so is null, so no stored
        // pointer is null.
        if (!dispatcher)
            return false;
        controls_.emplace(id, control);
        dispatchers_.emplace(id, dispatcher);
        order_.emplace_back(id, control);
        return true;
    }

private:
    template <class T, class Match>
    static typename std::multimap<std::wstring, T*>::iterator FindEntry(std::multimap<std::wstring, T*>& map,
                                                                        const std::wstring& id, Match match)
    {
        const auto range = map.equal_range(id);
        const auto found = std::find_if(range.first, range.second, [&](const auto& e) { return match(e.second); });
        // The end of the range may be the next id's entry, so a miss is turned into map.end(),
        // which Remove tests for.
        return found == range.second ? map.end() : found;
    }

    template <class T>
    static T* First(const std::multimap<std::wstring, T*>& map, const std::wstring& id)
    {
        const auto found = map.find(id);
        if (found == map.end())
            throw std::runtime_error("no control with the same id");
        return found->second;
    }

    std::multimap<std::wstring, Control*> controls_;
    std::multimap<std::wstring, Dispatcher*> dispatchers_;
    std::vector<std::pair<std::wstring, Control*>> order_;
};

} // namespace libribbon

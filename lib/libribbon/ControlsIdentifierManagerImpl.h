#pragma once

#include <libribbon/IControlsIdentifierManager.h>

#include <atomic>
#include <map>
#include <stdexcept>

namespace libribbon {

/// The command id a name gets once the range is used up.
constexpr unsigned kExhaustedCommandId = 0xFFFFFFFFu;
/// The class library's own undo and redo commands (special types 7 and 8).
constexpr unsigned kUndoCommandId = 57643;
constexpr unsigned kRedoCommandId = 57644;

/// Gives out the ids after first up to last (inclusive), one per new name.
template <class I>
class CControlsIdentifierManagerImpl : public I {
public:
    CControlsIdentifierManagerImpl(unsigned first, unsigned last) : lastId_(first), end_(last) {}

    std::wstring GetName(unsigned commandId) const override
    {
        for (const auto& entry : ids_) {
            if (entry.second == commandId)
                return entry.first;
        }
        return std::wstring();
    }

    unsigned GetId(const std::wstring& name) const override
    {
        const auto found = ids_.find(name);
        return found == ids_.end() ? 0 : found->second;
    }

    unsigned GetOrCreateId(const std::wstring& name) override
    {
        const auto found = ids_.find(name);
        if (found != ids_.end())
            return found->second;
        const unsigned id = lastId_.load() < end_ ? ++lastId_ : kExhaustedCommandId;
        ids_.emplace(name, id);
        return id;
    }

    unsigned GetSpecialId(const int& type, const std::wstring& name) override
    {
        static constexpr unsigned kSpecialIds[] = {55500, 55501, 55502,          55503,         55504,
                                                   55505, 55506, kUndoCommandId, kRedoCommandId};
        if (type < 0 || type > 8)
            throw std::runtime_error("those control type not supported");
        return ids_.emplace(name, kSpecialIds[type]).first->second;
    }

private:
    std::atomic<unsigned> lastId_;
    const unsigned end_;
    std::map<std::wstring, unsigned> ids_;
};

} // namespace libribbon

#pragma once

// Which wrapper owns a handle, and the temporary wrappers of each thread.

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>

namespace mfc {

/// Owners are registered by Attach and forgotten by Detach; the map is shared
/// by all threads. Temporary wrappers belong to the thread that asked for them
/// and are detached, never deleting their handle, when the thread ends.
template <class Wrapper, class Handle>
class HandleMap {
public:
    void SetOwner(Handle handle, Wrapper* owner)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (owner)
            owners_[handle] = owner;
        else
            owners_.erase(handle);
    }

    /// The registered owner only, never a temporary.
    Wrapper* FindOwner(Handle handle)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto owner = owners_.find(handle);
        return owner == owners_.end() ? nullptr : owner->second;
    }

    template <class T>
    T* Find(Handle handle)
    {
        if (!handle)
            return nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto owner = owners_.find(handle);
            if (owner != owners_.end())
                return static_cast<T*>(owner->second);
        }
        auto& temporary = Temporaries()[{handle, std::type_index(typeid(T))}];
        if (!temporary) {
            auto wrapper = std::make_unique<T>();
            wrapper->AttachTemporary(handle);
            temporary = std::move(wrapper);
        }
        return static_cast<T*>(temporary.get());
    }

private:
    struct Temporaries_ : std::map<std::pair<Handle, std::type_index>, std::unique_ptr<Wrapper>> {
        ~Temporaries_()
        {
            for (auto& entry : *this)
                entry.second->DetachTemporary();
        }
    };
    static Temporaries_& Temporaries()
    {
        thread_local Temporaries_ temporaries;
        return temporaries;
    }

    std::mutex mutex_;
    std::map<Handle, Wrapper*> owners_;
};

} // namespace mfc

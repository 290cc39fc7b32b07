#include <win32/memory.h>

#include <win32/error.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

struct Block {
    std::vector<BYTE> bytes;
    bool movable = false;
    int locks = 0;
};

/// Blocks by handle: a fixed block's handle is its address, a movable one's a
/// number of its own. Never destroyed, so blocks outlive static objects.
struct Blocks {
    std::mutex mutex;
    std::uintptr_t next = 0x10000; // movable handles: even numbers below any address
    std::unordered_map<std::uintptr_t, std::unique_ptr<Block>> byHandle;
};

Blocks& TheBlocks()
{
    static Blocks* blocks = new Blocks;
    return *blocks;
}

std::uintptr_t Key(HGLOBAL memory)
{
    return reinterpret_cast<std::uintptr_t>(memory);
}

Block* FindLocked(Blocks& blocks, HGLOBAL memory)
{
    auto found = blocks.byHandle.find(Key(memory));
    if (found == blocks.byHandle.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return found->second.get();
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes)
{
    auto block = std::make_unique<Block>();
    try {
        // At least one byte, so that every block has an address of its own.
        block->bytes.resize(bytes == 0 ? 1 : bytes);
        block->bytes.resize(bytes);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // New bytes are zero whether or not GMEM_ZEROINIT asks for it.
    block->movable = (flags & GMEM_MOVEABLE) != 0;
    Blocks& blocks = TheBlocks();
    std::lock_guard<std::mutex> lock(blocks.mutex);
    std::uintptr_t key;
    if (block->movable) {
        key = blocks.next;
        blocks.next += 2;
    } else {
        key = reinterpret_cast<std::uintptr_t>(block->bytes.data());
    }
    blocks.byHandle.emplace(key, std::move(block));
    return reinterpret_cast<HGLOBAL>(key);
}

HGLOBAL GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT)
{
    Blocks& blocks = TheBlocks();
    std::lock_guard<std::mutex> lock(blocks.mutex);
    Block* block = FindLocked(blocks, memory);
    if (!block)
        return nullptr;
    if (!block->movable && bytes > block->bytes.capacity()) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY); // a fixed block cannot move
        return nullptr;
    }
    try {
        block->bytes.resize(bytes);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return memory;
}

LPVOID GlobalLock(HGLOBAL memory)
{
    Blocks& blocks = TheBlocks();
    std::lock_guard<std::mutex> lock(blocks.mutex);
    Block* block = FindLocked(blocks, memory);
    if (!block)
        return nullptr;
    if (block->movable)
        ++block->locks;
    return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL memory)
{
    Blocks& blocks = TheBlocks();
    std::lock_guard<std::mutex> lock(blocks.mutex);
    Block* block = FindLocked(blocks, memory);
    if (!block || block->locks == 0) {
        SetLastError(block ? ERROR_SUCCESS : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return --block->locks > 0 ? TRUE : FALSE;
}

SIZE_T GlobalSize(HGLOBAL memory)
{
    Blocks& blocks = TheBlocks();
    std::lock_guard<std::mutex> lock(blocks.mutex);
    Block* block = FindLocked(blocks, memory);
    return block ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL memory)
{
    std::unique_ptr<Block> freed; // released outside the lock
    Blocks& blocks = TheBlocks();
    std::lock_guard<std::mutex> lock(blocks.mutex);
    auto found = blocks.byHandle.find(Key(memory));
    if (found == blocks.byHandle.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return memory;
    }
    freed = std::move(found->second);
    blocks.byHandle.erase(found);
    return nullptr;
}

/*
 * Implements an IStream over a movable global memory block, together with the functions that
 * create such a stream and find its block again. The stream holds the block's handle, an ownership
 * flag and a position; the size is asked from GlobalSize when needed, so there is no second count
 * to keep in step. The block is locked only while bytes are copied and may move between calls. A
 * private interface ID lets the lookup function recognise streams of this class.
 */
#include <com/stream.h>

#include <com/object.h>

#include <cstring>

namespace {

const IID kHGlobalStreamId = com::MakeGuid("6A3F0C41-2E8D-4B7A-9C15-3D2E8F4A1B07");

/// The stream behind CreateStreamOnHGlobal; its position is its own, the block
/// may be shared with clones.
class HGlobalStream : public com::Object<IStream> {
public:
    HGlobalStream(HGLOBAL memory, bool deleteOnRelease) : memory_(memory), deleteOnRelease_(deleteOnRelease) {}

    HGLOBAL Memory() const { return memory_; }

    // The private ID yields an HGlobalStream pointer rather than an IStream pointer, because
    // GetHGlobalFromStream reads the result back as that class.
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        // Lets GetHGlobalFromStream recognise its own streams.
        if (object && IsEqualGUID(iid, kHGlobalStreamId)) {
            *object = this;
            AddRef();
            return S_OK;
        }
        return com::Object<IStream>::QueryInterface(iid, object);
    }

    HRESULT Read(void* buffer, ULONG bytes, ULONG* read) override
    {
        if (!buffer)
            return STG_E_INVALIDPOINTER;
        const SIZE_T size = GlobalSize(memory_);
        // A position past the end counts as nothing available, since the unsigned subtraction
        // would wrap. With size 10 and position 8, a request for 5 bytes copies 2 and returns
        // S_FALSE.
        const SIZE_T available = position_ < size ? size - position_ : 0;
        const ULONG count = static_cast<ULONG>(bytes < available ? bytes : available);
        if (count) {
            const auto* data = static_cast<const BYTE*>(GlobalLock(memory_));
            std::memcpy(buffer, data + position_, count);
            GlobalUnlock(memory_);
        }
        position_ += count;
        if (read)
            *read = count;
        return count == bytes ? S_OK : S_FALSE;
    }

    HRESULT Write(const void* buffer, ULONG bytes, ULONG* written) override
    {
        if (!buffer)
            return STG_E_INVALIDPOINTER;
        if (written)
            *written = 0;
        const ULONGLONG end = position_ + bytes;
        // The block grows only when the write passes its end: position 6 plus 4 bytes needs 10, so
        // a block of 8 is enlarged. On failure the position has not moved and written is already
        // 0.
        if (end > GlobalSize(memory_) && !GlobalReAlloc(memory_, static_cast<SIZE_T>(end), GMEM_MOVEABLE))
            return STG_E_MEDIUMFULL;
        if (bytes) {
            auto* data = static_cast<BYTE*>(GlobalLock(memory_));
            std::memcpy(data + position_, buffer, bytes);
            GlobalUnlock(memory_);
        }
        position_ = end;
        if (written)
            *written = bytes;
        return S_OK;
    }

    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override
    {
        LONGLONG base;
        switch (origin) {
        case STREAM_SEEK_SET:
            base = 0;
            break;
        case STREAM_SEEK_CUR:
            base = static_cast<LONGLONG>(position_);
            break;
        case STREAM_SEEK_END:
            base = static_cast<LONGLONG>(GlobalSize(memory_));
            break;
        default:
            return STG_E_INVALIDFUNCTION;
        }
        // With STREAM_SEEK_END, a size of 10 and a move of -3 this gives 7. A target past the end
        // is accepted, and the block grows only on a later Write.
        const LONGLONG target = base + move.QuadPart;
        // Checked before position_ is set, so a refused seek leaves the stream where it was.
        if (target < 0)
            return STG_E_INVALIDFUNCTION;
        position_ = static_cast<ULONGLONG>(target);
        if (position)
            position->QuadPart = position_;
        return S_OK;
    }

    HRESULT SetSize(ULARGE_INTEGER size) override
    {
        // position_ stays as it is and may now lie past the end, in which case Read returns no
        // bytes.
        return GlobalReAlloc(memory_, static_cast<SIZE_T>(size.QuadPart), GMEM_MOVEABLE) ? S_OK : STG_E_MEDIUMFULL;
    }

    HRESULT CopyTo(IStream* target, ULARGE_INTEGER bytes, ULARGE_INTEGER* read, ULARGE_INTEGER* written) override
    {
        if (!target)
            return STG_E_INVALIDPOINTER;
        const SIZE_T size = GlobalSize(memory_);
        const ULONGLONG available = position_ < size ? size - position_ : 0;
        const ULONG count = static_cast<ULONG>(bytes.QuadPart < available ? bytes.QuadPart : available);
        const auto* data = static_cast<const BYTE*>(GlobalLock(memory_));
        ULONG done = 0;
        const HRESULT hr = target->Write(data + position_, count, &done);
        GlobalUnlock(memory_);
        position_ += count;
        if (read)
            read->QuadPart = count;
        if (written)
            written->QuadPart = done;
        return hr;
    }

    // Writes go straight into the block, so nothing is pending here.
    HRESULT Commit(DWORD) override { return S_OK; }
    HRESULT Revert() override { return S_OK; }
    HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
    HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }

    HRESULT Stat(STATSTG* stat, DWORD) override
    {
        if (!stat)
            return STG_E_INVALIDPOINTER;
        *stat = STATSTG{};
        stat->type = STGTY_STREAM;
        stat->cbSize.QuadPart = GlobalSize(memory_);
        return S_OK;
    }

    HRESULT Clone(IStream**) override { return E_NOTIMPL; }

private:
    ~HGlobalStream() override
    {
        // Without the flag the block outlives the stream, and freeing it is up to the caller.
        if (deleteOnRelease_)
            GlobalFree(memory_);
    }

    HGLOBAL memory_;
    bool deleteOnRelease_;
    ULONGLONG position_ = 0;
};

} // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL memory, BOOL deleteOnRelease, LPSTREAM* stream)
{
    if (!stream)
        return E_INVALIDARG;
    *stream = nullptr;
    // Without a block from the caller the stream starts on an empty one that Write can grow. A
    // given handle is tested by locking it, and the lock is undone at once to keep the lock count
    // even.
    if (!memory) {
        memory = GlobalAlloc(GMEM_MOVEABLE, 0);
        if (!memory)
            return E_OUTOFMEMORY;
    } else if (!GlobalLock(memory)) {
        return E_INVALIDARG; // not a block
    } else {
        GlobalUnlock(memory);
    }
    auto object = com::Make<HGlobalStream>(memory, deleteOnRelease != FALSE);
    *stream = object.Detach();
    return S_OK;
}

HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* memory)
{
    if (!stream || !memory)
        return E_INVALIDARG;
    HGlobalStream* own = nullptr;
    if (FAILED(stream->QueryInterface(kHGlobalStreamId, reinterpret_cast<void**>(&own))))
        return E_INVALIDARG;
    *memory = own->Memory();
    // Gives back the reference that QueryInterface added; the block handle passed out carries no
    // reference to the stream.
    own->Release();
    return S_OK;
}

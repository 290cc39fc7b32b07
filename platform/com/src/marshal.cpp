/*
 * Hands an interface from one thread to another inside a stream object that carries a counted
 * reference instead of bytes. The marshal call queries the object for the interface and gives that
 * reference to a MarshalStream. The receiving thread takes it out once, with CoUnmarshalInterface
 * or CoGetInterfaceAndReleaseStream; later attempts on the stream get STG_E_READFAULT. No proxy is
 * made here: the receiver gets what the object's own QueryInterface returns.
 */
#include <com/marshal.h>

#include <com/object.h>

#include <mutex>

namespace {

// Holds the marshalled reference until it is unmarshalled or the stream goes.
class MarshalStream : public com::Object<IStream> {
public:
    // Takes over the caller's reference without adding one.
    explicit MarshalStream(IUnknown* object) : object_(object) {}
    ~MarshalStream() override
    {
        // Still set only when nobody unmarshalled the stream.
        if (object_)
            object_->Release();
    }

    // The marshalled data is not bytes here; the stream only carries the reference.
    HRESULT Read(void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT Commit(DWORD) override { return E_NOTIMPL; }
    HRESULT Revert() override { return E_NOTIMPL; }
    HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    HRESULT Clone(IStream**) override { return E_NOTIMPL; }

    HRESULT Unmarshal(REFIID iid, LPVOID* result)
    {
        IUnknown* object;
        {
            // Two threads may race to unmarshal one stream; one of them gets it.
            std::lock_guard<std::mutex> lock(lock_);
            object = object_;
            object_ = nullptr;
        }
        if (!object)
            return STG_E_READFAULT;
        // Runs outside the lock. The stream has already given up its reference, so a failed query
        // uses up the stream as well.
        const HRESULT hr = object->QueryInterface(iid, result);
        object->Release();
        return hr;
    }

private:
    std::mutex lock_;
    IUnknown* object_;
};

} // namespace

HRESULT CoMarshalInterThreadInterfaceInStream(REFIID iid, LPUNKNOWN object, LPSTREAM* stream)
{
    if (!stream)
        return E_INVALIDARG;
    *stream = nullptr;
    if (!object)
        return E_INVALIDARG;
    IUnknown* marshalled = nullptr;
    if (FAILED(object->QueryInterface(iid, reinterpret_cast<void**>(&marshalled))) || !marshalled)
        return E_NOINTERFACE;
    *stream = com::Make<MarshalStream>(marshalled).Detach();
    return S_OK;
}

HRESULT CoUnmarshalInterface(LPSTREAM stream, REFIID iid, LPVOID* object)
{
    if (!object)
        return E_INVALIDARG;
    *object = nullptr;
    // Tells whether the stream came from here: another kind gives E_FAIL, a null one E_INVALIDARG.
    auto* marshalled = dynamic_cast<MarshalStream*>(stream);
    if (!marshalled)
        return stream ? E_FAIL : E_INVALIDARG;
    return marshalled->Unmarshal(iid, object);
}

HRESULT CoGetInterfaceAndReleaseStream(LPSTREAM stream, REFIID iid, LPVOID* object)
{
    const HRESULT hr = CoUnmarshalInterface(stream, iid, object);
    // Released on failure too, so the caller must not use its reference again.
    if (stream)
        stream->Release();
    return hr;
}

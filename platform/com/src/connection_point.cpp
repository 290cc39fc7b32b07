/*
 * Keeps an array of event sinks and calls one member on them in slot order. Advise stores the
 * sink's event interface with a reference and returns a cookie, the slot number plus one; Unadvise
 * frees the slot for reuse. InvokeEach returns the result of the last sink called, or S_OK with
 * none.
 */
#include <com/connection_point.h>

#include <com/variant.h>

#include <win32/text.h>

namespace com {

SinkArray::~SinkArray()
{
    for (IUnknown* sink : slots_)
        if (sink)
            sink->Release();
}

HRESULT SinkArray::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!sink || !cookie)
        return E_POINTER;
    *cookie = 0;
    void* events = nullptr;
    if (FAILED(sink->QueryInterface(eventInterface_, &events)) || !events)
        return CONNECT_E_CANNOTCONNECT;
    size_t slot = 0;
    while (slot < slots_.size() && slots_[slot])
        ++slot;
    if (slot == slots_.size()) {
        // Grows from 4 to 8 to 16; when that would pass maxSlots_, the reference from the query is
        // given back.
        const size_t grown = slots_.empty() ? 4 : slots_.size() * 2;
        if (grown > maxSlots_) {
            static_cast<IUnknown*>(events)->Release();
            return CONNECT_E_ADVISELIMIT;
        }
        slots_.resize(grown, nullptr);
    }
    slots_[slot] = static_cast<IUnknown*>(events);
    *cookie = static_cast<DWORD>(slot + 1);
    return S_OK;
}

HRESULT SinkArray::Unadvise(DWORD cookie)
{
    if (cookie == 0 || cookie > slots_.size() || !slots_[cookie - 1])
        return CONNECT_E_NOCONNECTION;
    IUnknown* sink = slots_[cookie - 1];
    // Emptied before Release, so code that runs as the sink goes away finds the slot already free.
    slots_[cookie - 1] = nullptr;
    sink->Release();
    return S_OK;
}

HRESULT SinkArray::InvokeEach(DISPID member)
{
    HRESULT result = S_OK;
    // Size and slot are read afresh on each pass, because a sink may change the array during its
    // call.
    for (size_t i = 0; i < slots_.size(); ++i) {
        IUnknown* sink = slots_[i];
        if (!sink)
            continue;
        // The sink may unadvise itself during the call.
        sink->AddRef();
        // The slot holds the pointer that the query for eventInterface_ gave, so that interface
        // must derive from IDispatch.
        auto* dispatch = static_cast<IDispatch*>(sink);
        DISPPARAMS params{nullptr, nullptr, 0, 0};
        VARIANT value;
        VariantInit(&value);
        result =
            dispatch->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &value, nullptr, nullptr);
        VariantClear(&value);
        sink->Release();
    }
    return result;
}

} // namespace com

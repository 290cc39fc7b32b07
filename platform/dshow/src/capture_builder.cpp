/*
 * Builds capture graphs: it finds a source's pin by category and media type and connects it,
 * through an optional filter, to a sink or a renderer. When a preview is asked of a filter that
 * has only a capture pin, a tee filter is put behind that pin to split the stream. Later requests
 * recognise the tee by its class id and go on from its matching output. The category helpers at
 * the end answer the pin property set for the tee's outputs.
 */
#include "graph_objects.h"

#include <com/object.h>
#include <dshow/media_type.h>
#include <dshow/pin.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace dshow {
namespace {

// Identifies the tee in both directions: CSmartTee reports it and IsSmartTee looks for it.
const CLSID CLSID_SmartTee = com::MakeGuid("CC58E280-8AA1-11D1-B3F1-00AA003761C5");

// The category a pin reports through its property set; GUID_NULL without one.
GUID PinCategory(IPin* pin)
{
    CComPtr<IKsPropertySet> properties;
    if (FAILED(pin->QueryInterface(&properties)))
        return GUID_NULL;
    // A pin that lacks the property set, or fails to answer, counts as GUID_NULL and so never
    // matches a real category in FindPin.
    GUID category = GUID_NULL;
    DWORD returned = 0;
    if (FAILED(properties->Get(AMPROPSETID_Pin, AMPROPERTY_PIN_CATEGORY, nullptr, 0, &category, sizeof(category),
                               &returned)))
        return GUID_NULL;
    return category;
}

bool OffersMajorType(IPin* pin, const GUID& major)
{
    CComPtr<IEnumMediaTypes> types;
    if (FAILED(pin->EnumMediaTypes(&types)) || !types)
        return false;
    for (;;) {
        AM_MEDIA_TYPE* type = nullptr;
        if (types->Next(1, &type, nullptr) != S_OK || !type)
            return false;
        const bool matches = IsEqualGUID(type->majortype, major);
        // Each type handed out by the enumerator belongs to the caller, so it is freed before the
        // result is acted on.
        DeleteMediaType(type);
        if (matches)
            return true;
    }
}

// Splits one capture stream: every sample goes on through the capture output,
// and a copy without times through the preview output (when a buffer is free;
// preview never holds capture up).
class CSmartTee : public CBaseFilter {
public:
    class CInput : public CBaseInputPin {
    public:
        explicit CInput(CSmartTee* tee) : CBaseInputPin(L"tee input", tee, &tee->lock_, nullptr, L"Input"), tee_(tee) {}
        // The input takes any type. The outputs then offer and accept exactly that type, so the
        // tee never converts.
        HRESULT CheckMediaType(const CMediaType*) override { return S_OK; }
        HRESULT Receive(IMediaSample* sample) override
        {
            // The base class checks the stream state and fills m_SampleProps, which the preview
            // copy reads. S_FALSE, given while flushing, also stops here.
            const HRESULT hr = CBaseInputPin::Receive(sample);
            if (hr != S_OK)
                return hr;
            // The copy is made before the capture side gets the sample itself. Its outcome is not
            // looked at, so a failing preview doesn't end capture.
            tee_->preview_.DeliverCopy(m_SampleProps);
            // With no capture connection S_OK is returned, so the source keeps sending for the
            // preview alone.
            return tee_->capture_.IsConnected() ? tee_->capture_.Deliver(sample) : S_OK;
        }
        HRESULT EndOfStream() override
        {
            for (COutput* output : {&tee_->capture_, &tee_->preview_}) {
                if (output->IsConnected())
                    output->DeliverEndOfStream();
            }
            return S_OK;
        }
        HRESULT BeginFlush() override
        {
            // The input starts refusing samples before the outputs flush, so no new data follows
            // the flush downstream.
            CBaseInputPin::BeginFlush();
            for (COutput* output : {&tee_->capture_, &tee_->preview_}) {
                if (output->IsConnected())
                    output->DeliverBeginFlush();
            }
            return S_OK;
        }
        HRESULT EndFlush() override
        {
            for (COutput* output : {&tee_->capture_, &tee_->preview_}) {
                if (output->IsConnected())
                    output->DeliverEndFlush();
            }
            // The reverse order of BeginFlush: the input opens again only after the filters
            // downstream have left the flush.
            return CBaseInputPin::EndFlush();
        }

    private:
        CSmartTee* tee_;
    };

    class COutput : public CBaseOutputPin, public IKsPropertySet {
    public:
        COutput(CSmartTee* tee, LPCWSTR name, const GUID& category)
            : CBaseOutputPin(L"tee output", tee, &tee->lock_, nullptr, name), tee_(tee), category_(category)
        {
        }
        // The class inherits IUnknown twice, through the base pin and through IKsPropertySet. The
        // macro gives both one set of methods, and so one reference count.
        DECLARE_IUNKNOWN
        HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override
        {
            if (!object)
                return E_POINTER;
            if (IsEqualGUID(iid, IID_IKsPropertySet))
                return GetInterface(static_cast<IKsPropertySet*>(this), object);
            return CBaseOutputPin::NonDelegatingQueryInterface(iid, object);
        }
        HRESULT CheckMediaType(const CMediaType* type) override
        {
            // An output can't connect before the input, as there is no type to compare with until
            // then. SourcePin therefore connects the tee's input first.
            return tee_->input_.IsConnected() && *type == tee_->input_.CurrentMediaType() ? S_OK : S_FALSE;
        }
        HRESULT GetMediaType(int position, CMediaType* type) override
        {
            if (position < 0)
                return E_INVALIDARG;
            // Only position 0 holds a type, the one the input was connected with.
            if (position > 0 || !tee_->input_.IsConnected())
                return VFW_S_NO_MORE_ITEMS;
            *type = tee_->input_.CurrentMediaType();
            return S_OK;
        }
        HRESULT DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request) override
        {
            const CMediaType& type = tee_->input_.CurrentMediaType();
            LONG size = static_cast<LONG>(type.lSampleSize);
            // The picture size in the header may be larger than the declared sample size; the
            // larger one wins. The length check guards the cast.
            if (IsEqualGUID(type.formattype, FORMAT_VideoInfo) && type.cbFormat >= sizeof(VIDEOINFOHEADER))
                size = std::max<LONG>(
                    size,
                    static_cast<LONG>(reinterpret_cast<const VIDEOINFOHEADER*>(type.pbFormat)->bmiHeader.biSizeImage));
            request->cBuffers = std::max<LONG>(request->cBuffers, 2);
            // Never less than 1 MiB: a 640 x 480 YUY2 picture of 614400 bytes gets 1048576, while
            // 1920 x 1080 with 4147200 keeps its own size.
            request->cbBuffer = std::max<LONG>({request->cbBuffer, size, LONG{1 << 20}});
            // An alignment of 0 would be refused by CMemAllocator::SetProperties.
            request->cbAlign = std::max<LONG>(request->cbAlign, 1);
            ALLOCATOR_PROPERTIES actual{};
            return allocator->SetProperties(request, &actual);
        }
        void DeliverCopy(const AM_SAMPLE2_PROPERTIES& properties)
        {
            if (!IsConnected())
                return;
            IMediaSample* copy = nullptr;
            // With AM_GBF_NOWAIT the call fails at once when all buffers are in use, and this
            // picture is left out of the preview.
            if (FAILED(GetDeliveryBuffer(&copy, nullptr, nullptr, AM_GBF_NOWAIT)))
                return;
            BYTE* buffer = nullptr;
            copy->GetPointer(&buffer);
            // Data longer than the preview buffer is cut off, so the copy can't run past its end.
            const LONG size = std::min(properties.lActual, copy->GetSize());
            std::memcpy(buffer, properties.pbBuffer, static_cast<size_t>(size));
            copy->SetActualDataLength(size);
            Deliver(copy);
            // Drops the reference from GetDeliveryBuffer. The buffer returns to the pool now, or
            // later if a filter downstream still holds the sample.
            copy->Release();
        }

        HRESULT Set(REFGUID, DWORD, LPVOID, DWORD, LPVOID, DWORD) override { return E_NOTIMPL; }
        HRESULT Get(REFGUID set, DWORD id, LPVOID, DWORD, LPVOID data, DWORD size, DWORD* returned) override
        {
            return GetPinCategory(category_, set, id, data, size, returned);
        }
        HRESULT QuerySupported(REFGUID set, DWORD id, DWORD* support) override
        {
            return QueryPinCategory(set, id, support);
        }

    private:
        CSmartTee* tee_;
        GUID category_;
    };

    CSmartTee()
        : CBaseFilter(L"smart tee", nullptr, &lock_, CLSID_SmartTee), input_(this),
          capture_(this, L"Capture", PIN_CATEGORY_CAPTURE), preview_(this, L"Preview", PIN_CATEGORY_PREVIEW)
    {
    }
    // Has to agree with the indexes GetPin answers. Capture comes before preview, so a search for
    // an output without a category meets capture first.
    int GetPinCount() override { return 3; }
    CBasePin* GetPin(int index) override
    {
        switch (index) {
        case 0:
            return &input_;
        case 1:
            return &capture_;
        case 2:
            return &preview_;
        default:
            return nullptr;
        }
    }

private:
    // Declared before the pins because they are built with its address; it also outlives them on
    // destruction.
    CCritSec lock_;
    CInput input_;
    COutput capture_;
    COutput preview_;
};

class CCaptureGraphBuilder : public com::Object<ICaptureGraphBuilder2> {
public:
    HRESULT SetFiltergraph(IGraphBuilder* graph) override
    {
        if (!graph)
            return E_POINTER;
        // The graph can be set only once; a second call fails even with the same graph.
        if (graph_)
            return E_UNEXPECTED;
        graph_ = graph;
        return S_OK;
    }
    HRESULT GetFiltergraph(IGraphBuilder** graph) override
    {
        if (!graph)
            return E_POINTER;
        return graph_ ? graph_.CopyTo(graph) : E_UNEXPECTED;
    }

    // `source` may be a filter or one of its pins; a pin stands for its whole filter, so the
    // result can be a different pin. Null `category` or `type` means no restriction. E_FAIL is the
    // answer when the pins run out.
    HRESULT FindPin(IUnknown* source, PIN_DIRECTION direction, const GUID* category, const GUID* type, BOOL unconnected,
                    int index, IPin** pin) override
    {
        if (!source || !pin)
            return E_POINTER;
        *pin = nullptr;
        CComPtr<IBaseFilter> filter;
        CComPtr<IPin> asPin;
        if (FAILED(source->QueryInterface(&filter))) {
            if (FAILED(source->QueryInterface(&asPin)))
                return E_NOINTERFACE;
            filter = PinFilter(asPin);
        }
        CComPtr<IEnumPins> pins;
        if (!filter || FAILED(filter->EnumPins(&pins)))
            return E_FAIL;
        int found = 0;
        for (;;) {
            CComPtr<IPin> candidate;
            if (pins->Next(1, &candidate, nullptr) != S_OK)
                return E_FAIL;
            PIN_DIRECTION candidateDirection;
            candidate->QueryDirection(&candidateDirection);
            if (candidateDirection != direction)
                continue;
            if (category && !IsEqualGUID(*category, PinCategory(candidate)))
                continue;
            if (type && !OffersMajorType(candidate, *type))
                continue;
            if (unconnected) {
                CComPtr<IPin> peer;
                // ConnectedTo succeeds only when there is a peer, so success here means that the
                // pin is taken.
                if (SUCCEEDED(candidate->ConnectedTo(&peer)))
                    continue;
            }
            // Counts only pins that passed every test above: index 1 gives the second match, not
            // the filter's second pin. A negative index matches none.
            if (found++ == index) {
                *pin = candidate.Detach();
                return S_OK;
            }
        }
    }

    // Connects from the source towards the sink. Without a sink the graph itself finds filters to
    // render the last output pin.
    HRESULT RenderStream(const GUID* category, const GUID* type, IUnknown* source, IBaseFilter* intermediate,
                         IBaseFilter* sink) override
    {
        if (!graph_)
            return E_UNEXPECTED;
        if (!source)
            return E_POINTER;
        CComPtr<IPin> output;
        HRESULT hr = SourcePin(category, type, source, output);
        if (FAILED(hr))
            return hr;
        if (intermediate) {
            CComPtr<IPin> input = FirstPin(intermediate, PINDIR_INPUT, true);
            if (!input)
                return VFW_E_CANNOT_CONNECT;
            hr = graph_->Connect(output, input);
            if (FAILED(hr))
                return hr;
            // Looked up after the input is connected, since many filters can offer output types
            // only then, as the tee here does.
            output = FirstPin(intermediate, PINDIR_OUTPUT, true);
            // An intermediate filter without an output ends the stream, which is a success unless
            // a sink was still to be reached.
            if (!output)
                return sink ? VFW_E_CANNOT_CONNECT : S_OK;
        }
        if (!sink)
            return graph_->Render(output);
        CComPtr<IPin> input = FirstPin(sink, PINDIR_INPUT, true);
        if (!input)
            return VFW_E_CANNOT_CONNECT;
        return graph_->Connect(output, input);
    }

private:
    // The output pin to render from: the source itself when it is a pin, else
    // the filter's pin of the category and type. A capture pin already split
    // by a tee goes on from the tee's pin of that category; a preview asked of
    // a filter with only a capture pin splits that pin.
    HRESULT SourcePin(const GUID* category, const GUID* type, IUnknown* source, CComPtr<IPin>& output)
    {
        CComPtr<IPin> asPin;
        if (SUCCEEDED(source->QueryInterface(&asPin))) {
            // A pin given as source is used as it is; category, type and existing connections are
            // not looked at.
            output = asPin;
            return S_OK;
        }
        CComPtr<IPin> pin;
        // Connected pins are included on purpose, because the peer shows whether the stream
        // already runs into a tee.
        if (SUCCEEDED(FindPin(source, PINDIR_OUTPUT, category, type, FALSE, 0, &pin))) {
            CComPtr<IPin> peer;
            if (FAILED(pin->ConnectedTo(&peer))) {
                output = pin;
                return S_OK;
            }
            CComPtr<IBaseFilter> next = PinFilter(peer);
            // The type is not passed on, as the tee's outputs carry only the type of its input. If
            // the tee's pin of that category is taken too, FindPin gives E_FAIL.
            if (category && next && IsSmartTee(next))
                return FindPin(next, PINDIR_OUTPUT, category, nullptr, TRUE, 0, &output);
            return VFW_E_ALREADY_CONNECTED;
        }
        // Only a preview can be made from another pin; any other category that isn't found is an
        // error.
        if (!category || !IsEqualGUID(*category, PIN_CATEGORY_PREVIEW))
            return VFW_E_NOT_FOUND;
        CComPtr<IPin> capture;
        if (FAILED(FindPin(source, PINDIR_OUTPUT, &PIN_CATEGORY_CAPTURE, type, FALSE, 0, &capture)))
            return VFW_E_NOT_FOUND;
        CComPtr<IPin> peer;
        CComPtr<IBaseFilter> tee;
        if (SUCCEEDED(capture->ConnectedTo(&peer))) {
            tee = PinFilter(peer);
            // A capture pin connected to something other than a tee is left alone. So with a
            // single capture pin, asking for preview first inserts the tee, and a later capture
            // request goes on from its capture output.
            if (!tee || !IsSmartTee(tee))
                return VFW_E_ALREADY_CONNECTED;
        } else {
            tee = MakeSmartTee();
            HRESULT hr = graph_->AddFilter(tee, L"Smart Tee");
            if (FAILED(hr))
                return hr;
            hr = graph_->Connect(capture, FirstPin(tee, PINDIR_INPUT, true));
            if (FAILED(hr)) {
                // Takes the unconnected tee out again, so a failed attempt leaves no stray filter
                // in the graph.
                graph_->RemoveFilter(tee);
                return hr;
            }
        }
        // The other preview pin may be in use when the tee was there before, so only an
        // unconnected one is accepted.
        return FindPin(tee, PINDIR_OUTPUT, &PIN_CATEGORY_PREVIEW, nullptr, TRUE, 0, &output);
    }

    CComPtr<IGraphBuilder> graph_;
};

} // namespace

HRESULT GetPinCategory(const GUID& category, REFGUID set, DWORD id, LPVOID data, DWORD size, DWORD* returned)
{
    // The support check comes first, so an unknown set or id gives the same error here as from
    // QueryPinCategory, whatever the buffer is.
    const HRESULT supported = QueryPinCategory(set, id, nullptr);
    if (supported != S_OK)
        return supported;
    // The buffer must hold a whole GUID; nothing is written to a shorter one.
    if (!data || size < sizeof(GUID))
        return E_UNEXPECTED;
    std::memcpy(data, &category, sizeof(GUID));
    if (returned)
        *returned = sizeof(GUID);
    return S_OK;
}

HRESULT QueryPinCategory(REFGUID set, DWORD id, DWORD* support)
{
    constexpr HRESULT E_PROP_ID_UNSUPPORTED = static_cast<HRESULT>(0x80070490u);
    if (!IsEqualGUID(set, AMPROPSETID_Pin) || id != AMPROPERTY_PIN_CATEGORY)
        return E_PROP_ID_UNSUPPORTED;
    // `support` may be null, which GetPinCategory uses to run just the check.
    if (support)
        *support = 1;
    return S_OK;
}

CComPtr<IBaseFilter> MakeSmartTee()
{
    // The object starts with a count of 0, and the smart pointer takes the first reference. Once
    // the last one is released the tee deletes itself.
    return CComPtr<IBaseFilter>(static_cast<IBaseFilter*>(new CSmartTee));
}

bool IsSmartTee(IBaseFilter* filter)
{
    CLSID clsid = GUID_NULL;
    // A null filter, or one that fails to give its class id, is not a tee.
    return filter && SUCCEEDED(filter->GetClassID(&clsid)) && IsEqualGUID(clsid, CLSID_SmartTee);
}

CComPtr<IUnknown> MakeCaptureGraphBuilder()
{
    return CComPtr<IUnknown>(static_cast<IUnknown*>(new CCaptureGraphBuilder));
}

} // namespace dshow

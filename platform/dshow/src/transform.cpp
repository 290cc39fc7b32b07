#include <dshow/transform.h>

CTransInPlaceInputPin::CTransInPlaceInputPin(LPCTSTR objectName, CTransInPlaceFilter* filter, HRESULT* result,
                                             LPCWSTR name)
    : CBaseInputPin(objectName, filter, &filter->m_csFilter, result, name), m_pTIPFilter(filter)
{
}

HRESULT CTransInPlaceInputPin::CheckMediaType(const CMediaType* type)
{
    const HRESULT hr = m_pTIPFilter->CheckInputType(type);
    if (hr != S_OK)
        return hr;
    // Once the output is connected, its peer must take the new type too.
    CTransInPlaceOutputPin* output = m_pTIPFilter->OutputPin();
    if (output->IsConnected())
        return output->GetConnected()->QueryAccept(type) == S_OK ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
    return S_OK;
}

HRESULT CTransInPlaceInputPin::SetMediaType(const CMediaType* type)
{
    const HRESULT hr = CBaseInputPin::SetMediaType(type);
    if (FAILED(hr))
        return hr;
    return m_pTIPFilter->SetMediaType(PINDIR_INPUT, type);
}

HRESULT CTransInPlaceInputPin::GetMediaType(int position, CMediaType* type)
{
    // What the downstream peer would take, once the output is connected.
    CTransInPlaceOutputPin* output = m_pTIPFilter->OutputPin();
    if (position < 0)
        return E_INVALIDARG;
    if (position > 0 || !output->IsConnected())
        return VFW_S_NO_MORE_ITEMS;
    *type = output->CurrentMediaType();
    return S_OK;
}

HRESULT CTransInPlaceInputPin::Receive(IMediaSample* sample)
{
    CAutoLock lock(&m_pTIPFilter->m_csReceive);
    HRESULT hr = CBaseInputPin::Receive(sample);
    if (hr != S_OK)
        return hr;
    hr = m_pTIPFilter->Transform(sample);
    if (FAILED(hr))
        return hr;
    if (hr == S_FALSE)
        return S_OK; // the filter dropped the sample
    CTransInPlaceOutputPin* output = m_pTIPFilter->OutputPin();
    if (!output->IsConnected())
        return S_OK;
    return output->Deliver(sample);
}

HRESULT CTransInPlaceInputPin::EndOfStream()
{
    CAutoLock lock(&m_pTIPFilter->m_csReceive);
    const HRESULT hr = CheckStreaming();
    if (hr != S_OK)
        return hr;
    CTransInPlaceOutputPin* output = m_pTIPFilter->OutputPin();
    return output->IsConnected() ? output->DeliverEndOfStream() : S_OK;
}

HRESULT CTransInPlaceInputPin::BeginFlush()
{
    CBaseInputPin::BeginFlush();
    CTransInPlaceOutputPin* output = m_pTIPFilter->OutputPin();
    return output->IsConnected() ? output->DeliverBeginFlush() : S_OK;
}

HRESULT CTransInPlaceInputPin::EndFlush()
{
    CTransInPlaceOutputPin* output = m_pTIPFilter->OutputPin();
    const HRESULT hr = output->IsConnected() ? output->DeliverEndFlush() : S_OK;
    CBaseInputPin::EndFlush();
    return hr;
}

HRESULT CTransInPlaceInputPin::NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate)
{
    CBasePin::NewSegment(start, stop, rate);
    CTransInPlaceOutputPin* output = m_pTIPFilter->OutputPin();
    return output->IsConnected() ? output->DeliverNewSegment(start, stop, rate) : S_OK;
}

HRESULT CTransInPlaceInputPin::BreakConnect()
{
    return CBaseInputPin::BreakConnect();
}

CTransInPlaceOutputPin::CTransInPlaceOutputPin(LPCTSTR objectName, CTransInPlaceFilter* filter, HRESULT* result,
                                               LPCWSTR name)
    : CBaseOutputPin(objectName, filter, &filter->m_csFilter, result, name), m_pTIPFilter(filter)
{
}

HRESULT CTransInPlaceOutputPin::CheckMediaType(const CMediaType* type)
{
    CTransInPlaceInputPin* input = m_pTIPFilter->InputPin();
    if (!input->IsConnected())
        return VFW_E_NOT_CONNECTED;
    return *type == input->CurrentMediaType() ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
}

HRESULT CTransInPlaceOutputPin::SetMediaType(const CMediaType* type)
{
    const HRESULT hr = CBaseOutputPin::SetMediaType(type);
    if (FAILED(hr))
        return hr;
    return m_pTIPFilter->SetMediaType(PINDIR_OUTPUT, type);
}

HRESULT CTransInPlaceOutputPin::GetMediaType(int position, CMediaType* type)
{
    if (position < 0)
        return E_INVALIDARG;
    CTransInPlaceInputPin* input = m_pTIPFilter->InputPin();
    if (position > 0 || !input->IsConnected())
        return VFW_S_NO_MORE_ITEMS;
    *type = input->CurrentMediaType();
    return S_OK;
}

HRESULT CTransInPlaceOutputPin::CompleteConnect(IPin*)
{
    return S_OK;
}

HRESULT CTransInPlaceOutputPin::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualGUID(iid, IID_IMediaSeeking)) {
        IPin* upstream = m_pTIPFilter->InputPin()->GetConnected();
        if (!upstream)
            return E_NOINTERFACE;
        return upstream->QueryInterface(iid, object);
    }
    return CBaseOutputPin::NonDelegatingQueryInterface(iid, object);
}

CTransInPlaceFilter::CTransInPlaceFilter(LPCTSTR name, LPUNKNOWN outer, REFCLSID clsid, HRESULT* result,
                                         bool modifiesData)
    : CBaseFilter(name, outer, &m_csFilter, clsid), m_bModifiesData(modifiesData)
{
    HRESULT hr = S_OK;
    m_pInput.reset(new CTransInPlaceInputPin(L"input", this, &hr, L"Input"));
    m_pOutput.reset(new CTransInPlaceOutputPin(L"output", this, &hr, L"Output"));
    if (result)
        *result = hr;
}

CTransInPlaceFilter::~CTransInPlaceFilter() = default;

CBasePin* CTransInPlaceFilter::GetPin(int index)
{
    if (index == 0)
        return m_pInput.get();
    if (index == 1)
        return m_pOutput.get();
    return nullptr;
}

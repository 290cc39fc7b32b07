#include "BaseGrabberDirectShow.h"

#include <libmedia/Exception.h>
#include <libmedia/IFrameListener.h>

namespace libmedia {

CBaseGrabberDirectShow::CPin::CPin(CBaseGrabberDirectShow* filter, IFrameListener* listener, HRESULT* result)
    : CBaseInputPin(L"grabber pin", filter, &filter->lock_, result, L"in"), listener_(listener)
{
}

HRESULT CBaseGrabberDirectShow::CPin::Receive(IMediaSample* sample)
{
    try {
        const HRESULT hr = CBaseInputPin::Receive(sample);
        if (hr != S_OK)
            return hr;
        if (!m_SampleProps.pbBuffer || m_SampleProps.lActual < 1)
            return S_OK;
        if (m_SampleProps.dwSampleFlags & AM_SAMPLE_TIMEVALID) {
            frame_.time = CTime(m_SampleProps.tStart, 1, 10000000);
        } else {
            CRefTime now;
            if (FAILED(m_pFilter->StreamTime(now)))
                throw CException(L"get graph time");
            frame_.time = CTime(now.m_time, 1, 10000000);
        }
        ProcessSample(m_SampleProps.pbBuffer, m_SampleProps.lActual);
    } catch (...) {
        // The sample is dropped; the graph keeps running.
    }
    return S_OK;
}

void CBaseGrabberDirectShow::CPin::Deliver(const SFrameInfo& frame)
{
    try {
        listener_->OnFrame(frame);
    } catch (...) {
        if (!failed_) {
            failed_ = true;
            m_pFilter->NotifyEvent(EC_ERRORABORT, E_FAIL, 0);
        }
    }
}

CBaseGrabberDirectShow::CBaseGrabberDirectShow(LPCTSTR name) : CBaseFilter(name, nullptr, &lock_, GUID_NULL) {}

CBaseGrabberDirectShow::~CBaseGrabberDirectShow() = default;

HRESULT CBaseGrabberDirectShow::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualGUID(iid, IID_IAMFilterMiscFlags))
        return GetInterface(static_cast<IAMFilterMiscFlags*>(this), object);
    return CBaseFilter::NonDelegatingQueryInterface(iid, object);
}

} // namespace libmedia

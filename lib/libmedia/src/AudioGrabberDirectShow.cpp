#include "AudioGrabberDirectShow.h"

#include "CaptureFormats.h"
#include "HoldFilter.h"

#include <libmedia/DirectShowFilters.h>
#include <libmedia/Exception.h>

namespace libmedia {

CAudioGrabberDirectShow::CPin::CPin(CAudioGrabberDirectShow* filter, IFrameListener* listener,
                                    CAudioParameters* parameters, HRESULT* result)
    : CBaseGrabberDirectShow::CPin(filter, listener, result), parameters_(parameters)
{
}

HRESULT CAudioGrabberDirectShow::CPin::GetMediaType(int position, CMediaType* type)
{
    if (position < 0)
        return E_INVALIDARG;
    if (position > 0)
        return VFW_S_NO_MORE_ITEMS;
    type->InitMediaType();
    type->SetType(&MEDIATYPE_Audio);
    type->SetSubtype(&MEDIASUBTYPE_PCM);
    return S_OK;
}

HRESULT CAudioGrabberDirectShow::CPin::CheckMediaType(const CMediaType* type)
{
    if (IsConnected())
        return S_FALSE;
    CAudioParameters parameters;
    return ParsePcm(*type, parameters) ? S_OK : S_FALSE;
}

HRESULT CAudioGrabberDirectShow::CPin::SetMediaType(const CMediaType* type)
{
    try {
        HRESULT hr = CBaseInputPin::SetMediaType(type);
        if (FAILED(hr))
            return hr;
        CAudioParameters parameters;
        if (!ParsePcm(*type, parameters))
            return E_FAIL;
        *parameters_ = parameters;
        correction_ = std::make_unique<CAudioCorrection>(parameters.sampleFormat, parameters.channels,
                                                         parameters.sampleRate, this, CTime(0.0));
        return S_OK;
    } catch (...) {
        return E_FAIL;
    }
}

void CAudioGrabberDirectShow::CPin::ProcessSample(const std::uint8_t* data, std::int32_t size)
{
    correction_->Process(frame_.time, data, size);
}

void CAudioGrabberDirectShow::CPin::OnSamples(const CTime& time, const std::uint8_t* data, std::int32_t size)
{
    frame_.time = time;
    frame_.data = data;
    frame_.size = size;
    Deliver(frame_);
}

CAudioGrabberDirectShow::CAudioGrabberDirectShow(IFrameListener* listener, CAudioParameters* parameters)
    : CBaseGrabberDirectShow(L"audio grabber")
{
    HRESULT hr = S_OK;
    pin_ = std::make_unique<CPin>(this, listener, parameters, &hr);
    if (FAILED(hr))
        throw CException(L"create pin");
}

CComPtr<IBaseFilter> CreateAudioGrabberDirectShow(IFrameListener* listener, CAudioParameters* parameters)
{
    return HoldFilter(std::make_unique<CAudioGrabberDirectShow>(listener, parameters), L"create audio grabber filter");
}

} // namespace libmedia

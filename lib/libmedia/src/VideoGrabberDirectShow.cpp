/*
 * Receives captured video on a DirectShow input pin and hands it on as frames of packed picture
 * data or as Motion-JPEG. SetMediaType must accept a type before samples arrive: it fills the
 * caller's parameters and compression flag, the line layout and the time filter that ProcessSample
 * relies on. From there a frame goes through CVideoCorrection, which calls back into the pin's
 * OnFrame, and that passes it to Deliver.
 */
#include "VideoGrabberDirectShow.h"

#include "HoldFilter.h"

#include <libmedia/DirectShowFilters.h>
#include <libmedia/Exception.h>

#include <cstring>

namespace libmedia {

CVideoGrabberDirectShow::CPin::CPin(CVideoGrabberDirectShow* filter, IFrameListener* listener,
                                    CVideoParameters* parameters, bool* compressed, HRESULT* result)
    : CBaseGrabberDirectShow::CPin(filter, listener, result), parameters_(parameters), compressed_(compressed)
{
}

HRESULT CVideoGrabberDirectShow::CPin::GetMediaType(int position, CMediaType* type)
{
    if (position < 0)
        return E_INVALIDARG;
    const auto& rows = CaptureSubtypes();
    // Position 0 is taken by Motion-JPEG, so the table is shifted by one: with ten rows, position
    // 10 gives rows[9] and 11 ends the list.
    if (position > static_cast<int>(rows.size()))
        return VFW_S_NO_MORE_ITEMS;
    type->InitMediaType();
    type->SetType(&MEDIATYPE_Video);
    type->SetSubtype(position == 0 ? &MEDIASUBTYPE_MJPG : &rows[static_cast<size_t>(position - 1)].subtype);
    return S_OK;
}

HRESULT CVideoGrabberDirectShow::CPin::CheckMediaType(const CMediaType* type)
{
    if (IsConnected())
        return S_FALSE;
    CVideoParameters parameters;
    SCaptureLayout layout;
    // Parsing fills locals, so testing a type leaves the pin's own state alone.
    if (ParseVideoUncompressed(*type, parameters, layout))
        return S_OK;
    CVideoParametersCoded coded;
    if (ParseVideoMotionJpeg(*type, coded))
        return S_OK;
    return S_FALSE;
}

HRESULT CVideoGrabberDirectShow::CPin::SetMediaType(const CMediaType* type)
{
    try {
        HRESULT hr = CBaseInputPin::SetMediaType(type);
        if (FAILED(hr))
            return hr;
        // A new filter forgets the last picture time of an earlier type, which could otherwise
        // hold back the new pictures.
        correction_ = std::make_unique<CVideoCorrection>(this, CTime(0.0));
        CVideoParameters parameters = *parameters_;
        if (ParseVideoUncompressed(*type, parameters, layout_)) {
            *parameters_ = parameters;
            *compressed_ = false;
            frameSize_ = PictureSize(parameters.pixelFormat, parameters.width, parameters.height);
            // Bytes in one packed line: 640 by 480 at 3 bytes a pixel gives 921600 / 480 = 1920. A
            // zero height must not divide.
            rowLength_ = parameters.height > 0 ? frameSize_ / parameters.height : 0;
            if (layout_.flip || layout_.stride != 0)
                buffer_.assign(static_cast<size_t>(frameSize_), 0);
            return S_OK;
        }
        CVideoParametersCoded coded;
        if (!ParseVideoMotionJpeg(*type, coded))
            return E_FAIL;
        *compressed_ = true;
        *parameters_ = coded;
        return S_OK;
    } catch (...) {
        // Exceptions must not cross the COM call, so they become a failure code.
        return E_FAIL;
    }
}

void CVideoGrabberDirectShow::CPin::ProcessSample(const std::uint8_t* data, std::int32_t size)
{
    if (*compressed_) {
        frame_.data = data;
        frame_.size = size;
        correction_->Process(frame_);
        return;
    }
    const std::int32_t height = parameters_->height;
    if (layout_.stride != 0) {
        // RGB lines are padded to 4 bytes in the sample and packed in the frame.
        const std::int64_t needed = static_cast<std::int64_t>(layout_.stride) * height;
        // The product is 64-bit so that stride times height cannot overflow before this
        // comparison.
        if (size < needed)
            throw CException(L"invalid frame size");
        frame_.size = frameSize_;
        // Lines already packed and in order need no copy; the frame points straight into the
        // sample.
        if (!layout_.flip && layout_.stride == rowLength_) {
            frame_.data = data;
            correction_->Process(frame_);
            return;
        }
        for (std::int32_t row = 0; row < height; ++row) {
            const std::int32_t from = layout_.flip ? height - 1 - row : row;
            std::memcpy(buffer_.data() + static_cast<size_t>(row) * rowLength_,
                        data + static_cast<size_t>(from) * layout_.stride, static_cast<size_t>(rowLength_));
        }
        frame_.data = buffer_.data();
    } else {
        // A longer sample is accepted, but the frame reports just frameSize_ bytes.
        if (size < frameSize_)
            throw CException(L"invalid frame size");
        frame_.data = data;
    }
    frame_.size = frameSize_;
    correction_->Process(frame_);
}

CVideoGrabberDirectShow::CVideoGrabberDirectShow(IFrameListener* listener, CVideoParameters* parameters,
                                                 bool* compressed)
    : CBaseGrabberDirectShow(L"video grabber")
{
    HRESULT hr = S_OK;
    pin_ = std::make_unique<CPin>(this, listener, parameters, compressed, &hr);
    if (FAILED(hr))
        throw CException(L"create pin");
}

CComPtr<IBaseFilter> CreateVideoGrabberDirectShow(IFrameListener* listener, CVideoParameters* parameters,
                                                  bool* compressed)
{
    return HoldFilter(std::make_unique<CVideoGrabberDirectShow>(listener, parameters, compressed),
                      L"create video grabber filter");
}

} // namespace libmedia

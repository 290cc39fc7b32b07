#pragma once

#include "AudioCorrection.h"
#include "BaseGrabberDirectShow.h"

namespace libmedia {

class CAudioGrabberDirectShow : public CBaseGrabberDirectShow {
public:
    class CPin : public CBaseGrabberDirectShow::CPin, public CAudioCorrection::IListener {
    public:
        CPin(CAudioGrabberDirectShow* filter, IFrameListener* listener, CAudioParameters* parameters, HRESULT* result);

        /// PCM without a format block, once.
        HRESULT GetMediaType(int position, CMediaType* type) override;
        HRESULT CheckMediaType(const CMediaType* type) override;
        HRESULT SetMediaType(const CMediaType* type) override;
        void ProcessSample(const std::uint8_t* data, std::int32_t size) override;
        void OnSamples(const CTime& time, const std::uint8_t* data, std::int32_t size) override;

    private:
        CAudioParameters* parameters_;
        std::unique_ptr<CAudioCorrection> correction_;
    };

    CAudioGrabberDirectShow(IFrameListener* listener, CAudioParameters* parameters);
};

} // namespace libmedia

/*
 * Declares a capture filter whose pin is also the listener of its own time filter, so a picture
 * passes through ProcessSample, CVideoCorrection and OnFrame in turn.
 */
#pragma once

#include "BaseGrabberDirectShow.h"
#include "CaptureFormats.h"
#include "VideoCorrection.h"

#include <vector>

namespace libmedia {

class CVideoGrabberDirectShow : public CBaseGrabberDirectShow {
public:
    class CPin : public CBaseGrabberDirectShow::CPin, public CVideoCorrection::IListener {
    public:
        CPin(CVideoGrabberDirectShow* filter, IFrameListener* listener, CVideoParameters* parameters, bool* compressed,
             HRESULT* result);

        /// Motion-JPEG first, then the ten uncompressed subtypes, without format blocks.
        HRESULT GetMediaType(int position, CMediaType* type) override;
        /// S_FALSE while connected: the format cannot change on a live connection.
        HRESULT CheckMediaType(const CMediaType* type) override;
        HRESULT SetMediaType(const CMediaType* type) override;
        void ProcessSample(const std::uint8_t* data, std::int32_t size) override;
        void OnFrame(const SFrameInfo& frame) override { Deliver(frame); }

    private:
        // Owned by the caller, like compressed_; SetMediaType writes through both pointers, so
        // their targets must outlive the pin's use of them.
        CVideoParameters* parameters_;
        bool* compressed_;
        std::int32_t frameSize_ = 0;
        SCaptureLayout layout_;
        std::int32_t rowLength_ = 0;
        // Holds one repacked picture and is reused for the next sample.
        std::vector<std::uint8_t> buffer_;
        // Created by SetMediaType, which must therefore come before the first sample.
        std::unique_ptr<CVideoCorrection> correction_;
    };

    CVideoGrabberDirectShow(IFrameListener* listener, CVideoParameters* parameters, bool* compressed);
};

} // namespace libmedia

#pragma once

#include <libmedia/MediaTypes.h>

#include <dshow/pin.h>

#include <memory>
#include <string>

namespace libmedia {

class IFrameListener;

/// The common sink filter of the capture grabbers: one input pin, reported to
/// the graph as a renderer. Connection runs on the graph's thread under the
/// filter lock; samples arrive on the device's streaming thread, which also
/// calls the listener.
class CBaseGrabberDirectShow : public CBaseFilter, public IAMFilterMiscFlags {
public:
    class CPin : public CBaseInputPin {
    public:
        CPin(CBaseGrabberDirectShow* filter, IFrameListener* listener, HRESULT* result);

        /// Never throws: a sample that fails is dropped.
        HRESULT Receive(IMediaSample* sample) override;
        /// The sample's bytes for the frame record, whose time is set; may throw.
        virtual void ProcessSample(const std::uint8_t* data, std::int32_t size) = 0;

    protected:
        /// Hands the frame to the listener; its first failure is reported to
        /// the graph as EC_ERRORABORT and later ones only dropped, so the
        /// capture thread goes on.
        void Deliver(const SFrameInfo& frame);

        IFrameListener* listener_;
        SFrameInfo frame_;

    private:
        bool failed_ = false;
    };

    CBaseGrabberDirectShow(LPCTSTR name);
    ~CBaseGrabberDirectShow() override;

    DECLARE_IUNKNOWN
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;
    ULONG GetMiscFlags() override { return AM_FILTER_MISC_FLAGS_IS_RENDERER; }
    int GetPinCount() override { return 1; }
    CBasePin* GetPin(int index) override { return index == 0 ? pin_.get() : nullptr; }

protected:
    CCritSec lock_;
    std::unique_ptr<CPin> pin_;
};

} // namespace libmedia

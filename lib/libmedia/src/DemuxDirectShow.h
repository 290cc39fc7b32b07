#pragma once

#include "Demux.h"

#include <libmedia/IFrameListener.h>

#include <dshow/seeking.h>
#include <dshow/source.h>

#include <boost/shared_ptr.hpp>

#include <deque>
#include <map>
#include <vector>

namespace libmedia {

class IDecoder;
class IFilter;

/// A DirectShow source over a media file: one output pin per video or audio
/// stream, each decoding its own stream on its own streaming thread.
///
/// Threads: the graph's thread builds, changes state and seeks; each
/// connected pin has a CSourceStream thread. The demux lock guards the
/// demultiplexer and the packet queues; each pin's lock guards its sample
/// queue and seeking values. The only nesting is a pin lock inside the state
/// lock (Stop empties the pins' queues); the demux lock is never held while
/// another is taken.
class CDemuxDirectShow : public CSource {
public:
    struct SPacket {
        SPacketInfo info;
        std::vector<std::uint8_t> data;
    };

    class CPin : public CSourceStream, public IFrameListener, public CSourceSeeking {
    public:
        struct SSample {
            std::vector<std::uint8_t> data;
            CTime time;
        };

        /// Feeds a converter with the decoder's frames.
        class CFilterListener : public IFrameListener {
        public:
            explicit CFilterListener(boost::shared_ptr<IFilter> filter) : filter_(std::move(filter)) {}
            void OnFrame(const SFrameInfo& frame) override;
            void OnEnd() override;

        private:
            boost::shared_ptr<IFilter> filter_;
        };

        CPin(CDemuxDirectShow* filter, HRESULT* result, int index);
        ~CPin() override;

        DECLARE_IUNKNOWN
        HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;

        /// Builds the decoding chain anew, its output starting at `start`.
        virtual void CreateDecoder(const CTime& start) = 0;
        /// Lays one decoded frame out in the pin's media type.
        virtual void CopyFrame(const std::uint8_t* data, std::int32_t size, std::vector<std::uint8_t>& out) = 0;
        /// Bytes one media sample must hold.
        virtual std::int32_t GetBufferSize() = 0;
        virtual std::int32_t GetBufferCount() { return 1; }

        void OnFrame(const SFrameInfo& frame) override;
        void OnEnd() override {}

        HRESULT FillBuffer(IMediaSample* sample) override;
        HRESULT DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request) override;
        HRESULT Active() override;
        HRESULT Inactive() override;
        HRESULT OnThreadStartPlay() override;

        /// E_INVALIDARG for a rate of 0 or below.
        HRESULT SetRate(double rate) override;

        void ClearSamples();
        /// Takes the seeking values another pin was given, so that all streams agree.
        void AdoptPositions(const CTime* start, REFERENCE_TIME stop, double rate);
        void GetSeekingValues(REFERENCE_TIME* start, REFERENCE_TIME* stop, double* rate);
        int Index() const { return index_; }

    protected:
        HRESULT ChangeStart() override;
        HRESULT ChangeStop() override;
        HRESULT ChangeRate() override;

        /// Splits off what does not fit into `capacity` bytes into `rest`;
        /// false when the sample cannot be split.
        virtual bool SplitSample(SSample& sample, std::size_t capacity, SSample& rest);
        /// The next sample to deliver and its delivered time; false at the end
        /// of the stream or when the filter stops.
        bool GetNextSample(boost::shared_ptr<SSample>& sample, REFERENCE_TIME& delivered);
        void FillSample(IMediaSample* media, SSample& sample, REFERENCE_TIME delivered);
        void SetDecoder(boost::shared_ptr<IDecoder> decoder, boost::shared_ptr<CFilterListener> converter);

        CDemuxDirectShow* filter_;
        boost::shared_ptr<IDecoder> decoder_;
        boost::shared_ptr<CFilterListener> converter_;
        bool flushed_ = false;
        std::deque<boost::shared_ptr<SSample>> samples_;
        CCritSec pinLock_;
        REFERENCE_TIME lastDelivered_ = INT64_MIN;
        bool discontinuity_ = false;
        int index_;
    };

    class CVideoPin;
    class CAudioPin;

    CDemuxDirectShow(IStream& stream, const std::wstring& fileName);
    ~CDemuxDirectShow() override;

    int GetPinCount() override { return static_cast<int>(pins_.size()); }
    CBasePin* GetPin(int index) override;
    HRESULT Stop() override;
    HRESULT Pause() override;

    enum class EPacket { kPacket, kEnd, kStopped };
    /// A packet of the pin's stream; packets of other connected pins are
    /// queued for them, those of unconnected pins dropped.
    EPacket GetPacket(CPin* pin, boost::shared_ptr<SPacket>& packet);
    /// Moves every stream to `time` (unset: restarts without moving). Only the
    /// first connected pin's request is obeyed: the graph asks every pin.
    void Seek(CPin* pin, const CTime& time);
    REFERENCE_TIME GetDuration() const { return duration_; }
    CDemux& GetDemux() { return demux_; }

private:
    CDemux demux_;
    REFERENCE_TIME duration_ = 0;
    std::vector<boost::shared_ptr<CPin>> pins_;
    std::map<CPin*, std::deque<boost::shared_ptr<SPacket>>> packets_;
    CCritSec demuxLock_;
    bool stopping_ = true;
};

} // namespace libmedia

/*
 * Plays a media file into a DirectShow graph on demand: a pin's streaming thread asks for a
 * sample, and when its queue is empty it fetches packets and decodes them, the frames coming back
 * through OnFrame into that same queue. The pins share one demultiplexer, so a read for one pin
 * may fill the packet queue of another. A stopping flag gets the threads out of the packet loop
 * before a stop or seek waits for them. A seek halts the threads, moves the demultiplexer,
 * rebuilds the decoders and gives the pins the same positions before restarting them.
 */
#include "DemuxDirectShow.h"

#include "DemuxDirectShowPins.h"
#include "HoldFilter.h"
#include "IDecoder.h"
#include "IFilter.h"

#include <libmedia/DirectShowFilters.h>
#include <libmedia/Exception.h>

#include <cstring>
#include <string>

namespace libmedia {

namespace {

const CLSID CLSID_DemuxDirectShow = com::MakeGuid("4C9E2A71-0D3B-4F86-A5E2-7B1C6D09F3A8");

} // namespace

// The pin.

void CDemuxDirectShow::CPin::CFilterListener::OnFrame(const SFrameInfo& frame)
{
    filter_->Process(frame);
}

void CDemuxDirectShow::CPin::CFilterListener::OnEnd()
{
    filter_->Flush();
}

// CSourceSeeking is given pinLock_, so the base class and the pin guard the start, stop and rate
// with one lock.
CDemuxDirectShow::CPin::CPin(CDemuxDirectShow* filter, HRESULT* result, int index)
    : CSourceStream(L"demux pin", result, filter, (L"pin " + std::to_wstring(index)).c_str()),
      CSourceSeeking(L"demux seeking", nullptr, result, &pinLock_), filter_(filter), index_(index)
{
    m_rtDuration = filter->GetDuration();
    m_rtStop = 0x3FFFFFFFFFFFFFFFLL;
    m_dwSeekingCaps = AM_SEEKING_CanSeekAbsolute | AM_SEEKING_CanSeekForwards | AM_SEEKING_CanSeekBackwards |
                      AM_SEEKING_CanGetStopPos | AM_SEEKING_CanGetDuration;
}

CDemuxDirectShow::CPin::~CPin()
{
    ClearSamples();
}

HRESULT CDemuxDirectShow::CPin::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // Both bases answer interface queries. Seeking is routed by hand, as the stream base knows
    // only the pin interfaces and would refuse it.
    if (IsEqualGUID(iid, IID_IMediaSeeking))
        return CSourceSeeking::NonDelegatingQueryInterface(iid, object);
    return CSourceStream::NonDelegatingQueryInterface(iid, object);
}

// Takes no lock, so the pin's thread must not be decoding meanwhile: Seek stops the threads first,
// and a format change in FillBuffer runs on that thread itself. The decoder is replaced before the
// listener because the old decoder may still point to the old listener.
void CDemuxDirectShow::CPin::SetDecoder(boost::shared_ptr<IDecoder> decoder,
                                        boost::shared_ptr<CFilterListener> converter)
{
    decoder_ = std::move(decoder);
    converter_ = std::move(converter);
    flushed_ = false;
}

void CDemuxDirectShow::CPin::OnFrame(const SFrameInfo& frame)
{
    auto sample = boost::shared_ptr<SSample>(new SSample);
    sample->time = frame.time;
    CopyFrame(frame.data, frame.size, sample->data);
    CAutoLock lock(&pinLock_);
    samples_.push_back(std::move(sample));
}

void CDemuxDirectShow::CPin::ClearSamples()
{
    CAutoLock lock(&pinLock_);
    samples_.clear();
}

// One packet may yield no frame or several, so the inner loop decodes until the queue holds
// something. The outer loop then drops samples from before the start position, which a backward
// seek can leave in front.
bool CDemuxDirectShow::CPin::GetNextSample(boost::shared_ptr<SSample>& sample, REFERENCE_TIME& delivered)
{
    for (;;) {
        for (;;) {
            {
                CAutoLock lock(&pinLock_);
                if (!samples_.empty())
                    break;
            }
            boost::shared_ptr<SPacket> packet;
            const EPacket got = filter_->GetPacket(this, packet);
            if (got == EPacket::kStopped)
                return false; // a seek or stop is on its way; the decoder stays as it is
            if (got == EPacket::kPacket) {
                decoder_->Decode(packet->info);
                continue;
            }
            // The decoder is flushed once per chain, however often the end is reported. Frames it
            // gives up then go out one per call until the queue is empty.
            if (!flushed_) {
                flushed_ = true;
                decoder_->Flush();
            }
            CAutoLock lock(&pinLock_);
            if (samples_.empty())
                return false;
            break;
        }
        CAutoLock lock(&pinLock_);
        sample = samples_.front();
        const REFERENCE_TIME time = sample->time.ToCount(1, 10000000);
        // A sample past the stop ends delivery but stays queued; a restart without a move does not
        // clear it.
        if (time > m_rtStop)
            return false;
        if (time < m_rtStart) {
            samples_.pop_front();
            continue;
        }
        samples_.pop_front();
        // Delivered time counts from the start position and shrinks with the rate: a frame at 3 s,
        // with a start of 1 s and a rate of 2, goes out at 1 s, which is 10000000 units.
        delivered = static_cast<REFERENCE_TIME>(static_cast<double>(time - m_rtStart) / m_dRateSeeking);
        return true;
    }
}

bool CDemuxDirectShow::CPin::SplitSample(SSample&, std::size_t, SSample&)
{
    return false;
}

void CDemuxDirectShow::CPin::FillSample(IMediaSample* media, SSample& sample, REFERENCE_TIME delivered)
{
    REFERENCE_TIME stop = delivered;
    if (FAILED(media->SetTime(&delivered, &stop)))
        throw CException(L"set sample time");
    BYTE* buffer = nullptr;
    if (FAILED(media->GetPointer(&buffer)) || !buffer)
        throw CException(L"get sample pointer");
    const std::size_t capacity = static_cast<std::size_t>(media->GetSize());
    if (sample.data.size() > capacity) {
        // What does not fit goes into the next media sample (sound), or the
        // picture cannot be delivered at all.
        auto rest = boost::shared_ptr<SSample>(new SSample);
        if (!SplitSample(sample, capacity, *rest))
            throw CException(L"sample too small");
        // The remainder must be the next sample out, hence the front of the queue. If it is still
        // too large, the next call splits it again.
        CAutoLock lock(&pinLock_);
        samples_.push_front(rest);
    }
    if (!sample.data.empty())
        std::memcpy(buffer, sample.data.data(), sample.data.size());
    if (FAILED(media->SetActualDataLength(static_cast<LONG>(sample.data.size()))))
        throw CException(L"set sample length");
    CAutoLock lock(&pinLock_);
    if (discontinuity_) {
        media->SetDiscontinuity(TRUE);
        discontinuity_ = false;
    }
    lastDelivered_ = delivered;
}

// S_FALSE makes CSourceStream announce the end of the stream, a failure code makes it report an
// error. Exceptions become the latter, as the base class loop does not catch them.
HRESULT CDemuxDirectShow::CPin::FillBuffer(IMediaSample* sample)
{
    try {
        boost::shared_ptr<SSample> next;
        REFERENCE_TIME delivered = 0;
        if (!GetNextSample(next, delivered))
            return S_FALSE;
        FillSample(sample, *next, delivered);
        return S_OK;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT CDemuxDirectShow::CPin::DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request)
{
    try {
        const LONG count = GetBufferCount();
        const LONG size = GetBufferSize();
        // Larger demands from downstream stand. The allocator may grant less than asked, so the
        // actual values are checked afterwards.
        if (request->cBuffers < count)
            request->cBuffers = count;
        if (request->cbBuffer < size)
            request->cbBuffer = size;
        if (request->cbAlign <= 0)
            request->cbAlign = 1;
        ALLOCATOR_PROPERTIES actual{};
        const HRESULT hr = allocator->SetProperties(request, &actual);
        if (FAILED(hr))
            return hr;
        return actual.cBuffers >= count && actual.cbBuffer >= size ? S_OK : E_FAIL;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT CDemuxDirectShow::CPin::Active()
{
    {
        // Without this reset ChangeStop would judge a new stop position by a delivery from the
        // previous run.
        CAutoLock lock(&pinLock_);
        lastDelivered_ = INT64_MIN;
        discontinuity_ = false;
    }
    return CSourceStream::Active();
}

HRESULT CDemuxDirectShow::CPin::Inactive()
{
    const HRESULT hr = CSourceStream::Inactive();
    ClearSamples();
    return hr;
}

HRESULT CDemuxDirectShow::CPin::OnThreadStartPlay()
{
    REFERENCE_TIME start = 0, stop = 0;
    double rate = 1.0;
    {
        CAutoLock lock(&pinLock_);
        discontinuity_ = true;
        start = m_rtStart;
        stop = m_rtStop;
        rate = m_dRateSeeking;
    }
    return DeliverNewSegment(start, stop, rate);
}

HRESULT CDemuxDirectShow::CPin::SetRate(double rate)
{
    // The negated comparison refuses NaN too; GetNextSample divides by the rate.
    if (!(rate > 0.0))
        return E_INVALIDARG;
    return CSourceSeeking::SetRate(rate);
}

HRESULT CDemuxDirectShow::CPin::ChangeStart()
{
    try {
        REFERENCE_TIME start = 0;
        {
            CAutoLock lock(&pinLock_);
            start = m_rtStart;
        }
        filter_->Seek(this, CTime(start, 1, 10000000));
        return S_OK;
    } catch (...) {
        filter_->NotifyEvent(EC_ERRORABORT, E_FAIL, 0);
        return E_FAIL;
    }
}

HRESULT CDemuxDirectShow::CPin::ChangeStop()
{
    try {
        // A restart is needed only when playback has reached the new stop. With a start of 10 s, a
        // rate of 2 and 4 s last delivered, playback is at 18 s: a stop of 15 s restarts, one of
        // 20 s does not. INT64_MIN means that nothing has been delivered yet.
        bool restart = false;
        {
            CAutoLock lock(&pinLock_);
            // Delivered times count from the start position at the rate;
            // the stop position is absolute.
            restart = lastDelivered_ != INT64_MIN &&
                      m_rtStart + static_cast<REFERENCE_TIME>(static_cast<double>(lastDelivered_) * m_dRateSeeking) >=
                          m_rtStop;
        }
        if (restart)
            filter_->Seek(this, CTime());
        return S_OK;
    } catch (...) {
        filter_->NotifyEvent(EC_ERRORABORT, E_FAIL, 0);
        return E_FAIL;
    }
}

HRESULT CDemuxDirectShow::CPin::ChangeRate()
{
    try {
        filter_->Seek(this, CTime());
        return S_OK;
    } catch (...) {
        filter_->NotifyEvent(EC_ERRORABORT, E_FAIL, 0);
        return E_FAIL;
    }
}

// Writes the members directly, because going through the seeking interface would make each pin
// start a seek of its own.
void CDemuxDirectShow::CPin::AdoptPositions(const CTime* start, REFERENCE_TIME stop, double rate)
{
    CAutoLock lock(&pinLock_);
    if (start)
        m_rtStart = start->ToCount(1, 10000000);
    m_rtStop = stop;
    m_dRateSeeking = rate;
}

void CDemuxDirectShow::CPin::GetSeekingValues(REFERENCE_TIME* start, REFERENCE_TIME* stop, double* rate)
{
    CAutoLock lock(&pinLock_);
    *start = m_rtStart;
    *stop = m_rtStop;
    *rate = m_dRateSeeking;
}

// The filter.

CDemuxDirectShow::CDemuxDirectShow(IStream& stream, const std::wstring& fileName)
    : CSource(nullptr, nullptr, CLSID_DemuxDirectShow), demux_(stream, fileName)
{
    const CTime duration = demux_.GetDuration();
    const double seconds = duration.IsSet() ? duration.ToSeconds() : 0.0;
    duration_ = static_cast<REFERENCE_TIME>(seconds * 10000000.0 + 0.5);
    const auto count = static_cast<std::int32_t>(demux_.GetStreamCount());
    // Pin numbers equal stream numbers, which GetPacket relies on to find a packet's owner. The
    // pins keep the parameter pointers, so the demultiplexer must outlive them: demux_ is declared
    // before pins_ and is destroyed after it.
    for (std::int32_t i = 0; i < count; ++i) {
        HRESULT hr = S_OK;
        if (demux_.IsVideoStream(i)) {
            pins_.emplace_back(new CVideoPin(this, &hr, i, &demux_.GetVideoParameters(i)));
            if (FAILED(hr))
                throw CException(L"create video pin");
        } else {
            pins_.emplace_back(new CAudioPin(this, &hr, i, &demux_.GetAudioParameters(i)));
            if (FAILED(hr))
                throw CException(L"create audio pin");
        }
    }
}

CDemuxDirectShow::~CDemuxDirectShow()
{
    packets_.clear();
    pins_.clear();
}

CBasePin* CDemuxDirectShow::GetPin(int index)
{
    if (index < 0 || index >= static_cast<int>(pins_.size()))
        return nullptr;
    return pins_[static_cast<std::size_t>(index)].get();
}

HRESULT CDemuxDirectShow::Stop()
{
    CAutoLock lock(&m_cStateLock);
    {
        // The flag is raised first and the demux lock released, because CSource::Stop waits for
        // the pin threads and they need that lock to leave GetPacket. The queues are cleared once
        // no thread can refill them.
        CAutoLock demux(&demuxLock_);
        stopping_ = true;
    }
    const HRESULT hr = CSource::Stop();
    CAutoLock demux(&demuxLock_);
    packets_.clear();
    return hr;
}

HRESULT CDemuxDirectShow::Pause()
{
    CAutoLock lock(&m_cStateLock);
    {
        // Lowered before the base call, which starts the threads: a thread that saw the flag
        // raised would end its stream at once.
        CAutoLock demux(&demuxLock_);
        stopping_ = false;
    }
    return CSource::Pause();
}

CDemuxDirectShow::EPacket CDemuxDirectShow::GetPacket(CPin* pin, boost::shared_ptr<SPacket>& packet)
{
    for (;;) {
        // Taken anew for each packet, so that Stop or Seek can raise the flag between reads.
        CAutoLock lock(&demuxLock_);
        if (stopping_)
            return EPacket::kStopped;
        auto& queue = packets_[pin];
        if (!queue.empty()) {
            packet = queue.front();
            queue.pop_front();
            return EPacket::kPacket;
        }
        SPacketInfo info;
        std::int32_t index = -1;
        if (!demux_.ReadPacket(info, &index))
            return EPacket::kEnd;
        auto read = boost::shared_ptr<SPacket>(new SPacket);
        // The packet gets its own bytes and its pointer is redirected to them, since it may wait
        // in a queue while the demultiplexer reads on. A size of 0 or less gives an empty packet.
        read->data.assign(info.data, info.data + (info.size > 0 ? info.size : 0));
        read->info = info;
        read->info.data = read->data.data();
        if (index == pin->Index()) {
            packet = read;
            return EPacket::kPacket;
        }
        if (index >= 0 && index < static_cast<std::int32_t>(pins_.size())) {
            CPin* owner = pins_[static_cast<std::size_t>(index)].get();
            if (owner->IsConnected())
                packets_[owner].push_back(read);
        }
    }
}

void CDemuxDirectShow::Seek(CPin* pin, const CTime& time)
{
    CPin* first = nullptr;
    for (const auto& candidate : pins_) {
        if (candidate->IsConnected()) {
            first = candidate.get();
            break;
        }
    }
    if (first && first != pin)
        return;
    {
        CAutoLock demux(&demuxLock_);
        stopping_ = true;
    }
    for (const auto& each : pins_) {
        if (!each->ThreadExists())
            continue;
        // The flush comes before the stop: it frees a thread blocked in a downstream call, and
        // Stop waits for that thread.
        each->DeliverBeginFlush();
        each->Stop();
        if (time.IsSet())
            each->ClearSamples();
    }
    REFERENCE_TIME start = 0, stop = 0;
    double rate = 1.0;
    pin->GetSeekingValues(&start, &stop, &rate);
    if (time.IsSet()) {
        {
            CAutoLock demux(&demuxLock_);
            packets_.clear();
            demux_.Seek(time, true);
        }
        for (const auto& each : pins_)
            each->CreateDecoder(time);
    }
    for (const auto& each : pins_)
        each->AdoptPositions(time.IsSet() ? &time : nullptr, stop, rate);
    {
        CAutoLock demux(&demuxLock_);
        stopping_ = false;
    }
    for (const auto& each : pins_) {
        if (!each->ThreadExists())
            continue;
        // Downstream refuses samples during a flush, so the flush ends before the thread plays
        // again.
        each->DeliverEndFlush();
        each->Pause();
    }
}

CComPtr<IBaseFilter> CreateDemuxDirectShow(IStream& stream, const std::wstring& fileName)
{
    return HoldFilter(std::make_unique<CDemuxDirectShow>(stream, fileName), L"create demux direct show");
}

} // namespace libmedia

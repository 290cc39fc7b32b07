/*
 * Delivers decoded pictures of one video stream as BGR of a fixed size. GetPicture reads packets
 * through the demultiplexer; they pass the decoder and, where size or format differs, a converter,
 * and arrive through Push in a cache ordered by time. The call reads on until Find accepts a
 * cached picture or the stream has ended. end_ is true while no packet may be read, which is
 * during a rebuild of the chain and after the last packet.
 */
#include "PictureGetter.h"

#include <libmedia/Exception.h>
#include <libmedia/GraphDecoderVideo.h>
#include <libmedia/GraphFilterVideo.h>
#include <libmedia/IDemux.h>

#include <cstring>

namespace libmedia {

CPictureGetter::CPictureGetter(IStream& stream, const std::wstring& fileName, std::uint32_t streamIndex,
                               std::int32_t width, std::int32_t height)
    : demux_(stream, fileName), streamIndex_(streamIndex), parameters_(nullptr), width_(width), height_(height)
{
    IDemux& demux = *demux_.GetDemux();
    if (streamIndex >= demux.GetStreamCount())
        throw CException(L"bad stream index");
    if (!demux.IsVideoStream(static_cast<std::int32_t>(streamIndex)))
        throw CException(L"not video stream");
    parameters_ = &demux.GetVideoParameters(static_cast<std::int32_t>(streamIndex));
    // If either size is not positive, both are replaced: a request for 640 by 0 gives the stream's
    // own width and height.
    if (width_ <= 0 || height_ <= 0) {
        width_ = parameters_->width;
        height_ = parameters_->height;
    }
    BuildChain(CTime(0, 1));
}

void CPictureGetter::BuildChain(const CTime& start)
{
    // Until the chain stands, nothing may be read into it.
    end_ = true;
    nodes_.clear();
    auto decoder = boost::shared_ptr<CGraphDecoderVideo>(new CGraphDecoderVideo(start));
    nodes_.push_back(decoder);
    // The nodes are linked by plain pointers, so nodes_ has to keep them alive while the chain is
    // in use.
    demux_.Connect(decoder.get(), static_cast<std::int32_t>(streamIndex_), 0);
    const CVideoParameters& decoded = decoder->GetOutputParameters();
    if (decoded.pixelFormat == kPixelFormatBgr24 && decoded.width == width_ && decoded.height == height_) {
        decoder->Connect(this, 0, 0);
    } else {
        auto filter = boost::shared_ptr<CGraphFilterVideo>(new CGraphFilterVideo(width_, height_, kPixelFormatBgr24));
        nodes_.push_back(filter);
        decoder->Connect(filter.get(), 0, 0);
        filter->Connect(this, 0, 0);
    }
    end_ = false;
}

void CPictureGetter::Push(const void* item, std::int32_t)
{
    const auto& frame = *static_cast<const SFrameInfo*>(item);
    // The first picture of a given time is kept. Times compare by value, so 1/2 and 2/4 are one
    // key.
    if (cache_.count(frame.time) != 0)
        return;
    cache_.emplace(frame.time, std::vector<std::uint8_t>(frame.data, frame.data + frame.size));
}

CPictureGetter::Cache::iterator CPictureGetter::Find(const CTime& target, std::int32_t mode)
{
    if (cache_.empty())
        return cache_.end();
    // Modes 1 and 3 take the earliest cached picture, even one before the target; the other modes
    // need one at or after it.
    if (mode == 1 || mode == 3)
        return cache_.begin();
    return cache_.lower_bound(target);
}

bool CPictureGetter::GetPicture(double seconds, std::int32_t mode, std::uint8_t* buffer, double* pictureTime)
{
    const CTime target(seconds);
    // An unset time throws here, before the seek and the cache are touched.
    target.CheckSet();
    if (mode != 0) {
        demux_.GetDemux()->Seek(target, mode == 1 || mode == 2);
        cache_.clear();
        // The chain stays: its decoder only forgets what it held, so a seek
        // costs no new decoder, converter or picture buffers.
        auto* decoder = nodes_.empty() ? nullptr : dynamic_cast<CGraphDecoderVideo*>(nodes_.front().get());
        if (decoder && decoder->Restart(target))
            end_ = false;
        else
            BuildChain(target);
    }

    auto found = Find(target, mode);
    while (found == cache_.end()) {
        // Find failed, so the cache is empty or holds only pictures before the target. They are
        // dropped, which keeps a long skip forward from piling up pictures.
        cache_.erase(cache_.begin(), cache_.upper_bound(target));
        if (end_)
            return false;
        if (!demux_.ReadNextPacket(nullptr, nullptr)) {
            end_ = true;
            // This can push pictures the decoder still held, so the cache is searched once more
            // before the next turn gives up.
            demux_.EndStreams();
        }
        found = Find(target, mode);
    }

    std::memcpy(buffer, found->second.data(), found->second.size());
    if (pictureTime)
        *pictureTime = found->first.ToSeconds();
    // The returned picture goes too, with all earlier ones. With pictures at 0, 0.04 and 0.08,
    // mode 0 and target 0.03 return 0.04, and the same call again returns 0.08.
    cache_.erase(cache_.begin(), std::next(found));
    return true;
}

boost::shared_ptr<IPictureGetter> CreatePictureGetter(IStream& stream, const std::wstring& fileName,
                                                      std::uint32_t streamIndex, std::int32_t width,
                                                      std::int32_t height)
{
    return boost::shared_ptr<IPictureGetter>(new CPictureGetter(stream, fileName, streamIndex, width, height));
}

} // namespace libmedia

#pragma once

#include <libmedia/GraphDemux.h>
#include <libmedia/IPictureGetter.h>
#include <libmedia/MediaTypes.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <vector>

namespace libmedia {

/// The last node of its own chain (demultiplexer, decoder, converter to BGR):
/// decoded pictures are pushed into a small cache, from which calls take them.
/// Used by one thread at a time; the caller's stream must outlive it.
class CPictureGetter : public IPictureGetter, public IGraphFilter {
public:
    CPictureGetter(IStream& stream, const std::wstring& fileName, std::uint32_t streamIndex, std::int32_t width,
                   std::int32_t height);

    bool GetPicture(double seconds, std::int32_t mode, std::uint8_t* buffer, double* pictureTime) override;

    void Push(const void* item, std::int32_t number) override;
    void End(std::int32_t) override {}
    void Connect(IGraphFilter*, std::int32_t, std::int32_t) override {}
    void Configure(const IParameters&, std::int32_t) override {}

private:
    // Pictures are copied: the sender's buffer holds only its latest picture.
    using Cache = std::map<CTime, std::vector<std::uint8_t>>;

    void BuildChain(const CTime& start);
    Cache::iterator Find(const CTime& target, std::int32_t mode);

    CGraphDemux demux_;
    std::uint32_t streamIndex_;
    const CVideoParametersCoded* parameters_;
    std::vector<boost::shared_ptr<IGraphFilter>> nodes_;
    Cache cache_;
    std::int32_t width_;
    std::int32_t height_;
    bool end_ = false;
};

} // namespace libmedia

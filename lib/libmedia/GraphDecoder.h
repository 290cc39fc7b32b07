#pragma once

#include <libmedia/GraphFrameSender.h>

#include <boost/shared_ptr.hpp>

namespace libmedia {

class IDecoder;

/// The decoder nodes' common part: packets in, decoded frames out.
class CGraphDecoder : public CGraphFrameSender {
public:
    ~CGraphDecoder() override;

    void Push(const void* item, std::int32_t number) override;
    void End(std::int32_t number) override;

protected:
    CGraphDecoder();

    boost::shared_ptr<IDecoder> decoder_;
};

} // namespace libmedia

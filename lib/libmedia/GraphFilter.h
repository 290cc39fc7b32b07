#pragma once

#include <libmedia/GraphFrameSender.h>

#include <boost/shared_ptr.hpp>

namespace libmedia {

class IFilter;

/// The converter nodes' common part: frames in, converted frames out.
class CGraphFilter : public CGraphFrameSender {
public:
    ~CGraphFilter() override;

    void Push(const void* item, std::int32_t number) override;
    void End(std::int32_t number) override;

protected:
    CGraphFilter();

    boost::shared_ptr<IFilter> filter_;
};

} // namespace libmedia

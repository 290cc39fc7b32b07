#pragma once

#include "Forward.h"

#include <memory>

namespace genswf {

class CPptMaster {
public:
    static boost::shared_ptr<CPptMaster> Create(PowerPoint2003::_Master* master);
    virtual ~CPptMaster();
    CPptMaster(const CPptMaster&) = delete;
    CPptMaster& operator=(const CPptMaster&) = delete;

    boost::shared_ptr<CPptTimeLine> GetTimeLine();

private:
    explicit CPptMaster(PowerPoint2003::_Master* master);

    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace genswf

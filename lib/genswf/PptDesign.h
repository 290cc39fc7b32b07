#pragma once

#include "Forward.h"

namespace genswf {

class CPptDesign {
public:
    static boost::shared_ptr<CPptDesign> Create(PowerPoint2003::Design* design);
    virtual ~CPptDesign();
    CPptDesign(const CPptDesign&) = delete;
    CPptDesign& operator=(const CPptDesign&) = delete;

    boost::shared_ptr<CPptMaster> GetSlideMaster();

private:
    explicit CPptDesign(PowerPoint2003::Design* design);

    CComPtr<PowerPoint2003::Design> design_;
    CComPtr<PowerPoint2003::_Master> masterInterface_;
    boost::shared_ptr<CPptMaster> master_;
};

} // namespace genswf

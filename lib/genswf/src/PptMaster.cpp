/*
 * Wraps a slide master and gives its timeline, keeping the COM pointers in a CImpl so that they
 * stay out of the class itself. The first GetTimeLine call fills the interface and wrapper held
 * there, and later calls return the same wrapper.
 */
#include "PptMaster.h"

#include "PptTimeLine.h"
#include "Wrap.h"

namespace genswf {

class CPptMaster::CImpl {
public:
    explicit CImpl(PowerPoint2003::_Master* master) : master(master) {}

    CComPtr<PowerPoint2003::_Master> master;
    CComPtr<PowerPoint2003::TimeLine> timeLineInterface;
    boost::shared_ptr<CPptTimeLine> timeLine;
};

boost::shared_ptr<CPptMaster> CPptMaster::Create(PowerPoint2003::_Master* master)
{
    return boost::shared_ptr<CPptMaster>(new CPptMaster(master));
}

CPptMaster::CPptMaster(PowerPoint2003::_Master* master) : impl_(std::make_unique<CImpl>(master))
{
    assert(master && "a wrapper is made only from an interface");
}

// Defaulted here, where CImpl is complete and can be deleted.
CPptMaster::~CPptMaster() = default;

boost::shared_ptr<CPptTimeLine> CPptMaster::GetTimeLine()
{
    return ChildOnce(impl_->timeLineInterface, impl_->timeLine, impl_->master.p, &PowerPoint2003::_Master::get_TimeLine,
                     GENSWF_SITE);
}

} // namespace genswf

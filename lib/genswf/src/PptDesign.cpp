/*
 * Wraps a design and gives its slide master through ChildOnce, which keeps both the interface and
 * its wrapper in this object; the design pointer passed to Create must not be null.
 */
#include "PptDesign.h"

#include "PptMaster.h"
#include "Wrap.h"

namespace genswf {

boost::shared_ptr<CPptDesign> CPptDesign::Create(PowerPoint2003::Design* design)
{
    return boost::shared_ptr<CPptDesign>(new CPptDesign(design));
}

CPptDesign::CPptDesign(PowerPoint2003::Design* design) : design_(design)
{
    assert(design && "a wrapper is made only from an interface");
}

CPptDesign::~CPptDesign() = default;

boost::shared_ptr<CPptMaster> CPptDesign::GetSlideMaster()
{
    return ChildOnce(masterInterface_, master_, design_.p, &PowerPoint2003::Design::get_SlideMaster, GENSWF_SITE);
}

} // namespace genswf

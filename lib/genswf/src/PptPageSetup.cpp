/*
 * Wraps a presentation's page setup and gives the slide size in points, 72 to the inch, so 720
 * means ten inches. Each dimension is read by its own first call and then kept.
 */
#include "PptPageSetup.h"

#include "Wrap.h"

namespace genswf {

boost::shared_ptr<CPptPageSetup> CPptPageSetup::Create(PowerPoint::PageSetup* pageSetup)
{
    return boost::shared_ptr<CPptPageSetup>(new CPptPageSetup(pageSetup));
}

CPptPageSetup::CPptPageSetup(PowerPoint::PageSetup* pageSetup) : pageSetup_(pageSetup)
{
    assert(pageSetup && "a wrapper is made only from an interface");
}

CPptPageSetup::~CPptPageSetup() = default;

float CPptPageSetup::GetSlideWidth()
{
    return ReadOnce(width_, pageSetup_.p, &PowerPoint::PageSetup::get_SlideWidth, GENSWF_SITE);
}

float CPptPageSetup::GetSlideHeight()
{
    return ReadOnce(height_, pageSetup_.p, &PowerPoint::PageSetup::get_SlideHeight, GENSWF_SITE);
}

} // namespace genswf

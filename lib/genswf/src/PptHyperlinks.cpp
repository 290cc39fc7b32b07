/*
 * Copies the hyperlinks of a collection into a list while the wrapper is being built, so links
 * added later are not seen, and a failed read throws out of Create instead of leaving a partial
 * list.
 */
#include "PptHyperlinks.h"

#include "Wrap.h"

namespace genswf {

boost::shared_ptr<CPptHyperlinks> CPptHyperlinks::Create(PowerPoint::Hyperlinks* hyperlinks)
{
    return boost::shared_ptr<CPptHyperlinks>(new CPptHyperlinks(hyperlinks));
}

CPptHyperlinks::CPptHyperlinks(PowerPoint::Hyperlinks* hyperlinks) : CPpt(hyperlinks)
{
    LONG count = 0;
    Check(Get()->get_Count(&count), GENSWF_SITE);
    // A negative count cast to size_t would ask for an enormous reserve.
    if (count > 0)
        hyperlinks_.reserve(static_cast<std::size_t>(count));
    for (LONG index = 1; index <= count; ++index) {
        CComPtr<PowerPoint::Hyperlink> hyperlink;
        Check(Get()->Item(index, &hyperlink), GENSWF_SITE);
        hyperlinks_.push_back(hyperlink);
    }
}

CPptHyperlinks::~CPptHyperlinks() = default;

} // namespace genswf

/*
 * Hands a graph's frames and the end of the stream to the converter that a derived class creates
 * in Configure. Push casts its item unchecked to SFrameInfo.
 */
#include <libmedia/GraphFilter.h>

#include <libmedia/MediaTypes.h>

#include "IFilter.h"

#include <cassert>

namespace libmedia {

CGraphFilter::CGraphFilter() = default;

CGraphFilter::~CGraphFilter() = default;

void CGraphFilter::Push(const void* item, std::int32_t)
{
    assert(filter_ && "a converter node is configured before frames reach it");
    filter_->Process(*static_cast<const SFrameInfo*>(item));
}

void CGraphFilter::End(std::int32_t)
{
    assert(filter_ && "a converter node is configured before its stream ends");
    filter_->Flush();
}

} // namespace libmedia

#pragma once

#include "CPresentationTransformation.h"
#include "SlideDescriptor.h"

namespace libpresentation {

/// Tells the listener the edits that turn `stored` into `current`, front to
/// back: a slide without a known id is an insertion, a stored slide whose id
/// the current list lacks a deletion, one found unchanged further on a move;
/// a known id under a new application slide id is a copy while the slide of
/// that id is still there unchanged, else the same slide under a new slide id.
/// Throws CException "not unique ppt ids" when either list has an empty or
/// repeated application slide id.
void DiffSlideLists(CPresentationTransformation::ITransformationListener& listener, const SlideList& stored,
                    const SlideList& current);

} // namespace libpresentation

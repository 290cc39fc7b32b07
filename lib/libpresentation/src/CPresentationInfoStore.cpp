/*
 * Saves and loads the presentation model by handing the work to a writer or a loader made for that
 * one call, so no state is carried from one save or load to the next.
 */
#include <libpresentation/CPresentationInfoStore.h>

#include "CPresentationInfoWriter.h"
#include "CPresentationTransformation.h"

#include <libpresentation/IPresentation.h>

#include <cassert>

namespace libpresentation {

void CPresentationInfoStore::Save(ISerializerPresentation* serializer, const IPresentation& presentation)
{
    assert(serializer && "the model is saved into the presentation it was loaded from");
    CPresentationInfoWriter(*serializer).Write(presentation);
}

boost::shared_ptr<IPresentation>
CPresentationInfoStore::Load(const boost::shared_ptr<ISerializerPresentation>& serializer)
{
    return CPresentationTransformation(serializer).Load();
}

} // namespace libpresentation

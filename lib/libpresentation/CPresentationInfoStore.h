#pragma once

#include <libpresentation/Forward.h>

#include <boost/shared_ptr.hpp>

namespace libpresentation {

/// Keeps the narration model of a presentation inside the presentation: the
/// slide timings, notes and slide tags, and the whole model as XML in the
/// presentation tag "CORVALE_PRESENTATION_INFO". Tracks are stored relative to
/// the slide and step they start on, so that they stay with that moment when
/// slides are added, removed, copied or reordered between two sessions. Used
/// on the application thread.
class CPresentationInfoStore {
public:
    /// Writes the model into the presentation (the caller then saves the
    /// presentation). Everything is computed before the first write, so a
    /// failure that comes from the model or the XML changes nothing. Throws
    /// CException "model slide count not equal presentation slide count"
    /// when the model was not made over this presentation; failures of the
    /// application pass through.
    static void Save(ISerializerPresentation* serializer, const IPresentation& presentation);

    /// A new model over the serializer with the stored tracks on the current
    /// slides. Stored information that cannot be read is ignored (the older
    /// slide tags are read instead); a track whose file is gone, or that cannot
    /// be read, is left out. Throws CException "not unique ppt ids" when a slide
    /// list names an application slide id twice or not at all.
    static boost::shared_ptr<IPresentation> Load(const boost::shared_ptr<ISerializerPresentation>& serializer);
};

} // namespace libpresentation

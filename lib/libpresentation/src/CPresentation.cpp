/*
 * Ties together the serializer, the slides made over it and a narration that starts empty. The
 * slides and the narration are handed out as plain pointers, which stay owned here and must not be
 * used after the presentation is gone.
 */
#include "CPresentation.h"

#include "CNarration.h"
#include "CSlides.h"

#include <libpresentation/ISerializerPresentation.h>

#include <boost/make_shared.hpp>

namespace libpresentation {

CPresentation::CPresentation(const boost::shared_ptr<ISerializerPresentation>& serializer)
    : serializer_(serializer), slides_(boost::make_shared<CSlides>(*serializer)),
      narration_(boost::make_shared<CNarration>())
{
}

CPresentation::~CPresentation() = default;

const std::wstring& CPresentation::GetName() const
{
    // The member exists so that a reference can be returned. The next call overwrites it, so a
    // caller that needs the old name must copy it.
    name_ = serializer_->GetName();
    return name_;
}

const ISlides* CPresentation::GetSlides() const
{
    return slides_.get();
}

ISlides* CPresentation::GetSlides()
{
    return slides_.get();
}

const INarration* CPresentation::GetNarration() const
{
    return narration_.get();
}

INarration* CPresentation::GetNarration()
{
    return narration_.get();
}

} // namespace libpresentation

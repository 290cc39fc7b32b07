#pragma once

#include <libpresentation/IPresentation.h>

#include <boost/shared_ptr.hpp>

namespace libpresentation {

class CNarration;
class CSlides;

/// The model of one open presentation, made by the store's loader over the
/// presentation's serializer, which it keeps alive for the slides.
class CPresentation : public IPresentation {
public:
    explicit CPresentation(const boost::shared_ptr<ISerializerPresentation>& serializer);
    ~CPresentation() override;
    CPresentation(const CPresentation&) = delete;
    CPresentation& operator=(const CPresentation&) = delete;

    const std::wstring& GetName() const override;
    const ISlides* GetSlides() const override;
    ISlides* GetSlides() override;
    const INarration* GetNarration() const override;
    INarration* GetNarration() override;

private:
    boost::shared_ptr<ISerializerPresentation> serializer_;
    boost::shared_ptr<CSlides> slides_;
    boost::shared_ptr<CNarration> narration_;
    /// Refreshed by every GetName.
    mutable std::wstring name_;
};

} // namespace libpresentation

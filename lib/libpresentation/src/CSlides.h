#pragma once

#include "CSlidesModified.h"

#include <libpresentation/ISlides.h>

#include <boost/ptr_container/ptr_vector.hpp>

namespace libpresentation {

class CSlide;

/// The slides of one open presentation, one per slide serializer, fixed for
/// the model's lifetime. The serializer outlives the list.
class CSlides : public ISlides {
public:
    explicit CSlides(const ISerializerPresentation& serializer);
    ~CSlides() override;
    CSlides(const CSlides&) = delete;
    CSlides& operator=(const CSlides&) = delete;

    unsigned int GetCount() const override;
    const ISlide& GetSlide(unsigned int index) const override;
    ISlide& GetSlide(unsigned int index) override;
    float GetSlideWidth() const override;
    float GetSlideHeight() const override;
    std::uint32_t GetDuration() const override;
    const ISlidesModified& GetSlidesModified() const override;
    ISlidesModified& GetSlidesModified() override;
    void InvalidateTimes(unsigned int index) override;

    /// The slide at an index the caller knows to be valid.
    const CSlide& Slide(unsigned int index) const { return slides_[index]; }
    /// Drops the cached times of the slides from `first` on (none when it is
    /// the count).
    void ClearTimesFrom(unsigned int first);

private:
    boost::ptr_vector<CSlide> slides_;
    const ISerializerPresentation* serializer_;
    CSlidesModified modified_;
};

} // namespace libpresentation

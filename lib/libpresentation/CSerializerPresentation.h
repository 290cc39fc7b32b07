#pragma once

#include <libpresentation/ISerializerPresentation.h>

#include <boost/ptr_container/ptr_vector.hpp>
#include <boost/shared_ptr.hpp>

namespace genswf {
class CPptPresentation;
}

namespace libpresentation {

class CSerializerSlide;
class CSerializerTags;

/// The application side of one open presentation. It reads the slide list
/// once, when it is made, and builds every slide's serializer then; slides
/// added or removed in the application afterwards are not seen.
class CSerializerPresentation : public ISerializerPresentation {
public:
    /// Throws genswf::CPPTException "null presentation" for a null pointer;
    /// any failure while the slides are read passes through.
    explicit CSerializerPresentation(boost::shared_ptr<genswf::CPptPresentation> presentation);
    ~CSerializerPresentation() override;
    CSerializerPresentation(const CSerializerPresentation&) = delete;
    CSerializerPresentation& operator=(const CSerializerPresentation&) = delete;

    unsigned int GetSlideCount() const override;
    const ISerializerSlide& GetSlide(unsigned int index) const override;
    ISerializerSlide& GetSlide(unsigned int index) override;
    const ISerializerTags& GetTags() const override;
    ISerializerTags& GetTags() override;
    float GetSlideWidth() const override;
    float GetSlideHeight() const override;
    std::wstring GetName() const override;
    std::wstring GetFullName() const override;
    /// Throws CException "save presentation" when the application refuses.
    void Save() override;

private:
    boost::shared_ptr<genswf::CPptPresentation> presentation_;
    boost::ptr_vector<CSerializerSlide> slides_;
    boost::shared_ptr<CSerializerTags> tags_;
};

} // namespace libpresentation

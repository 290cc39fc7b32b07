#pragma once

#include "Forward.h"

#include <memory>
#include <string>

namespace genswf {

/// One presentation. Every getter reads once and keeps what it read.
class CPptPresentation {
public:
    static boost::shared_ptr<CPptPresentation> Create(PowerPoint::_Presentation* presentation);
    virtual ~CPptPresentation();
    CPptPresentation(const CPptPresentation&) = delete;
    CPptPresentation& operator=(const CPptPresentation&) = delete;

    CComPtr<PowerPoint::_Presentation> GetInterface() const;
    boost::shared_ptr<CPptSlides> GetSlides();
    /// The folder of the file; empty for a presentation never saved.
    std::wstring GetPath();
    std::wstring GetFullName();
    std::wstring GetName();
    boost::shared_ptr<CPPTApplication> GetApplication();
    boost::shared_ptr<CPptTags> GetTags();
    boost::shared_ptr<CPptPageSetup> GetPageSetup();

private:
    explicit CPptPresentation(PowerPoint::_Presentation* presentation);

    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace genswf

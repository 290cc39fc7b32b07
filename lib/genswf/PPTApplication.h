#pragma once

#include "Forward.h"

#include <string>

namespace genswf {

/// PowerPoint's application. The version is read once, when the wrapper is
/// made, and kept as the major version and the year of that release.
class CPPTApplication {
public:
    /// Starts PowerPoint ("PowerPoint.Application" as a local server); COM must
    /// run on the calling thread. Throws CPPTException "Failed to start
    /// PowerPoint. Error code is: " with the failing HRESULT in hexadecimal.
    static CComPtr<PowerPoint::_Application> StartPowerPoint();
    /// Reads `Version` at once; a failed read gives version 0 (year 2000), no exception.
    static boost::shared_ptr<CPPTApplication> Create(PowerPoint::_Application* application);
    virtual ~CPPTApplication();
    CPPTApplication(const CPPTApplication&) = delete;
    CPPTApplication& operator=(const CPPTApplication&) = delete;

    CComPtr<PowerPoint::_Application> GetInterface() const { return application_; }
    boost::shared_ptr<CPptPresentations> GetPresentations();
    /// The major version (14 for "14.0"); never calls PowerPoint.
    int GetVersion() const { return version_; }
    /// 2000, 2002, 2003, 2007 or 2010; never calls PowerPoint.
    int GetYear() const { return year_; }

private:
    explicit CPPTApplication(PowerPoint::_Application* application);

    int version_;
    int year_;
    CComPtr<PowerPoint::_Application> application_;
    CComPtr<PowerPoint::Presentations> presentationsInterface_;
    boost::shared_ptr<CPptPresentations> presentations_;
};

} // namespace genswf

/*
 * Starts PowerPoint through COM and wraps its application object. StartPowerPoint gives the bare
 * interface, which Create turns into a wrapper; the constructor then reads the version and derives
 * the release year from it. GetPresentations leads on to opening files. COM must already be
 * initialized on the calling thread.
 */
#include "PPTApplication.h"

#include "PptPresentations.h"
#include "Wrap.h"

#include <com/combase.h>
#include <crt/numbers.h>

namespace genswf {
namespace {

int YearOfVersion(int version)
{
    switch (version) {
    case 10:
        return 2002;
    case 11:
        return 2003;
    case 12:
        return 2007;
    default:
        // 13 was never released; anything newer than 2010 is treated as 2010.
        return version < 10 ? 2000 : 2010;
    }
}

[[noreturn]] void ThrowStartFailure(HRESULT hr)
{
    throw CPPTException(L"Failed to start PowerPoint. Error code is: " + HResultToWString(hr));
}

} // namespace

CComPtr<PowerPoint::_Application> CPPTApplication::StartPowerPoint()
{
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(L"PowerPoint.Application", &clsid);
    if (FAILED(hr))
        ThrowStartFailure(hr);
    CComPtr<PowerPoint::_Application> application;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, __uuidof(PowerPoint::_Application),
                          reinterpret_cast<void**>(&application));
    if (FAILED(hr))
        ThrowStartFailure(hr);
    return application;
}

boost::shared_ptr<CPPTApplication> CPPTApplication::Create(PowerPoint::_Application* application)
{
    return boost::shared_ptr<CPPTApplication>(new CPPTApplication(application));
}

CPPTApplication::CPPTApplication(PowerPoint::_Application* application)
    : version_(0), year_(2000), application_(application)
{
    assert(application && "a wrapper is made only from an interface");
    BSTR text = nullptr;
    // Parsing stops at the first character that is not a digit, so "11.0" gives 11 and the year
    // 2003. When the read fails the version stays 0 and the year becomes 2000.
    if (SUCCEEDED(application_->get_Version(&text)))
        version_ = static_cast<int>(crt::wcstol(BstrToWString(text).c_str(), nullptr, 10));
    // Freeing a null BSTR is allowed, so a failed read needs no branch here.
    SysFreeString(text);
    year_ = YearOfVersion(version_);
}

CPPTApplication::~CPPTApplication() = default;

boost::shared_ptr<CPptPresentations> CPPTApplication::GetPresentations()
{
    return ChildOnce(presentationsInterface_, presentations_, application_.p,
                     &PowerPoint::_Application::get_Presentations, GENSWF_SITE);
}

} // namespace genswf

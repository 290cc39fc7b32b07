#include "Fixture.h"

#include <genswf/PPTApplication.h>
#include <genswf/PptPresentations.h>

#include <com/combase.h>

namespace genswf::test {
namespace {

struct SVersionCase {
    const wchar_t* text;
    int version;
    int year;
};

TEST_F(PptTest, VersionIsReadOnceAndMappedToTheYear)
{
    const SVersionCase cases[] = {
        {L"8.0", 8, 2000},   {L"9.0", 9, 2000},   {L"10.0", 10, 2002}, {L"11.0", 11, 2003},
        {L"12.0", 12, 2007}, {L"13.0", 13, 2010}, {L"14.0", 14, 2010}, {L"15.0", 15, 2010},
        {L"16.0", 16, 2010}, {L"", 0, 2000},      {L"x14", 0, 2000},
    };
    for (const SVersionCase& row : cases) {
        SCOPED_TRACE(testing::Message() << std::string(row.text, row.text + wcslen(row.text)));
        application->SetVersion(row.text);
        boost::shared_ptr<CPPTApplication> wrapper = CPPTApplication::Create(application);
        application->SetVersion(L"11.0");
        EXPECT_EQ(wrapper->GetVersion(), row.version);
        EXPECT_EQ(wrapper->GetYear(), row.year);
    }
}

TEST_F(PptTest, AFailedVersionReadGivesVersionZero)
{
    application->Fail("get_Version");
    boost::shared_ptr<CPPTApplication> wrapper = CPPTApplication::Create(application);
    EXPECT_EQ(wrapper->GetVersion(), 0);
    EXPECT_EQ(wrapper->GetYear(), 2000);
}

TEST_F(PptTest, PresentationsAreReadOnce)
{
    boost::shared_ptr<CPPTApplication> wrapper = CPPTApplication::Create(application);
    boost::shared_ptr<CPptPresentations> first = wrapper->GetPresentations();
    EXPECT_EQ(wrapper->GetPresentations(), first);
    EXPECT_EQ(application->Calls("get_Presentations"), 1);
    EXPECT_EQ(static_cast<PowerPoint::_Application*>(application.p), wrapper->GetInterface().p);
}

TEST(StartPowerPointTest, ReportsTheHresultOfTheFailedStepAsWindowsGivesIt)
{
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    const std::wstring prefix = L"Failed to start PowerPoint. Error code is: ";

    com::UnregisterProgID(L"PowerPoint.Application");
    EXPECT_EQ(MessageOf([] { CPPTApplication::StartPowerPoint(); }), prefix + L"800401f3");

    // Installed but not running as a class object: the ProgID stays when the class goes.
    const DWORD cookie = ppt::RegisterApplicationClass();
    ppt::RevokeApplicationClass(cookie);
    EXPECT_EQ(MessageOf([] { CPPTApplication::StartPowerPoint(); }), prefix + L"80040154");

    const DWORD running = ppt::RegisterApplicationClass();
    CComPtr<PowerPoint::_Application> started = CPPTApplication::StartPowerPoint();
    ASSERT_TRUE(started);
    EXPECT_EQ(CPPTApplication::Create(started)->GetVersion(), 14);
    started.Release();
    ppt::RevokeApplicationClass(running);
    CoUninitialize();
}

} // namespace
} // namespace genswf::test

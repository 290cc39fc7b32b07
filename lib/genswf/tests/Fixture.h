#pragma once

// A presentation of the in-process PowerPoint for the wrappers' tests.

#include <genswf/PPTException.h>

#include <powerpoint/standin.h>

#include <gtest/gtest.h>

#include <string>

namespace genswf::test {

class PptTest : public ::testing::Test {
protected:
    CComPtr<ppt::CApplication> application = ppt::CApplication::Create();
    CComPtr<ppt::CPresentation> presentation = application->AddPresentation();
};

/// The message of the CPPTException that `call` throws, or a note that it threw none.
template <class Call>
std::wstring MessageOf(Call call)
{
    try {
        call();
    } catch (const CPPTException& e) {
        return e.Message();
    }
    return L"<no exception>";
}

/// Whether `message` is the failed-call message that names `file`.
inline ::testing::AssertionResult IsFailureIn(const std::wstring& message, const std::wstring& file)
{
    const std::wstring prefix = L"PPT Exception in file " + file + L" at line ";
    if (message.compare(0, prefix.size(), prefix) != 0 || message.size() == prefix.size() ||
        message.find_first_not_of(L"0123456789", prefix.size()) != std::wstring::npos)
        return ::testing::AssertionFailure() << "message is \"" << std::string(message.begin(), message.end()) << "\"";
    return ::testing::AssertionSuccess();
}

} // namespace genswf::test

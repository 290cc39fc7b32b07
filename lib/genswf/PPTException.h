#pragma once

// The exceptions of the PowerPoint wrappers. They do not derive from
// std::exception: a handler for std::exception does not see them.

#include <com/bstr.h>

#include <string>

namespace genswf {

class CBaseException {
public:
    CBaseException(int code, const std::wstring& message);
    CBaseException(const CBaseException& other) = default;
    virtual ~CBaseException();

    /// The kind of failure; 1 for CPPTException.
    int Code() const { return code_; }
    const std::wstring& Message() const { return message_; }

private:
    int code_;
    std::wstring message_;
};

/// The one exception of a failed PowerPoint call. Thrown by value.
class CPPTException : public CBaseException {
public:
    explicit CPPTException(const std::wstring& message);
};

/// The conversions that build the wrappers' messages.
std::wstring LineToWString(int line);
/// A file name in the ANSI code page.
std::wstring SourceFileToWString(const char* file);
/// Lower-case hexadecimal digits without prefix: 80040154.
std::wstring HResultToWString(HRESULT hr);
/// The counted characters; empty for a null BSTR.
std::wstring BstrToWString(BSTR text);

} // namespace genswf

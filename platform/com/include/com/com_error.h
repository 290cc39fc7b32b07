#pragma once

// The exception that COM support code throws for a failed HRESULT. Like the
// platform's own, it does not derive from std::exception.

#include <win32/types.h>

class _com_error {
public:
    explicit _com_error(HRESULT hr) : hr_(hr) {}
    virtual ~_com_error() = default;
    _com_error(const _com_error&) = default;
    _com_error& operator=(const _com_error&) = default;

    HRESULT Error() const { return hr_; }

private:
    HRESULT hr_;
};

/// Throws _com_error for `hr`; callers raise the out-of-memory error with E_OUTOFMEMORY.
[[noreturn]] void _com_issue_error(HRESULT hr);

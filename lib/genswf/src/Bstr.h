#pragma once

#include <com/bstr.h>

#include <string>

namespace genswf {

/// A BSTR argument or result owned for the length of one call. An allocation
/// that fails raises the out-of-memory COM error (_com_error).
class CBstr {
public:
    CBstr() = default;
    ~CBstr() { SysFreeString(text_); }
    CBstr(CBstr&& other) noexcept : text_(other.text_) { other.text_ = nullptr; }
    CBstr(const CBstr&) = delete;
    CBstr& operator=(const CBstr&) = delete;
    CBstr& operator=(CBstr&&) = delete;

    /// Exactly the string's characters, NULs included; the empty string gives a null BSTR.
    static CBstr Counted(const std::wstring& text);
    /// The string up to its first NUL.
    static CBstr UpToNul(const std::wstring& text);

    BSTR Get() const { return text_; }
    /// Where a call stores a result BSTR; the holder must be empty.
    BSTR* Receive() { return &text_; }
    std::wstring ToString() const;

private:
    explicit CBstr(BSTR text) : text_(text) {}

    BSTR text_ = nullptr;
};

} // namespace genswf

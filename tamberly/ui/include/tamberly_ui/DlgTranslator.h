#pragma once

#include <win32/user_types.h>

#include <string>

namespace kestrelwick_commons {

/// Where a dialog's texts come from: the template holds keys, the translator
/// the texts of the keys it knows.
class IDlgTranslator {
public:
    virtual ~IDlgTranslator() = default;
    virtual bool HasTranslation(const std::wstring& key) = 0;
    virtual std::wstring Translate(const std::wstring& key) = 0;

    /// Replaces the text of the window and of all its descendants whose text
    /// is a known key; other texts stay as the template has them.
    void TranslateWindow(HWND window);
};

} // namespace kestrelwick_commons

#pragma once

#include <tamberly_ui/DlgTranslator.h>

#include <libi18n/Translate.h>

namespace kestrelwick_commons {

/// A dialog's translator that reads the program-wide language file; the
/// template parameter names the translator the program installed.
template <class CTranslator>
class CAutoTranslateCommon : public IDlgTranslator {
public:
    bool HasTranslation(const std::wstring& key) override { return ::HasTranslation(key); }
    std::wstring Translate(const std::wstring& key) override { return ::Translate(key); }
};

} // namespace kestrelwick_commons

/// The tag for the program's translator (the one libi18n installs).
class CTranslator;

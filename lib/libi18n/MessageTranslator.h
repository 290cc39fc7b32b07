#pragma once

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

namespace libi18n {

class CLanguageSimpleFile;

/// The texts of the language file by localisation key. A loaded translator
/// never changes, so it may be read from several threads at once.
class CMessageTranslator {
public:
    CMessageTranslator();
    virtual ~CMessageTranslator();
    CMessageTranslator(const CMessageTranslator&) = delete;
    CMessageTranslator& operator=(const CMessageTranslator&) = delete;

    /// Whether the file holds a message for the key, be its text empty or not.
    bool HasMessage(const std::wstring& key) const;
    /// The message text with line breaks and tabs resolved; empty for a key the
    /// file lacks.
    std::wstring Translate(const std::wstring& key) const;

private:
    friend boost::shared_ptr<CMessageTranslator> CreateMessageTranslator(const std::wstring& path);

    std::unique_ptr<CLanguageSimpleFile> file_;
};

/// A translator over the language file at `path`, or an empty pointer when the
/// file fails to load (missing, not well-formed, not a language file, an id
/// twice). Failures other than the translator's own pass to the caller.
boost::shared_ptr<CMessageTranslator> CreateMessageTranslator(const std::wstring& path);

} // namespace libi18n

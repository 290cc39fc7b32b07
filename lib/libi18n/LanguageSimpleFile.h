#pragma once

#include <memory>
#include <string>

namespace libi18n {

/// The messages of one language file, by id, as the file writes them (escapes
/// not yet resolved).
class CLanguageSimpleFile {
public:
    CLanguageSimpleFile();
    virtual ~CLanguageSimpleFile();
    CLanguageSimpleFile(const CLanguageSimpleFile&) = delete;
    CLanguageSimpleFile& operator=(const CLanguageSimpleFile&) = delete;

    /// Load, with its CException turned into false.
    bool TryLoad(const std::wstring& path);
    /// Replaces the messages by those of the file at `path`; throws CException
    /// when the file cannot be read, is no language file, or repeats an id.
    /// After a failure no message is left.
    void Load(const std::wstring& path);

    /// Whether the file holds the key (with its control characters escaped).
    bool HasMessage(const std::wstring& key) const;
    /// The text of the key with its escapes resolved; empty for a missing key.
    std::wstring Translate(const std::wstring& key) const;
    /// Copies the text stored under exactly `id`; throws CException when absent.
    void FindMessage(const std::wstring& id, std::wstring& text) const;

private:
    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace libi18n

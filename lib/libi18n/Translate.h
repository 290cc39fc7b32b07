#pragma once

// The program-wide translator, installed once during start-up before any
// window exists, and read from every user-interface module.

#include <boost/shared_ptr.hpp>

#include <string>

namespace libi18n {
class CMessageTranslator;
}

/// Installs the translator that Translate and HasTranslation read, replacing
/// the previous one.
void SetTranslator(const boost::shared_ptr<libi18n::CMessageTranslator>& translator);
/// The text of a key; empty when no translator is set or the file lacks the key.
/// Callers fill placeholders such as "{SLIDE_INDEX}" themselves with ReplaceAll.
std::wstring Translate(const std::wstring& key);
/// Whether the key is in the language file; false when no translator is set.
/// Tells a missing key from a message whose text is empty.
bool HasTranslation(const std::wstring& key);

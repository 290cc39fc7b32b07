#pragma once

#include <string>

namespace xmldoc {

/// A line feed between every two adjacent tags of serialised XML ("><" becomes
/// ">\n<"). The text of CDATA sections is left as it is, so a section holding
/// "><" keeps it.
std::wstring AddLineFeedsBetweenTags(const std::wstring& xml);

/// The text without unpaired UTF-16 surrogates: a high surrogate not directly
/// followed by a low one, and a low one not directly preceded by a kept high one.
std::wstring DropUnpairedSurrogates(const std::wstring& text);

} // namespace xmldoc

/*
 * Holds the one translator of the whole program and answers lookups through it. With none
 * installed, texts are empty and no key exists. Since an existing message may be empty too, only
 * HasTranslation tells the cases apart.
 */
#include <libi18n/Translate.h>

#include <libi18n/MessageTranslator.h>

namespace {

// Set once during start-up, before other threads read it.
boost::shared_ptr<libi18n::CMessageTranslator>& Translator()
{
    static boost::shared_ptr<libi18n::CMessageTranslator> translator;
    return translator;
}

} // namespace

void SetTranslator(const boost::shared_ptr<libi18n::CMessageTranslator>& translator)
{
    Translator() = translator;
}

std::wstring Translate(const std::wstring& key)
{
    const auto& translator = Translator();
    return translator ? translator->Translate(key) : std::wstring();
}

bool HasTranslation(const std::wstring& key)
{
    const auto& translator = Translator();
    return translator && translator->HasMessage(key);
}

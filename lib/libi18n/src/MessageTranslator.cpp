/*
 * Puts a loaded language file behind a shared translator object: lookups are passed straight to
 * the file, and the factory is what fills it, so a translator it hands out has loaded its file
 * completely.
 */
#include <libi18n/MessageTranslator.h>

#include <libi18n/LanguageSimpleFile.h>

namespace libi18n {

CMessageTranslator::CMessageTranslator() : file_(std::make_unique<CLanguageSimpleFile>()) {}

CMessageTranslator::~CMessageTranslator() = default;

bool CMessageTranslator::HasMessage(const std::wstring& key) const
{
    return file_->HasMessage(key);
}

std::wstring CMessageTranslator::Translate(const std::wstring& key) const
{
    return file_->Translate(key);
}

boost::shared_ptr<CMessageTranslator> CreateMessageTranslator(const std::wstring& path)
{
    boost::shared_ptr<CMessageTranslator> translator(new CMessageTranslator());
    // A load failure ends here as a null pointer; its reason is dropped.
    if (!translator->file_->TryLoad(path))
        return boost::shared_ptr<CMessageTranslator>();
    return translator;
}

} // namespace libi18n

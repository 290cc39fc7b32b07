#include <libi18n/MessageTranslator.h>

#include <libi18n/LanguageSimpleFile.h>

namespace libi18n {

CMessageTranslator::CMessageTranslator() : m_file(std::make_unique<CLanguageSimpleFile>()) {}

CMessageTranslator::~CMessageTranslator() = default;

bool CMessageTranslator::HasMessage(const std::wstring& key) const
{
    return m_file->HasMessage(key);
}

std::wstring CMessageTranslator::Translate(const std::wstring& key) const
{
    return m_file->Translate(key);
}

boost::shared_ptr<CMessageTranslator> CreateMessageTranslator(const std::wstring& path)
{
    boost::shared_ptr<CMessageTranslator> translator(new CMessageTranslator());
    if (!translator->m_file->TryLoad(path))
        return boost::shared_ptr<CMessageTranslator>();
    return translator;
}

} // namespace libi18n

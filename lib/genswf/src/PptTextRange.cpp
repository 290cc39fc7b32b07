#include "PptTextRange.h"

#include "Bstr.h"
#include "Wrap.h"

#include <map>
#include <utility>

namespace genswf {

class CPptTextRange::CImpl {
public:
    using Cache = std::map<std::pair<int, int>, boost::shared_ptr<CPptTextRange>>;
    using Member = HRESULT (PowerPoint::TextRange::*)(LONG, LONG, PowerPoint::TextRange**);

    // A sub-range of one kind, asked of PowerPoint once per (start, length).
    boost::shared_ptr<CPptTextRange> Sub(Cache& cache, PowerPoint::TextRange* range, Member member, int start,
                                         int length)
    {
        const auto key = std::make_pair(start, length);
        auto found = cache.find(key);
        if (found != cache.end())
            return found->second;
        CComPtr<PowerPoint::TextRange> sub;
        Check((range->*member)(start + 1, length, &sub), GENSWF_SITE);
        if (!sub)
            ThrowPPT(GENSWF_SITE);
        boost::shared_ptr<CPptTextRange> wrapper = CPptTextRange::Create(sub);
        cache.emplace(key, wrapper);
        return wrapper;
    }

    Cache paragraphs;
    Cache words;
    Cache characters;
};

boost::shared_ptr<CPptTextRange> CPptTextRange::Create(PowerPoint::TextRange* range)
{
    return boost::shared_ptr<CPptTextRange>(new CPptTextRange(range));
}

CPptTextRange::CPptTextRange(PowerPoint::TextRange* range) : CPpt(range), impl_(std::make_unique<CImpl>()) {}

CPptTextRange::~CPptTextRange() = default;

std::wstring CPptTextRange::GetText()
{
    return ReadOnce(text_, Get(), &PowerPoint::TextRange::get_Text, GENSWF_SITE);
}

void CPptTextRange::SetText(const std::wstring& text)
{
    CBstr value = CBstr::UpToNul(text);
    Check(Get()->put_Text(value.Get()), GENSWF_SITE);
}

int CPptTextRange::GetCount()
{
    return ReadOnce(count_, Get(), &PowerPoint::TextRange::get_Count, GENSWF_SITE);
}

boost::shared_ptr<CPptTextRange> CPptTextRange::GetParagraphs(int start, int length)
{
    return impl_->Sub(impl_->paragraphs, Get(), &PowerPoint::TextRange::Paragraphs, start, length);
}

boost::shared_ptr<CPptTextRange> CPptTextRange::GetWords(int start, int length)
{
    return impl_->Sub(impl_->words, Get(), &PowerPoint::TextRange::Words, start, length);
}

boost::shared_ptr<CPptTextRange> CPptTextRange::GetCharacters(int start, int length)
{
    return impl_->Sub(impl_->characters, Get(), &PowerPoint::TextRange::Characters, start, length);
}

} // namespace genswf

#pragma once

#include "Cached.h"
#include "Ppt.h"

#include <memory>
#include <string>

namespace genswf {

/// A range of text with its paragraphs, words and characters. Sub-ranges are
/// asked by zero-based start and length (-1 for PowerPoint's defaults) and
/// kept per kind and (start, length).
class CPptTextRange : public CPpt<struct PowerPoint::TextRange> {
public:
    static boost::shared_ptr<CPptTextRange> Create(PowerPoint::TextRange* range);
    ~CPptTextRange() override;

    /// The text as first read; a SetText afterwards does not change it.
    std::wstring GetText();
    /// Writes the text up to its first NUL, also when unchanged.
    void SetText(const std::wstring& text);
    int GetCount();
    boost::shared_ptr<CPptTextRange> GetParagraphs(int start, int length);
    boost::shared_ptr<CPptTextRange> GetWords(int start, int length);
    boost::shared_ptr<CPptTextRange> GetCharacters(int start, int length);

private:
    explicit CPptTextRange(PowerPoint::TextRange* range);

    SCached<std::wstring> text_;
    SCached<int> count_;
    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace genswf

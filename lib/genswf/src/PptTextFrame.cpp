#include "PptTextFrame.h"

#include "PptTextRange.h"
#include "Wrap.h"

namespace genswf {

boost::shared_ptr<CPptTextFrame> CPptTextFrame::Create(PowerPoint::TextFrame* frame)
{
    return boost::shared_ptr<CPptTextFrame>(new CPptTextFrame(frame));
}

CPptTextFrame::CPptTextFrame(PowerPoint::TextFrame* frame) : frame_(frame)
{
    assert(frame && "a wrapper is made only from an interface");
}

CPptTextFrame::~CPptTextFrame() = default;

int CPptTextFrame::HasText()
{
    return ReadOnce(hasText_, frame_.p, &PowerPoint::TextFrame::get_HasText, GENSWF_SITE);
}

boost::shared_ptr<CPptTextRange> CPptTextFrame::GetTextRange()
{
    return ChildOnce(rangeInterface_, range_, frame_.p, &PowerPoint::TextFrame::get_TextRange, GENSWF_SITE);
}

} // namespace genswf

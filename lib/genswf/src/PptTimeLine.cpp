#include "PptTimeLine.h"

#include "PptSequence.h"
#include "Wrap.h"

namespace genswf {

boost::shared_ptr<CPptTimeLine> CPptTimeLine::Create(PowerPoint2003::TimeLine* timeLine)
{
    return boost::shared_ptr<CPptTimeLine>(new CPptTimeLine(timeLine));
}

CPptTimeLine::CPptTimeLine(PowerPoint2003::TimeLine* timeLine) : CPpt(timeLine)
{
    CComPtr<PowerPoint2003::Sequences> sequences;
    Check(Get()->get_InteractiveSequences(&sequences), GENSWF_SITE);
    if (!sequences)
        ThrowPPT(GENSWF_SITE);
    LONG count = 0;
    Check(sequences->get_Count(&count), GENSWF_SITE);
    for (LONG index = 1; index <= count; ++index) {
        CComPtr<PowerPoint2003::Sequence> sequence;
        Check(sequences->Item(index, &sequence), GENSWF_SITE);
        if (!sequence)
            ThrowPPT(GENSWF_SITE);
        interactiveSequences_.push_back(CPptSequence::Create(sequence));
    }
}

CPptTimeLine::~CPptTimeLine() = default;

boost::shared_ptr<CPptSequence> CPptTimeLine::GetMainSequence()
{
    return ChildOnce(mainSequenceInterface_, mainSequence_, Get(), &PowerPoint2003::TimeLine::get_MainSequence,
                     GENSWF_SITE);
}

} // namespace genswf

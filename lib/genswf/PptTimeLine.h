#pragma once

#include "Ppt.h"

#include <vector>

namespace genswf {

/// The animations of a slide, master or layout. Making it reads the
/// interactive sequences; when they cannot be read, Create throws.
class CPptTimeLine : public CPpt<struct PowerPoint2003::TimeLine> {
public:
    static boost::shared_ptr<CPptTimeLine> Create(PowerPoint2003::TimeLine* timeLine);
    ~CPptTimeLine() override;

    boost::shared_ptr<CPptSequence> GetMainSequence();

private:
    explicit CPptTimeLine(PowerPoint2003::TimeLine* timeLine);

    CComPtr<PowerPoint2003::Sequence> mainSequenceInterface_;
    boost::shared_ptr<CPptSequence> mainSequence_;
    std::vector<boost::shared_ptr<CPptSequence>> interactiveSequences_;
};

} // namespace genswf

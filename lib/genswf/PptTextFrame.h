#pragma once

#include "Cached.h"
#include "Forward.h"

namespace genswf {

class CPptTextFrame {
public:
    static boost::shared_ptr<CPptTextFrame> Create(PowerPoint::TextFrame* frame);
    virtual ~CPptTextFrame();
    CPptTextFrame(const CPptTextFrame&) = delete;
    CPptTextFrame& operator=(const CPptTextFrame&) = delete;

    /// MsoTriState as PowerPoint gives it.
    int HasText();
    boost::shared_ptr<CPptTextRange> GetTextRange();

private:
    explicit CPptTextFrame(PowerPoint::TextFrame* frame);

    CComPtr<PowerPoint::TextFrame> frame_;
    SCached<int> hasText_;
    CComPtr<PowerPoint::TextRange> rangeInterface_;
    boost::shared_ptr<CPptTextRange> range_;
};

} // namespace genswf

#pragma once

#include "Ppt.h"

#include <vector>

namespace genswf {

/// A Hyperlinks collection, read whole when the wrapper is made; Create throws
/// when it cannot be read.
class CPptHyperlinks : public CPpt<struct PowerPoint::Hyperlinks> {
public:
    static boost::shared_ptr<CPptHyperlinks> Create(PowerPoint::Hyperlinks* hyperlinks);
    ~CPptHyperlinks() override;

private:
    explicit CPptHyperlinks(PowerPoint::Hyperlinks* hyperlinks);

    std::vector<CComPtr<PowerPoint::Hyperlink>> hyperlinks_;
};

} // namespace genswf

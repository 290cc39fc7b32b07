#pragma once

#include "Cached.h"
#include "Ppt.h"

namespace genswf {

class CPptPlaceholderFormat : public CPpt<struct PowerPoint::PlaceholderFormat> {
public:
    static boost::shared_ptr<CPptPlaceholderFormat> Create(PowerPoint::PlaceholderFormat* format);
    ~CPptPlaceholderFormat() override;

    /// PpPlaceholderType (2 is the body). Never throws: a failed read gives -2,
    /// kept like a real value.
    int GetType();

private:
    explicit CPptPlaceholderFormat(PowerPoint::PlaceholderFormat* format);

    SCached<int> type_;
};

} // namespace genswf

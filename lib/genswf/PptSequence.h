#pragma once

#include "Forward.h"

#include <memory>

namespace genswf {

/// The effects of an animation sequence by zero-based index.
class CPptSequence {
public:
    static boost::shared_ptr<CPptSequence> Create(PowerPoint2003::Sequence* sequence);
    virtual ~CPptSequence();
    CPptSequence(const CPptSequence&) = delete;
    CPptSequence& operator=(const CPptSequence&) = delete;

    int GetCount();
    /// The same wrapper on every call for an index; empty outside the effects.
    boost::shared_ptr<CPptEffect> GetItem(int index);

private:
    explicit CPptSequence(PowerPoint2003::Sequence* sequence);

    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace genswf

#pragma once

#include "Forward.h"

#include <memory>
#include <string>

namespace genswf {

/// The Presentations collection; nothing is cached.
class CPptPresentations {
public:
    static boost::shared_ptr<CPptPresentations> Create(PowerPoint::Presentations* presentations);
    virtual ~CPptPresentations();
    CPptPresentations(const CPptPresentations&) = delete;
    CPptPresentations& operator=(const CPptPresentations&) = delete;

    /// Opens the file anew on every call; the flags are MsoTriState values.
    boost::shared_ptr<CPptPresentation> Open(const std::wstring& fileName, int readOnly, int untitled, int withWindow);

private:
    explicit CPptPresentations(PowerPoint::Presentations* presentations);

    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace genswf

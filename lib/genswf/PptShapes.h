#pragma once

#include "Forward.h"

#include <memory>

namespace genswf {

/// The shapes of a slide, notes page or layout by zero-based index.
class CPptShapes {
public:
    static boost::shared_ptr<CPptShapes> Create(PowerPoint::Shapes* shapes);
    virtual ~CPptShapes();
    CPptShapes(const CPptShapes&) = delete;
    CPptShapes& operator=(const CPptShapes&) = delete;

    int GetCount();
    /// The same wrapper on every call for an index; empty outside the shapes.
    boost::shared_ptr<CPptShape> GetItem(int index);
    bool HasTitle();
    /// Throws when there is no title: ask HasTitle first.
    boost::shared_ptr<CPptShape> GetTitle();

private:
    explicit CPptShapes(PowerPoint::Shapes* shapes);

    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace genswf

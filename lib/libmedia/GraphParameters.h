#pragma once

#include <libmedia/IGraphFilter.h>

namespace libmedia {

/// Holds the sender's description for one `Configure` call; the receiver copies
/// what it needs and finds the kind with a dynamic cast.
template <class TParameters>
class CGraphParameters : public IGraphFilter::IParameters {
public:
    explicit CGraphParameters(const TParameters& parameters) : parameters_(parameters) {}

    const TParameters& Get() const { return parameters_; }

    /// The description inside `parameters`, or std::bad_cast.
    static const TParameters& From(const IGraphFilter::IParameters& parameters)
    {
        return dynamic_cast<const CGraphParameters&>(parameters).Get();
    }

private:
    const TParameters& parameters_;
};

} // namespace libmedia

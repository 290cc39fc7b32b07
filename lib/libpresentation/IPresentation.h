#pragma once

#include <libpresentation/Forward.h>

#include <string>

namespace libpresentation {

/// The model of one open presentation: its slides and its narration. Used on
/// the application thread.
class IPresentation {
public:
    virtual ~IPresentation() = default;

    /// The presentation's file name, read afresh from the presentation on every call.
    virtual const std::wstring& GetName() const = 0;
    /// Owned by the presentation.
    virtual const ISlides* GetSlides() const = 0;
    virtual ISlides* GetSlides() = 0;
    /// Owned by the presentation.
    virtual const INarration* GetNarration() const = 0;
    virtual INarration* GetNarration() = 0;
};

} // namespace libpresentation

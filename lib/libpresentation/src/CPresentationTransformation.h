#pragma once

#include "SlideDescriptor.h"

#include <libpresentation/Forward.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace libpresentation {

class CPresentation;
class CTransformController;
class CTransformTrack;

/// The context of one load: builds the model over the presentation's
/// serializer, puts the stored tracks back onto the slides they belonged to
/// and gives each its start on the current timeline. Made for one Load on the
/// application thread and dropped afterwards.
class CPresentationTransformation {
public:
    /// Receives the edits that turn the stored slide list into the current one.
    /// `index`, `fromIndex` and `sourceIndex` are positions in the list being
    /// edited at the moment of the edit, `currentIndex` one in the current list.
    class ITransformationListener {
    public:
        virtual ~ITransformationListener() = default;
        virtual void OnSlideDeleted(std::uint32_t index) = 0;
        virtual void OnSlideInserted(std::uint32_t index, std::uint32_t currentIndex) = 0;
        virtual void OnSlideMoved(std::uint32_t index, std::uint32_t fromIndex, std::uint32_t currentIndex) = 0;
        virtual void OnSlideCopied(std::uint32_t index, std::uint32_t sourceIndex, std::uint32_t currentIndex) = 0;
        virtual void OnSlideReidentified(std::uint32_t index, std::uint32_t fromIndex,
                                         std::uint32_t currentIndex) = 0;
    };
};

} // namespace libpresentation

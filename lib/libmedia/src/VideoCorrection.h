#pragma once

#include <libmedia/MediaTypes.h>

namespace libmedia {

/// Thins captured pictures: one that comes less than 2 ms after the last one
/// passed is dropped. No picture is ever repeated.
class CVideoCorrection {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnFrame(const SFrameInfo& frame) = 0;
    };

    /// The listener is not owned. With a set `start`, the first picture must
    /// come at `start` or later; an unset one lets the first picture through.
    CVideoCorrection(IListener* listener, const CTime& start);
    void Process(const SFrameInfo& frame);

private:
    CTime tolerance_;
    CTime last_;
    IListener* listener_;
};

} // namespace libmedia

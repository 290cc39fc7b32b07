/*
 * Collects stream descriptions during Configure, creates the muxer at the first packet or end, and
 * writes the trailer once the last stream has ended.
 */
#include <libmedia/GraphMux.h>

#include <libmedia/GraphParameters.h>

#include "Mux.h"

namespace libmedia {

CGraphMux::CGraphMux(IStreamWrite& output, const std::wstring& formatName) : output_(output), formatName_(formatName) {}

CGraphMux::~CGraphMux() = default;

void CGraphMux::Push(const void* item, std::int32_t number)
{
    EnsureMux();
    mux_->WriteFrame(*static_cast<const SPacketInfo*>(item), number);
}

void CGraphMux::End(std::int32_t number)
{
    EnsureMux();
    // Ends after the trailer are ignored, as a second trailer would throw.
    if (pending_.empty())
        return;
    pending_.erase(number);
    if (pending_.empty())
        mux_->WriteTrailer();
}

void CGraphMux::Connect(IGraphFilter*, std::int32_t, std::int32_t) {}

void CGraphMux::Configure(const IParameters& parameters, std::int32_t number)
{
    if (auto* video = dynamic_cast<const CGraphParameters<CVideoParametersCoded>*>(&parameters)) {
        video_.push_back(video->Get());
        // The muxer reads through this address later, so stored descriptions must not move.
        streams_.emplace_back(true, &video_.back());
    } else {
        audio_.push_back(CGraphParameters<CAudioParametersCoded>::From(parameters));
        streams_.emplace_back(false, &audio_.back());
    }
    // Numbers must follow the order of configuration, because the muxer takes them as stream
    // indexes.
    pending_.insert(number);
}

void CGraphMux::EnsureMux()
{
    if (mux_)
        return;
    mux_ = std::make_unique<CMux>(output_, streams_, formatName_);
}

} // namespace libmedia

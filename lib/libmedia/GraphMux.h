#pragma once

#include <libmedia/IGraphFilter.h>
#include <libmedia/MediaTypes.h>

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace libmedia {

class IMux;
class IStreamWrite;

/// The sink of a recording chain: writes the packets pushed to it into a
/// container file. Streams are the file's 0, 1, 2... in the order of their
/// `Configure` calls, and the numbers pushed with must be those indexes. All
/// streams are configured before the first `Push` or `End`: the file is
/// started then, and a stream configured later is never written. When every
/// configured stream has ended, the file is finished; destroying the node
/// before that leaves it unfinished.
class CGraphMux : public IGraphFilter {
public:
    /// Nothing is written yet; the stream must outlive the node.
    CGraphMux(IStreamWrite& output, const std::wstring& formatName);
    ~CGraphMux() override;
    CGraphMux(const CGraphMux&) = delete;
    CGraphMux& operator=(const CGraphMux&) = delete;

    /// `item` is an SPacketInfo. Write failures, a full disk among them, throw.
    void Push(const void* item, std::int32_t number) override;
    /// The last stream's end writes the trailer; a further end does nothing.
    void End(std::int32_t number) override;
    /// Does nothing: the node is a sink.
    void Connect(IGraphFilter* next, std::int32_t index, std::int32_t number) override;
    /// Takes a CVideoParametersCoded or a CAudioParametersCoded description.
    void Configure(const IParameters& parameters, std::int32_t number) override;

private:
    void EnsureMux();

    IStreamWrite& output_;
    std::wstring formatName_;
    std::unique_ptr<IMux> mux_;
    /// (is video, description) in the order of configuration.
    std::vector<std::pair<bool, const void*>> streams_;
    // Lists, so that the pointers in streams_ stay valid.
    std::list<CVideoParametersCoded> video_;
    std::list<CAudioParametersCoded> audio_;
    std::set<std::int32_t> pending_;
};

} // namespace libmedia

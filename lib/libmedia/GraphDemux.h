#pragma once

#include <libmedia/IGraphFilter.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace libmedia {

class CDemux;
class IDemux;
class IStream;

/// The source of a reading chain: a demultiplexer whose exposed streams are its
/// outputs. `Push`, `End` and `Configure` do nothing.
class CGraphDemux : public IGraphFilter {
public:
    /// Opens the file at once; the stream must outlive the node.
    CGraphDemux(IStream& stream, const std::wstring& fileName);
    ~CGraphDemux() override;
    CGraphDemux(const CGraphDemux&) = delete;
    CGraphDemux& operator=(const CGraphDemux&) = delete;

    void Push(const void* item, std::int32_t number) override;
    void End(std::int32_t number) override;
    /// Makes `next` the receiver of output `index` (replacing an earlier one) and
    /// configures it with that stream's description.
    void Connect(IGraphFilter* next, std::int32_t index, std::int32_t number) override;
    void Configure(const IParameters& parameters, std::int32_t number) override;

    /// Reads one packet and pushes it to the node connected to its stream, with
    /// the stream's index as the number. False at the end of the input. Either
    /// pointer may be null.
    bool ReadNextPacket(std::int64_t* position, double* time);
    /// Ends every connected output, lowest index first, with its connection's number.
    void EndStreams();

    IDemux* GetDemux();

private:
    std::unique_ptr<CDemux> demux_;
    std::map<std::int32_t, IGraphFilter*> next_;
    std::map<std::int32_t, std::int32_t> numbers_;
};

} // namespace libmedia

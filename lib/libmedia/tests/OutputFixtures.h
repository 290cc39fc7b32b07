#pragma once

// What the writing tests share: an in-memory output file that can fail, packed
// pictures, and a listener that keeps every packet.

#include <libmedia/IPacketListener.h>
#include <libmedia/IStreamWrite.h>
#include <libmedia/MediaTypes.h>

#include <cstdint>
#include <vector>

namespace fixtures {

/// An output file in memory. Past `limit` bytes of the file it fails the way
/// `fault` says; short writes take at most 1000 bytes per call and never fail.
class CMemoryWriteStream : public libmedia::IStreamWrite {
public:
    enum class EFault { None, Throw, Refuse, ShortWrites };

    explicit CMemoryWriteStream(EFault fault = EFault::None, std::uint64_t limit = 0) : fault_(fault), limit_(limit) {}

    std::uint64_t Read(void* buffer, std::uint64_t size) override;
    void Seek(std::int64_t position) override { position_ = static_cast<std::uint64_t>(position); }
    std::int64_t GetPosition() override { return static_cast<std::int64_t>(position_); }
    std::int64_t GetSize() override { return static_cast<std::int64_t>(bytes.size()); }
    std::uint64_t Write(const void* buffer, std::uint64_t size) override;

    std::vector<std::uint8_t> bytes;
    /// Every byte accepted, rewrites included.
    std::uint64_t written = 0;

private:
    EFault fault_;
    std::uint64_t limit_;
    std::uint64_t position_ = 0;
};

/// A packed 4:2:0 picture (either range) of one luma with neutral colour.
std::vector<std::uint8_t> Picture420(int width, int height, int luma);

struct SKeptPacket {
    libmedia::CTime pts;
    bool key = false;
    std::vector<std::uint8_t> data;
};

class CPacketRecorder : public libmedia::IPacketListener {
public:
    void OnPacket(const libmedia::SPacketInfo& packet) override
    {
        packets.push_back({packet.pts, packet.key, std::vector<std::uint8_t>(packet.data, packet.data + packet.size)});
    }
    void OnEnd() override { ++ends; }

    std::vector<SKeptPacket> packets;
    int ends = 0;
};

} // namespace fixtures

#include <dvkutils/sha1.h>

#include <dvkutils/string_utils.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

std::uint32_t RotateLeft(std::uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

void Sha1Init(Sha1Context& context)
{
    context.state[0] = 0x67452301u;
    context.state[1] = 0xEFCDAB89u;
    context.state[2] = 0x98BADCFEu;
    context.state[3] = 0x10325476u;
    context.state[4] = 0xC3D2E1F0u;
    context.count = 0;
}

void Sha1Transform(std::uint32_t state[5], const unsigned char block[64])
{
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = (static_cast<std::uint32_t>(block[4 * i]) << 24) | (static_cast<std::uint32_t>(block[4 * i + 1]) << 16) |
               (static_cast<std::uint32_t>(block[4 * i + 2]) << 8) | block[4 * i + 3];
    for (int i = 16; i < 80; ++i)
        w[i] = RotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);

    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f = 0, k = 0;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        const std::uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = RotateLeft(b, 30);
        b = a;
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

void Sha1Update(Sha1Context& context, const unsigned char* data, std::size_t length)
{
    std::size_t used = static_cast<std::size_t>(context.count % 64);
    context.count += length;
    while (length > 0) {
        const std::size_t take = std::min<std::size_t>(64 - used, length);
        std::memcpy(context.buffer + used, data, take);
        used += take;
        data += take;
        length -= take;
        if (used == 64) {
            Sha1Transform(context.state, context.buffer);
            used = 0;
        }
    }
}

void Sha1Finish(Sha1Context& context, unsigned char digest[20])
{
    const std::uint64_t bits = context.count * 8;
    const unsigned char padding = 0x80;
    Sha1Update(context, &padding, 1);
    const unsigned char zero = 0;
    while (context.count % 64 != 56)
        Sha1Update(context, &zero, 1);
    unsigned char length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    Sha1Update(context, length, 8);
    for (int i = 0; i < 20; ++i)
        digest[i] = static_cast<unsigned char>(context.state[i / 4] >> (24 - 8 * (i % 4)));
}

std::string Sha1HexDigest(const std::string& data)
{
    Sha1Context context;
    Sha1Init(context);
    Sha1Update(context, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    unsigned char digest[20];
    Sha1Finish(context, digest);
    std::string hex;
    for (unsigned char byte : digest) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

std::wstring Sha1HexDigestWide(const std::wstring& text)
{
    return dvkutils::utf8_to_wide(Sha1HexDigest(dvkutils::wide_to_utf8(text)));
}

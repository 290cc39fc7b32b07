#pragma once

// SHA-1 digests as lower-case hexadecimal text; they name the on-disk caches.

#include <cstddef>
#include <cstdint>
#include <string>

struct Sha1Context {
    std::uint32_t state[5];
    std::uint64_t count; // bytes hashed so far
    unsigned char buffer[64];
};

void Sha1Init(Sha1Context& context);
void Sha1Update(Sha1Context& context, const unsigned char* data, std::size_t length);
void Sha1Finish(Sha1Context& context, unsigned char digest[20]);
void Sha1Transform(std::uint32_t state[5], const unsigned char block[64]);

/// 40 hexadecimal digits of the digest of every byte of `data`.
std::string Sha1HexDigest(const std::string& data);
/// The digest of the text's UTF-8 bytes, as 40 wide hexadecimal digits.
std::wstring Sha1HexDigestWide(const std::wstring& text);

#pragma once

#include <cstdint>
#include <string>

namespace libtamberly::testing {

/// The size field of a WAV file's data chunk, as a player that trusts the
/// header reads it; 0 when there is none.
std::uint32_t WavDataSize(const std::wstring& path);

} // namespace libtamberly::testing

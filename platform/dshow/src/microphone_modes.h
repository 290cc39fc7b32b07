#pragma once

// The formats a microphone is offered in, and the options that make FFmpeg
// open it in one of them.

#include <dshow/devices.h>
#include <dshow/media_type.h>

#include <map>
#include <string>
#include <vector>

namespace dshow {

/// The usual rates from 8000 to 48000 Hz, mono and stereo, 16-bit: what the
/// sound servers convert to, and what sound cards commonly take.
std::vector<testing::SAudioFormat> ListMicrophoneModes();
/// FFmpeg's options for opening a microphone in `type` (sample_rate,
/// channels); false for a type no microphone mode gives.
bool MicrophoneOpenOptions(const CMediaType& type, std::map<std::string, std::string>& options);

} // namespace dshow

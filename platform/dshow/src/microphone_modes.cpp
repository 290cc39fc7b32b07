/*
 * Translates between DirectShow audio types and FFmpeg's capture options. ListMicrophoneModes
 * builds the formats on offer, and MicrophoneOpenOptions turns a chosen type back into the sample
 * rate and channel count as text.
 */
#include "microphone_modes.h"

namespace dshow {

using testing::SAudioFormat;

std::vector<SAudioFormat> ListMicrophoneModes()
{
    // Seven rates with two channel counts give 14 modes, mono before stereo at each rate.
    const DWORD rates[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000};
    std::vector<SAudioFormat> modes;
    for (const DWORD rate : rates) {
        for (const WORD channels : {WORD{1}, WORD{2}})
            modes.push_back(SAudioFormat{channels, rate, 16});
    }
    return modes;
}

// Checks the whole type before touching options, so the map keeps its contents when the answer is
// false. On success its earlier entries are dropped.
bool MicrophoneOpenOptions(const CMediaType& type, std::map<std::string, std::string>& options)
{
    if (!IsEqualGUID(type.majortype, MEDIATYPE_Audio) || !IsEqualGUID(type.subtype, MEDIASUBTYPE_PCM) ||
        !IsEqualGUID(type.formattype, FORMAT_WaveFormatEx) || type.cbFormat < sizeof(WAVEFORMATEX))
        return false;
    const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(type.pbFormat);
    // The devices are opened as 16-bit PCM only.
    if (wave->wFormatTag != WAVE_FORMAT_PCM || wave->wBitsPerSample != 16 || wave->nChannels == 0 ||
        wave->nSamplesPerSec == 0)
        return false;
    options.clear();
    options["sample_rate"] = std::to_string(wave->nSamplesPerSec);
    options["channels"] = std::to_string(wave->nChannels);
    return true;
}

} // namespace dshow

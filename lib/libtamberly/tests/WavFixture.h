#pragma once

#include <MediaFixtures.h>

#include <win32/path.h>

#include <string>

namespace fixtures {

/// A mono 8 kHz WAV of that many ms in the folder; its Windows path.
inline std::wstring WriteMonoWav(const CTempFolder& folder, const std::string& name, int ms)
{
    SAudioSpec spec;
    spec.channels = 1;
    spec.sampleRate = 8000;
    spec.seconds = ms / 1000.0;
    WriteWav(folder.Path(name), spec);
    return win32::FromLinuxPath(folder.Path(name));
}

} // namespace fixtures

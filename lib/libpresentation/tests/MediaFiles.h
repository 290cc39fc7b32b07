/*
 * Each writer creates its file through the Linux path and returns the Windows path of the same
 * file, ready to pass to the library. Both come from one scratch folder owned by the object.
 */
#pragma once

// Media files written with FFmpeg into a scratch folder, named by the Windows
// paths the library takes.

#include "MediaFixtures.h"

#include <win32_testing/scratch_folder.h>

#include <string>

namespace libpresentation::testing {

class CMediaFiles {
public:
    // Creates nothing, so it can also name a missing file. Characters are widened one by one,
    // which suits ASCII names.
    std::wstring Path(const std::string& name) const { return folder_.Path(std::wstring(name.begin(), name.end())); }

    std::wstring Wav(const std::string& name, const fixtures::SAudioSpec& spec = {}) const
    {
        fixtures::WriteWav(LinuxPath(name), spec);
        return Path(name);
    }
    std::wstring Matroska(const std::string& name, const fixtures::SMatroskaSpec& spec = {}) const
    {
        fixtures::WriteMatroska(LinuxPath(name), spec);
        return Path(name);
    }
    std::wstring Text(const std::string& name, const std::string& text) const
    {
        fixtures::WriteText(LinuxPath(name), text);
        return Path(name);
    }

private:
    std::string LinuxPath(const std::string& name) const { return folder_.LinuxPath() + "/" + name; }

    win32_testing::ScratchFolder folder_;
};

} // namespace libpresentation::testing

#pragma once

// Converting a presentation file to PDF with LibreOffice Impress, one page per
// slide, hidden slides included, so that page N is the slide at position N.
//
// The file comes from outside, so LibreOffice never sees its name or a shell:
// it runs from an argument vector on a copy in a private folder of its own
// (mode 0700, removed afterwards), with a profile, HOME and TMPDIR there too,
// and the whole process group is killed when it runs past its deadline.

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace ppt {

/// The absolute path of an executable `name` in a folder of $PATH (relative
/// entries are skipped); empty when there is none. Reads the environment.
std::string FindProgram(const std::string& name);

struct SPdfConversion {
    /// The absolute path of LibreOffice's soffice.
    std::string program;
    /// Where the private folder is made ($TMPDIR or /tmp).
    std::string scratchRoot;
    /// The environment LibreOffice starts from; HOME and TMPDIR are replaced.
    std::vector<std::string> environment;
    std::chrono::steady_clock::time_point deadline;
};

/// Converts the whole content of the open file `source` (read from its start)
/// into the bytes of a PDF. Returns false with `why` when LibreOffice fails,
/// makes no PDF, passes the deadline or `stop` is set (checked every few
/// milliseconds). Blocks; call it from a thread of its own.
bool ConvertToPdf(const SPdfConversion& conversion, int source, const std::atomic<bool>& stop, std::string& pdf,
                  std::string& why);

} // namespace ppt

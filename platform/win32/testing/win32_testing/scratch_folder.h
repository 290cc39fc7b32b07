#pragma once

// A new empty folder under $TMPDIR for one test, removed with everything in it
// when the object goes. Tests of separate processes run side by side, so each
// one gets a folder of its own.

#include <win32/path.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace win32_testing {

class ScratchFolder {
public:
    ScratchFolder()
    {
        const char* root = std::getenv("TMPDIR");
        std::string name = std::string(root && *root ? root : "/tmp") + "/scratch-XXXXXX";
        std::vector<char> buffer(name.begin(), name.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data()))
            throw std::runtime_error("cannot make a scratch folder");
        linux_ = buffer.data();
    }
    ~ScratchFolder()
    {
        std::error_code error;
        // Permissions first, so that read-only entries go too for any user.
        for (auto it = std::filesystem::recursive_directory_iterator(linux_, error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (!it->is_symlink())
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(linux_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& LinuxPath() const { return linux_; }

    /// The Windows path of the folder, or of `name` inside it.
    std::wstring Path(const std::wstring& name = {}) const
    {
        const std::wstring folder = win32::FromLinuxPath(linux_);
        return name.empty() ? folder : folder + L"\\" + name;
    }

private:
    std::string linux_;
};

} // namespace win32_testing

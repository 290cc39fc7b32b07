#pragma once

// Temporary folders and names that collide with nothing on disk. Unique names
// count up from the tick count (top bit cleared, wrapping to 0).

#include <string>

namespace dvkutils {

/// The user's temporary folder with its trailing backslash; empty on failure.
std::wstring get_temp_path();

/// Creates base + prefix + number + suffix for the first number whose folder
/// does not exist and can be made (the base defaults to the temporary folder);
/// returns it without a trailing backslash, or empty after 999 candidates.
std::wstring create_unique_folder(const std::wstring& prefix, const std::wstring& suffix,
                                  const std::wstring& base = std::wstring());

/// folder\prefix + number + "." + extension for the first number that names
/// nothing yet. Creates nothing.
std::wstring make_unique_file_name(const std::wstring& folder, const std::wstring& prefix,
                                   const std::wstring& extension);

/// Owns a folder on disk from `create` on and removes it with everything in it
/// (read-only files and sub-folders too) when the object goes.
class temp_folder {
public:
    temp_folder() = default;
    ~temp_folder();
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;

    /// Makes the folder (resolved against the current directory) with its
    /// parents, or adopts it when it exists. Throws std::invalid_argument "path is
    /// empty", std::logic_error "folder has been already created", or
    /// dvkutils::error when the folder cannot be made.
    void create(const std::wstring& path);

    /// Empty until `create` succeeds.
    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
};

} // namespace dvkutils

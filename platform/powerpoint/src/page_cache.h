#pragma once

// The PDFs of presentation files in the user's cache, named by the SHA-1 of
// the file's bytes: a file opened again needs no conversion, and a file that
// another program changed gets a new name. Neither the folder nor a file in it
// is used through a link.

#include <string>

namespace ppt {

class CPageCache {
public:
    /// The folder "ppt-slide-pages" in $XDG_CACHE_HOME (an absolute path), else
    /// in ~/.cache; both are made when missing (mode 0700). Reads the environment.
    static CPageCache ForUser();

    /// 40 lower-case hexadecimal digits of the SHA-1 of the whole content of
    /// the open file `file` (read from its start); empty when it cannot be read.
    static std::string KeyOf(int file);

    /// Whether the folder is there and is the user's own folder, not a link.
    bool Usable() const;
    /// The cached PDF of that key; false when there is none.
    bool Read(const std::string& key, std::string& pdf) const;
    /// Stores the PDF under that key, whole or not at all.
    bool Store(const std::string& key, const std::string& pdf) const;

private:
    explicit CPageCache(std::string folder) : folder_(std::move(folder)) {}

    std::string folder_;
};

} // namespace ppt

/*
 * Keeps converted PDFs on disk under names made from the content of the files they came from.
 * KeyOf turns an open file into a key, and Read and Store map that key to a ".pdf" file in the
 * folder that ForUser chose. Both check the key's form and the folder on each call, so an object
 * without a folder can be used and simply holds nothing. Failures show as an empty key or as
 * false.
 */
#include "page_cache.h"

#include "file_bytes.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ppt {

namespace {

/// Makes every missing folder of an absolute path, new ones with mode 0700.
void MakeFolders(const std::string& path)
{
    // For "/a/b" the passes make "/a" and then "/a/b": the last find gives npos, with which substr
    // takes the whole path.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return;
        if (slash == std::string::npos)
            return;
    }
}

// A key that passes holds no slash or dot, so the file name built from it cannot lead out of the
// folder.
bool IsKey(const std::string& key)
{
    if (key.size() != 40)
        return false;
    for (const char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

CPageCache CPageCache::ForUser()
{
    std::string base;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] == '/')
        base = cache;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        base = std::string(home) + "/.cache";
    // The empty folder name makes Usable false, which turns the cache off.
    if (base.empty())
        return CPageCache(std::string());
    const std::string folder = base + "/ppt-slide-pages";
    MakeFolders(folder);
    return CPageCache(folder);
}

std::string CPageCache::KeyOf(int file)
{
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr) != 1)
        return {};
    if (!ReadBlocks(file, [&](const char* data, std::size_t size) { EVP_DigestUpdate(context.get(), data, size); }))
        return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return {};
    static const char* const hex = "0123456789abcdef";
    std::string key;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3f gives "3f".
        key += hex[digest[i] >> 4];
        key += hex[digest[i] & 15];
    }
    return key;
}

bool CPageCache::Usable() const
{
    struct stat info {};
    return !folder_.empty() && lstat(folder_.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

bool CPageCache::Read(const std::string& key, std::string& pdf) const
{
    return IsKey(key) && Usable() && ReadRegularFile(folder_ + "/" + key + ".pdf", pdf) && !pdf.empty();
}

bool CPageCache::Store(const std::string& key, const std::string& pdf) const
{
    if (!IsKey(key) || !Usable())
        return false;
    // Written beside its place and renamed into it, so that a reader never
    // sees half a file, even from another process.
    std::string partial = folder_ + "/" + key + ".XXXXXX";
    // mkstemp puts the real name into partial, which rename and unlink then use.
    const int file = mkstemp(partial.data());
    if (file < 0)
        return false;
    const bool written = WriteAll(file, pdf.data(), pdf.size());
    // close comes first in the condition so that it also runs after a failed write.
    if (close(file) == 0 && written && std::rename(partial.c_str(), (folder_ + "/" + key + ".pdf").c_str()) == 0)
        return true;
    unlink(partial.c_str());
    return false;
}

} // namespace ppt

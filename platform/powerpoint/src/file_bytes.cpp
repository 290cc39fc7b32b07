/*
 * Reads and writes whole files on POSIX descriptors, carrying on after short transfers and
 * interrupted calls.
 */
#include "file_bytes.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ppt {

bool ReadRegularFile(const std::string& path, std::string& bytes)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0)
        return false;
    // The type is checked on the open descriptor, so the file tested is the file read. After a
    // read error `bytes` holds the blocks read so far.
    struct stat info {};
    bytes.clear();
    const bool read = fstat(file, &info) == 0 && S_ISREG(info.st_mode) &&
                      ReadBlocks(file, [&](const char* data, std::size_t size) { bytes.append(data, size); });
    close(file);
    return read;
}

bool ReadBlocks(int file, const std::function<void(const char* data, std::size_t size)>& use)
{
    if (lseek(file, 0, SEEK_SET) != 0)
        return false;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(file, buffer, sizeof buffer);
        if (got == 0)
            return true;
        // An interrupted read passes both tests and is tried again.
        if (got < 0 && errno != EINTR)
            return false;
        if (got > 0)
            use(buffer, static_cast<std::size_t>(got));
    }
}

// One write may take only part: if 4 of 10 bytes go out, the next round writes the remaining 6.
bool WriteAll(int file, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t put = write(file, data, size);
        if (put < 0 && errno != EINTR)
            return false;
        if (put > 0) {
            data += put;
            size -= static_cast<std::size_t>(put);
        }
    }
    return true;
}

} // namespace ppt

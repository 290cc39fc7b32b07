/*
 * Backs the in-memory output file with a byte vector that grows when a write passes its end, and
 * builds flat test pictures. Read and Write share one position, so bytes just written are read
 * only after a Seek back.
 */
#include "OutputFixtures.h"

#include <libmedia/ExceptionWriteOutputFile.h>

#include <algorithm>
#include <cstring>

namespace fixtures {

std::uint64_t CMemoryWriteStream::Read(void* buffer, std::uint64_t size)
{
    // Seek may leave the position past the end. Returning here keeps the subtraction below from
    // wrapping around.
    if (position_ >= bytes.size())
        return 0;
    const std::uint64_t count = std::min<std::uint64_t>(size, bytes.size() - position_);
    std::memcpy(buffer, bytes.data() + position_, count);
    position_ += count;
    return count;
}

std::uint64_t CMemoryWriteStream::Write(const void* buffer, std::uint64_t size)
{
    std::uint64_t count = size;
    if (fault_ == EFault::ShortWrites)
        count = std::min<std::uint64_t>(size, 1000);
    // The limit is a place in the file, not a total, so rewriting a header below it still works.
    // With limit 1000, position 900 and size 300, Refuse takes 100 bytes and Throw takes none.
    if ((fault_ == EFault::Throw || fault_ == EFault::Refuse) && position_ + size > limit_) {
        if (fault_ == EFault::Throw)
            throw libmedia::CExceptionWriteOutputFile(L"write file");
        // A full disk takes what still fits, then nothing.
        count = limit_ > position_ ? limit_ - position_ : 0;
    }
    // A write after a seek past the end fills the gap with zeros; one inside the file keeps its
    // size.
    if (bytes.size() < position_ + count)
        bytes.resize(position_ + count);
    std::memcpy(bytes.data() + position_, buffer, count);
    position_ += count;
    written += count;
    return count;
}

std::vector<std::uint8_t> Picture420(int width, int height, int luma)
{
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(width * height), static_cast<std::uint8_t>(luma));
    // Two quarter-size chroma planes follow the luma, with 128 as neutral: 64x48 gives 3072 + 2 *
    // 768 = 4608 bytes.
    picture.resize(picture.size() + 2 * static_cast<std::size_t>((width / 2) * (height / 2)), 128);
    return picture;
}

} // namespace fixtures

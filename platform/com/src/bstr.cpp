/*
 * Allocates, measures and frees strings whose byte count sits just before their first character.
 * SysAllocStringLen builds the block, and the length and free functions step back from the text
 * pointer to the header, so they need a pointer that came from here, not a plain wide string.
 */
#include <com/bstr.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// The byte count is kept in a header aligned for the characters that follow it.
struct alignas(alignof(OLECHAR)) Header {
    std::uint32_t bytes;
};
static_assert(sizeof(Header) % alignof(OLECHAR) == 0, "characters start aligned");

Header* HeaderOf(BSTR text)
{
    return reinterpret_cast<Header*>(text) - 1;
}

} // namespace

BSTR SysAllocString(const OLECHAR* text)
{
    if (!text)
        return nullptr;
    return SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text)));
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length)
{
    const std::size_t bytes = static_cast<std::size_t>(length) * sizeof(OLECHAR);
    // The header counts in 32 bits, so a longer text is refused.
    if (bytes > UINT32_MAX)
        return nullptr;
    // calloc zeroes the terminator too, and with null text it leaves `length` zero characters.
    void* block = std::calloc(1, sizeof(Header) + bytes + sizeof(OLECHAR));
    if (!block)
        return nullptr;
    auto* header = static_cast<Header*>(block);
    header->bytes = static_cast<std::uint32_t>(bytes);
    auto* characters = reinterpret_cast<BSTR>(header + 1);
    if (text)
        std::memcpy(characters, text, bytes);
    return characters;
}

UINT SysStringLen(BSTR text)
{
    return text ? HeaderOf(text)->bytes / sizeof(OLECHAR) : 0;
}

UINT SysStringByteLen(BSTR text)
{
    return text ? HeaderOf(text)->bytes : 0;
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(HeaderOf(text));
}

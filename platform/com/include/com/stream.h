#pragma once

// Streams, as far as callers use them so far: the marshalling stream is only
// handed on and released. Further IStream members come with their first caller.

#include <com/unknown.h>

struct ISequentialStream : IUnknown {
    virtual HRESULT Read(void* buffer, ULONG size, ULONG* read) = 0;
    virtual HRESULT Write(const void* buffer, ULONG size, ULONG* written) = 0;

protected:
    ~ISequentialStream() = default;
};

struct IStream : ISequentialStream {
protected:
    ~IStream() = default;
};
using LPSTREAM = IStream*;

COM_DECLARE_UUID(ISequentialStream, "0C733A30-2A1C-11CE-ADE5-00AA0044773D")
COM_DECLARE_UUID(IStream, "0000000C-0000-0000-C000-000000000046")
inline constexpr IID IID_IStream = __uuidof(IStream);

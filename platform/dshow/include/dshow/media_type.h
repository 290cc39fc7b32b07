#pragma once

// A media type that owns its format block, and the free functions over the
// plain structure (whose blocks come from the task allocator).

#include <dshow/types.h>

class CMediaType : public AM_MEDIA_TYPE {
public:
    CMediaType();
    explicit CMediaType(const GUID* majorType);
    CMediaType(const AM_MEDIA_TYPE& type);
    CMediaType(const CMediaType& type);
    CMediaType& operator=(const CMediaType& type);
    CMediaType& operator=(const AM_MEDIA_TYPE& type);
    ~CMediaType();

    bool operator==(const CMediaType& other) const;
    bool operator!=(const CMediaType& other) const { return !(*this == other); }

    /// Copies `type`; E_OUTOFMEMORY when the block cannot be had.
    HRESULT Set(const AM_MEDIA_TYPE& type);
    BOOL IsValid() const { return !IsEqualGUID(majortype, GUID_NULL); }

    const GUID* Type() const { return &majortype; }
    void SetType(const GUID* type) { majortype = *type; }
    const GUID* Subtype() const { return &subtype; }
    void SetSubtype(const GUID* type) { subtype = *type; }
    const GUID* FormatType() const { return &formattype; }
    void SetFormatType(const GUID* type) { formattype = *type; }
    ULONG GetSampleSize() const { return lSampleSize; }
    void SetSampleSize(ULONG size);
    void SetVariableSize() { bFixedSizeSamples = FALSE; }
    void SetTemporalCompression(BOOL compressed) { bTemporalCompression = compressed; }

    BYTE* Format() const { return pbFormat; }
    ULONG FormatLength() const { return cbFormat; }
    /// A zeroed block of `size` bytes in place of the old one; null when it cannot be had.
    BYTE* AllocFormatBuffer(ULONG size);
    /// Keeps the block's start when it grows; null when it cannot be had.
    BYTE* ReallocFormatBuffer(ULONG size);
    BOOL SetFormat(const BYTE* format, ULONG size);
    void ResetFormatBuffer();
    void InitMediaType();
};

/// Frees the format block and the held interface, leaving the structure.
void FreeMediaType(AM_MEDIA_TYPE& type);
/// Frees the structure from CoTaskMemAlloc and its block.
void DeleteMediaType(AM_MEDIA_TYPE* type);
/// A copy in task memory; null when it cannot be had.
AM_MEDIA_TYPE* CreateMediaType(const AM_MEDIA_TYPE* type);
HRESULT CopyMediaType(AM_MEDIA_TYPE* target, const AM_MEDIA_TYPE* source);
/// The picture header of a VideoInfo or VideoInfo2 format block that is there
/// in full, with the average time per frame in `perFrame`; null for any other.
const BITMAPINFOHEADER* PictureHeader(const AM_MEDIA_TYPE& type, REFERENCE_TIME* perFrame);

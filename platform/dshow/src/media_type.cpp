/*
 * Manages the memory and the reference held by AM_MEDIA_TYPE: the format block comes from the COM
 * task allocator, and pUnk is a counted interface. The free functions copy and release plain
 * structures, and CMediaType builds its constructors, assignments and destructor on them. Copies
 * are deep, so two types do not share a format block. In CMediaType the pair pbFormat and cbFormat
 * must change together, since comparing and copying trust the size to describe the block.
 * PictureHeader reads the picture description out of such a block.
 */
#include <dshow/media_type.h>

#include <com/task_memory.h>

#include <cstring>

// Releases what the structure owns but not the structure itself, so it suits types on the stack or
// inside other objects. The fields are cleared, which makes a second call harmless.
void FreeMediaType(AM_MEDIA_TYPE& type)
{
    if (type.cbFormat != 0 || type.pbFormat) {
        CoTaskMemFree(type.pbFormat);
        type.cbFormat = 0;
        type.pbFormat = nullptr;
    }
    if (type.pUnk) {
        type.pUnk->Release();
        type.pUnk = nullptr;
    }
}

// For types that were themselves allocated with CoTaskMemAlloc, as CreateMediaType and media type
// enumerators return them.
void DeleteMediaType(AM_MEDIA_TYPE* type)
{
    if (!type)
        return;
    FreeMediaType(*type);
    CoTaskMemFree(type);
}

// Overwrites the target without releasing its old contents, so the target must be uninitialised or
// already freed. Neither pointer may be null.
HRESULT CopyMediaType(AM_MEDIA_TYPE* target, const AM_MEDIA_TYPE* source)
{
    *target = *source;
    if (source->cbFormat != 0 && source->pbFormat) {
        target->pbFormat = static_cast<BYTE*>(CoTaskMemAlloc(source->cbFormat));
        if (!target->pbFormat) {
            // The structure copy brought over the source's size and pUnk. Both are cleared because
            // no block was made and no reference taken, so freeing the target later releases
            // nothing of the source's.
            target->cbFormat = 0;
            target->pUnk = nullptr;
            return E_OUTOFMEMORY;
        }
        std::memcpy(target->pbFormat, source->pbFormat, source->cbFormat);
    } else {
        target->pbFormat = nullptr;
        target->cbFormat = 0;
    }
    if (target->pUnk)
        target->pUnk->AddRef();
    return S_OK;
}

AM_MEDIA_TYPE* CreateMediaType(const AM_MEDIA_TYPE* type)
{
    auto* copy = static_cast<AM_MEDIA_TYPE*>(CoTaskMemAlloc(sizeof(AM_MEDIA_TYPE)));
    if (!copy)
        return nullptr;
    if (FAILED(CopyMediaType(copy, type))) {
        CoTaskMemFree(copy);
        return nullptr;
    }
    return copy;
}

CMediaType::CMediaType()
{
    // Must come before InitMediaType, which frees pbFormat and releases pUnk and would otherwise
    // act on random pointers.
    std::memset(static_cast<AM_MEDIA_TYPE*>(this), 0, sizeof(AM_MEDIA_TYPE));
    InitMediaType();
}

CMediaType::CMediaType(const GUID* majorType) : CMediaType()
{
    majortype = *majorType;
}

CMediaType::CMediaType(const AM_MEDIA_TYPE& type) : CMediaType()
{
    Set(type);
}

CMediaType::CMediaType(const CMediaType& type) : CMediaType()
{
    Set(type);
}

CMediaType& CMediaType::operator=(const CMediaType& type)
{
    if (this != &type)
        Set(type);
    return *this;
}

CMediaType& CMediaType::operator=(const AM_MEDIA_TYPE& type)
{
    if (this != &type)
        Set(type);
    return *this;
}

CMediaType::~CMediaType()
{
    FreeMediaType(*this);
}

// Compares the three GUIDs and the format bytes; sample size, the compression flags and pUnk do
// not count.
bool CMediaType::operator==(const CMediaType& other) const
{
    return IsEqualGUID(majortype, other.majortype) && IsEqualGUID(subtype, other.subtype) &&
           IsEqualGUID(formattype, other.formattype) && cbFormat == other.cbFormat &&
           (cbFormat == 0 || std::memcmp(pbFormat, other.pbFormat, cbFormat) == 0);
}

// The old contents go first, so a failed copy leaves an empty type, not the previous one. The
// assignment operators drop this result; call Set where running out of memory matters.
HRESULT CMediaType::Set(const AM_MEDIA_TYPE& type)
{
    if (&type == this)
        return S_OK;
    FreeMediaType(*this);
    const HRESULT hr = CopyMediaType(this, &type);
    if (FAILED(hr))
        InitMediaType();
    return hr;
}

void CMediaType::SetSampleSize(ULONG size)
{
    // Zero stands for samples of varying size, so it goes to SetVariableSize instead of being
    // stored as a fixed size.
    if (size == 0) {
        SetVariableSize();
        return;
    }
    bFixedSizeSamples = TRUE;
    lSampleSize = size;
}

BYTE* CMediaType::AllocFormatBuffer(ULONG size)
{
    // The new block is obtained before the old one is freed, so on failure the type keeps its
    // format.
    auto* block = static_cast<BYTE*>(CoTaskMemAlloc(size));
    if (!block)
        return nullptr;
    std::memset(block, 0, size);
    CoTaskMemFree(pbFormat);
    pbFormat = block;
    cbFormat = size;
    return block;
}

BYTE* CMediaType::ReallocFormatBuffer(ULONG size)
{
    auto* block = static_cast<BYTE*>(CoTaskMemAlloc(size));
    if (!block)
        return nullptr;
    std::memset(block, 0, size);
    // Keeps as much as fits: growing from 40 to 60 bytes keeps 40 and leaves 20 zeros, shrinking
    // to 30 keeps the first 30.
    if (pbFormat)
        std::memcpy(block, pbFormat, cbFormat < size ? cbFormat : size);
    CoTaskMemFree(pbFormat);
    pbFormat = block;
    cbFormat = size;
    return block;
}

// The bytes must lie outside this type's own block, which AllocFormatBuffer frees before they are
// copied.
BOOL CMediaType::SetFormat(const BYTE* format, ULONG size)
{
    if (size == 0) {
        ResetFormatBuffer();
        return TRUE;
    }
    if (!AllocFormatBuffer(size))
        return FALSE;
    std::memcpy(pbFormat, format, size);
    return TRUE;
}

void CMediaType::ResetFormatBuffer()
{
    CoTaskMemFree(pbFormat);
    pbFormat = nullptr;
    cbFormat = 0;
}

void CMediaType::InitMediaType()
{
    ResetFormatBuffer();
    majortype = GUID_NULL;
    subtype = GUID_NULL;
    formattype = GUID_NULL;
    bFixedSizeSamples = TRUE;
    bTemporalCompression = FALSE;
    lSampleSize = 1;
    if (pUnk) {
        pUnk->Release();
        pUnk = nullptr;
    }
}

// The pointer returned leads into the type's own block and lasts as long as that block does.
// perFrame must not be null, and is written only when a header is returned.
const BITMAPINFOHEADER* PictureHeader(const AM_MEDIA_TYPE& type, REFERENCE_TIME* perFrame)
{
    if (!type.pbFormat)
        return nullptr;
    // The size is checked along with the GUID, so a block too short for the structure is not read.
    if (IsEqualGUID(type.formattype, FORMAT_VideoInfo) && type.cbFormat >= sizeof(VIDEOINFOHEADER)) {
        const auto* header = reinterpret_cast<const VIDEOINFOHEADER*>(type.pbFormat);
        *perFrame = header->AvgTimePerFrame;
        return &header->bmiHeader;
    }
    if (IsEqualGUID(type.formattype, FORMAT_VideoInfo2) && type.cbFormat >= sizeof(VIDEOINFOHEADER2)) {
        const auto* header = reinterpret_cast<const VIDEOINFOHEADER2*>(type.pbFormat);
        *perFrame = header->AvgTimePerFrame;
        return &header->bmiHeader;
    }
    return nullptr;
}

/*
 * Implements the COM enumerators for pins, filters, monikers and media types. The first three
 * share CListEnumerator, which walks a list fixed at creation; CMediaTypeEnumerator instead asks
 * the pin again at each step. MakePinEnumerator and its siblings return them with a reference
 * held.
 */
#include "enumerators.h"

#include <com/object.h>
#include <dshow/pin.h>

namespace dshow {
namespace {

// The list holds a reference to each item, so the items stay alive even if the graph or filter
// drops them meanwhile.
template <class Interface, class Item>
class CListEnumerator : public com::Object<Interface> {
public:
    explicit CListEnumerator(std::vector<CComPtr<Item>> items, size_t position = 0)
        : items_(std::move(items)), position_(position)
    {
    }

    HRESULT Next(ULONG count, Item** out, ULONG* fetched) override
    {
        if (!out)
            return E_POINTER;
        ULONG given = 0;
        // CopyTo adds a reference for the caller. With three items, Next(2) gives two and S_OK; a
        // second Next(2) gives one and S_FALSE.
        while (given < count && position_ < items_.size())
            items_[position_++].CopyTo(&out[given++]);
        if (fetched)
            *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG count) override
    {
        position_ += count;
        // Moving exactly to the end still succeeds. With three items and position 2, Skip(1) gives
        // S_OK, while Skip(2) is cut back to 3 and gives S_FALSE.
        if (position_ > items_.size()) {
            position_ = items_.size();
            return S_FALSE;
        }
        return S_OK;
    }
    HRESULT Reset() override
    {
        position_ = 0;
        return S_OK;
    }
    // The copy starts at the current position and then moves independently.
    HRESULT Clone(Interface** copy) override
    {
        if (!copy)
            return E_POINTER;
        *copy = new CListEnumerator(items_, position_);
        (*copy)->AddRef();
        return S_OK;
    }

private:
    std::vector<CComPtr<Item>> items_;
    size_t position_;
};

// Since types are read live from the pin, a format chosen between two calls changes what the next
// call returns.
class CMediaTypeEnumerator : public com::Object<IEnumMediaTypes> {
public:
    CMediaTypeEnumerator(CBasePin* pin, int position) : pin_(pin), keep_(pin), position_(position) {}

    HRESULT Next(ULONG count, AM_MEDIA_TYPE** out, ULONG* fetched) override
    {
        if (!out)
            return E_POINTER;
        ULONG given = 0;
        while (given < count) {
            CMediaType type;
            const HRESULT hr = pin_->GetMediaType(position_, &type);
            // Running out is reported by a success code, so FAILED would not end this loop.
            if (hr != S_OK)
                break;
            ++position_;
            AM_MEDIA_TYPE* copy = CreateMediaType(&type);
            if (!copy)
                return E_OUTOFMEMORY;
            out[given++] = copy;
        }
        if (fetched)
            *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }
    // The number of types is not known here, so a skip past the end succeeds and the following
    // Next finds nothing.
    HRESULT Skip(ULONG count) override
    {
        position_ += static_cast<int>(count);
        return S_OK;
    }
    HRESULT Reset() override
    {
        position_ = 0;
        return S_OK;
    }
    HRESULT Clone(IEnumMediaTypes** copy) override
    {
        if (!copy)
            return E_POINTER;
        *copy = new CMediaTypeEnumerator(pin_, position_);
        (*copy)->AddRef();
        return S_OK;
    }

private:
    // Needed because GetMediaType belongs to CBasePin, not IPin; keep_ holds the reference that
    // keeps this pointer valid.
    CBasePin* pin_;
    CComPtr<IPin> keep_;
    int position_;
};

} // namespace

CComPtr<IEnumPins> MakePinEnumerator(std::vector<CComPtr<IPin>> pins)
{
    return CComPtr<IEnumPins>(new CListEnumerator<IEnumPins, IPin>(std::move(pins)));
}

CComPtr<IEnumMediaTypes> MakeMediaTypeEnumerator(CBasePin* pin)
{
    return CComPtr<IEnumMediaTypes>(new CMediaTypeEnumerator(pin, 0));
}

CComPtr<IEnumFilters> MakeFilterEnumerator(std::vector<CComPtr<IBaseFilter>> filters)
{
    return CComPtr<IEnumFilters>(new CListEnumerator<IEnumFilters, IBaseFilter>(std::move(filters)));
}

CComPtr<IEnumMoniker> MakeMonikerEnumerator(std::vector<CComPtr<IMoniker>> monikers)
{
    return CComPtr<IEnumMoniker>(new CListEnumerator<IEnumMoniker, IMoniker>(std::move(monikers)));
}

} // namespace dshow

/*
 * Reads a camera's device path and the picture formats its capture pin offers. The constructor
 * does all the querying; afterwards the methods only look things up. Each distinct format is held
 * once in formats_, and types_ maps it to the media types that share it, so selected_ leads first
 * to a format and then to its list.
 */
#include <libtamberly/VideoDevice.h>

#include <com/combase.h>
#include <dshow/interfaces.h>

#include <algorithm>
#include <cstdlib>

namespace libtamberly::recorder {

namespace {

// The picture format a media type describes; false for one that is not a
// picture format with a complete header.
bool DescribeFormat(const AM_MEDIA_TYPE& type, VideoFormat& format)
{
    REFERENCE_TIME perFrame = 0;
    const BITMAPINFOHEADER* bitmap = PictureHeader(type, &perFrame);
    if (!bitmap)
        return false;
    format.width = bitmap->biWidth;
    // The height is negative for top-down pictures, so the sign is dropped.
    format.height = std::abs(bitmap->biHeight);
    // Time per frame is in 100 ns units: 400000 gives 25 frames a second. A missing duration gives
    // a rate of 0 instead of a division by zero.
    format.frameRate = perFrame > 0 ? 10000000.0 / static_cast<double>(perFrame) : 0.0;
    return true;
}

} // namespace

CVideoDevice::CVideoDevice(IMoniker* moniker) : CMediaDeviceImpl<IVideoDevice>(moniker)
{
    VARIANT value;
    VariantInit(&value);
    // A device without a readable path keeps its id as it was; that is not an error.
    if (SUCCEEDED(bag_->Read(L"DevicePath", &value, nullptr)) && value.vt == VT_BSTR && value.bstrVal)
        id_ = value.bstrVal;
    VariantClear(&value);
    CollectFormats();
}

void CVideoDevice::CollectFormats()
{
    CComPtr<ICaptureGraphBuilder2> builder;
    if (FAILED(CoCreateInstance(CLSID_CaptureGraphBuilder2, nullptr, CLSCTX_INPROC_SERVER, IID_ICaptureGraphBuilder2,
                                reinterpret_cast<void**>(&builder))))
        throw CMediaRecorderException(L"create capture builder in video device");
    CComPtr<IBaseFilter> filter;
    if (FAILED(BindMoniker(moniker_, 0, IID_IBaseFilter, reinterpret_cast<void**>(&filter))) || !filter)
        throw CMediaRecorderException(L"create filter from moniker");
    CComPtr<IPin> pin;
    if (FAILED(builder->FindPin(filter, PINDIR_OUTPUT, &PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, TRUE, 0, &pin)) || !pin)
        throw CMediaRecorderException(L"find device capture pin");
    CComPtr<IEnumMediaTypes> types;
    // Unlike the failures above, a pin that lists no types does not throw: the device simply has
    // no formats.
    if (FAILED(pin->EnumMediaTypes(&types)) || !types)
        return;
    AM_MEDIA_TYPE* type = nullptr;
    while (types->Next(1, &type, nullptr) == S_OK && type) {
        VideoFormat format;
        if (DescribeFormat(*type, format)) {
            const auto known = std::find(formats_.begin(), formats_.end(), format);
            // The stored format is the key, so tolerantly equal rates share one list.
            const VideoFormat& key = known == formats_.end() ? formats_.emplace_back(format) : *known;
            types_[key].emplace_back(*type);
        }
        DeleteMediaType(type);
        type = nullptr;
    }
}

// An unknown format gives 0, the same answer as for the first one.
int CVideoDevice::FindFormat(const VideoFormat& format) const
{
    const auto found = std::find(formats_.begin(), formats_.end(), format);
    return found == formats_.end() ? 0 : static_cast<int>(found - formats_.begin());
}

int CVideoDevice::GetSelectedMediaTypeCount() const
{
    if (selected_ < 0 || selected_ >= GetFormatCount())
        return 0;
    return static_cast<int>(types_.at(formats_[static_cast<size_t>(selected_)]).size());
}

const CMediaType& CVideoDevice::GetSelectedMediaType(int index) const
{
    // Here a selection or index out of range throws std::out_of_range, where the count above
    // answers 0. A negative value becomes a huge size_t and is refused as well.
    return types_.at(formats_.at(static_cast<size_t>(selected_))).at(static_cast<size_t>(index));
}

} // namespace libtamberly::recorder

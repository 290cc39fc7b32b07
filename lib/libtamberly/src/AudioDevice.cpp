/*
 * Takes the audio device's identifier from the WaveInID property of its moniker, and leaves id_
 * alone if the property cannot be read or is not a 32-bit integer.
 */
#include <libtamberly/AudioDevice.h>

namespace libtamberly::recorder {

CAudioDevice::CAudioDevice(IMoniker* moniker) : CMediaDeviceImpl<IAudioDevice>(moniker)
{
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(bag_->Read(L"WaveInID", &value, nullptr)) && value.vt == VT_I4)
        id_ = std::to_wstring(value.lVal);
    VariantClear(&value);
}

} // namespace libtamberly::recorder

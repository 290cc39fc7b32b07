/*
 * Builds the strings and property bags that describe a capture device. A bag always holds the
 * friendly name, plus one identifier that depends on the kind of device.
 */
#include "device_monikers.h"

#include <com/moniker.h>
#include <com/task_memory.h>

#include <cwchar>

namespace dshow {

// Copies the terminator as well: a three-letter text takes four characters. On failure *copy is
// null.
HRESULT TaskString(const std::wstring& text, LPOLESTR* copy)
{
    *copy = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
    if (!*copy)
        return E_OUTOFMEMORY;
    std::wmemcpy(*copy, text.c_str(), text.size() + 1);
    return S_OK;
}

CComPtr<IPropertyBag> DeviceProperties(const std::wstring& name, bool video, const std::wstring& devicePath,
                                       LONG waveInId)
{
    CComPtr<IPropertyBag> bag = com::MakePropertyBag();
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(name.c_str());
    bag->Write(L"FriendlyName", &value);
    // Frees the string and empties the variant, so it can be filled again.
    VariantClear(&value);
    if (video) {
        value.vt = VT_BSTR;
        value.bstrVal = SysAllocString(devicePath.c_str());
        bag->Write(L"DevicePath", &value);
        VariantClear(&value);
    } else {
        // A number owns no memory, so this variant needs no clearing.
        value.vt = VT_I4;
        value.lVal = waveInId;
        bag->Write(L"WaveInID", &value);
    }
    return bag;
}

} // namespace dshow

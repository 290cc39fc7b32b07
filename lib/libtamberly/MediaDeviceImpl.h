#pragma once

#include <libtamberly/MediaRecorderException.h>

#include <com/com_ptr.h>
#include <com/moniker.h>

#include <string>

namespace libtamberly::recorder {

/// What every capture device keeps: its moniker (to bind a filter later), its
/// properties, its name and its identifier.
template <class TInterface>
class CMediaDeviceImpl : public TInterface {
public:
    std::wstring GetName() const override { return name_; }
    std::wstring GetId() const override { return id_; }

    IMoniker* GetMoniker() const { return moniker_; }

    CMediaDeviceImpl(const CMediaDeviceImpl&) = delete;
    CMediaDeviceImpl& operator=(const CMediaDeviceImpl&) = delete;

protected:
    /// Throws CMediaRecorderException "get properties for device" when the
    /// moniker gives no property bag. The name is read here; the identifier
    /// is the derived class's to read (`id_`).
    explicit CMediaDeviceImpl(IMoniker* moniker) : moniker_(moniker)
    {
        if (!moniker_ ||
            FAILED(moniker_->BindToStorage(nullptr, nullptr, IID_IPropertyBag, reinterpret_cast<void**>(&bag_))) ||
            !bag_)
            throw CMediaRecorderException(L"get properties for device");
        VARIANT value;
        VariantInit(&value);
        if (SUCCEEDED(bag_->Read(L"FriendlyName", &value, nullptr)) && value.vt == VT_BSTR && value.bstrVal)
            name_ = value.bstrVal;
        VariantClear(&value);
    }

    CComPtr<IMoniker> moniker_;
    CComPtr<IPropertyBag> bag_;
    std::wstring name_;
    std::wstring id_;
};

} // namespace libtamberly::recorder

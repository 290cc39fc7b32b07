#pragma once

// The makers of the layer's own DirectShow objects, for the class table and
// for each other.

#include <com/com_ptr.h>
#include <dshow/interfaces.h>

namespace dshow {

CComPtr<IUnknown> MakeFilterGraph();
CComPtr<IUnknown> MakeCaptureGraphBuilder();
CComPtr<IUnknown> MakeDeviceEnumerator();
CComPtr<IBaseFilter> MakeVideoRenderer(REFCLSID clsid);
CComPtr<IBaseFilter> MakeAudioRenderer();
/// The filter that splits a capture pin into capture and preview pins.
CComPtr<IBaseFilter> MakeSmartTee();
bool IsSmartTee(IBaseFilter* filter);

/// The system's monotonic clock (the process clock, which tests may make virtual).
REFERENCE_TIME ClockTime();

/// The filter of a pin, with a reference.
CComPtr<IBaseFilter> PinFilter(IPin* pin);
/// The first pin in `direction`, or null; `unconnected` skips connected pins.
CComPtr<IPin> FirstPin(IBaseFilter* filter, PIN_DIRECTION direction, bool unconnected);
/// Whether the filter consumes streams: it says so, or it has inputs and no outputs.
bool IsRenderer(IBaseFilter* filter);
/// The major type the pin offers first, GUID_NULL when it offers none.
GUID PreferredMajorType(IPin* pin);

/// IKsPropertySet::Get and QuerySupported of a pin whose one property is its `category`.
HRESULT GetPinCategory(const GUID& category, REFGUID set, DWORD id, LPVOID data, DWORD size, DWORD* returned);
HRESULT QueryPinCategory(REFGUID set, DWORD id, DWORD* support);

} // namespace dshow

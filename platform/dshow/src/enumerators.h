#pragma once

// The enumerators of pins, media types and filters.

#include <com/com_ptr.h>
#include <dshow/interfaces.h>

#include <vector>

class CBasePin;

namespace dshow {

/// Over a snapshot of pins taken when it is made.
CComPtr<IEnumPins> MakePinEnumerator(std::vector<CComPtr<IPin>> pins);
/// Asks the pin for its types one by one as Next is called.
CComPtr<IEnumMediaTypes> MakeMediaTypeEnumerator(CBasePin* pin);
CComPtr<IEnumFilters> MakeFilterEnumerator(std::vector<CComPtr<IBaseFilter>> filters);
CComPtr<IEnumMoniker> MakeMonikerEnumerator(std::vector<CComPtr<IMoniker>> monikers);

} // namespace dshow

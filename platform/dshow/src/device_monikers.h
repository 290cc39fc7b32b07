#pragma once

// What the monikers of simulated and real devices share.

#include <com/com_ptr.h>
#include <dshow/interfaces.h>

#include <string>

namespace dshow {

/// A copy of `text` in task memory, which the receiver frees.
HRESULT TaskString(const std::wstring& text, LPOLESTR* copy);
/// The storage of a device's moniker: its name and the identifier the
/// settings keep (a camera's device path, a microphone's wave-in number).
CComPtr<IPropertyBag> DeviceProperties(const std::wstring& name, bool video, const std::wstring& devicePath,
                                       LONG waveInId);

} // namespace dshow

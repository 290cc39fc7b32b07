#pragma once

// The system's DirectShow classes in COM's class table: the filter graph
// manager (CLSID_FilterGraph), the capture graph builder, the system device
// enumerator, the video renderer under the names callers create
// (CLSID_VideoMixingRenderer9, CLSID_VideoMixingRenderer, CLSID_VideoRenderer)
// and the audio renderer (CLSID_DSoundRender), which provides the graph's
// clock and plays through the machine's sound output when one answers.

#include <dshow/interfaces.h>

namespace dshow {

/// Registers the classes' class objects; COM must run on the calling thread.
/// A second call does nothing. The registration lasts for the process.
HRESULT RegisterClasses();

namespace testing {

/// Makes creating the class fail (E_FAIL), or succeed again.
void SetCreationFails(REFCLSID clsid, bool fails);

} // namespace testing

} // namespace dshow

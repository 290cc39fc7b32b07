#pragma once

// Handing an interface pointer to another thread. Everything runs in one
// process and objects used from two threads guard themselves, so marshalling is
// a pass-through: the stream holds a counted reference to the interface, the
// unmarshalling takes it over, and releasing a stream that was never
// unmarshalled releases the reference.

#include <com/stream.h>

/// The stream's data was read already (a stream unmarshals once).
constexpr HRESULT STG_E_READFAULT = static_cast<HRESULT>(0x8003001Eu);

/// Queries `object` for `iid` and puts that reference into a new stream.
/// E_INVALIDARG for a null object or result, E_NOINTERFACE when the query fails.
HRESULT CoMarshalInterThreadInterfaceInStream(REFIID iid, LPUNKNOWN object, LPSTREAM* stream);
/// Takes the interface out of a marshalling stream, asked for `iid`. The stream
/// stays the caller's. E_FAIL for a stream that is not a marshalling one,
/// STG_E_READFAULT when it was unmarshalled already.
HRESULT CoUnmarshalInterface(LPSTREAM stream, REFIID iid, LPVOID* object);
/// CoUnmarshalInterface, then releases the stream whatever the result.
HRESULT CoGetInterfaceAndReleaseStream(LPSTREAM stream, REFIID iid, LPVOID* object);

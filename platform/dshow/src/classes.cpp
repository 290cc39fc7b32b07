/*
 * Registers in-process class factories for the filter graph, the graph builder, the device
 * enumerator and the renderers, so that CoCreateInstance can create them. RegisterClasses puts one
 * CFactory per class into COM's table and keeps the cookies, which RevokeAtExit hands back when
 * the process ends. Each creation first consults the list that testing::SetCreationFails edits.
 * classesMutex guards the flag, the cookies and that list.
 */
#include "graph_objects.h"

#include <com/combase.h>
#include <com/object.h>
#include <dshow/graph.h>

#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

namespace dshow {
namespace {

std::mutex classesMutex;
bool registered = false;
std::vector<GUID> failing;
std::vector<DWORD> cookies;

// The table keeps the class objects until the process ends.
void RevokeAtExit()
{
    // This local list hides the flag of the same name. Swapping the cookies out lets the COM calls
    // below run without the lock.
    std::vector<DWORD> registered;
    {
        std::lock_guard<std::mutex> lock(classesMutex);
        registered.swap(cookies);
    }
    // The exiting thread may not have COM initialised. Only a successful call, S_FALSE included,
    // is balanced by CoUninitialize.
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    for (DWORD cookie : registered)
        CoRevokeClassObject(cookie);
    if (SUCCEEDED(started))
        CoUninitialize();
}

bool Fails(REFCLSID clsid)
{
    std::lock_guard<std::mutex> lock(classesMutex);
    for (const GUID& entry : failing) {
        if (IsEqualGUID(entry, clsid))
            return true;
    }
    return false;
}

class CFactory : public com::Object<IClassFactory> {
public:
    CFactory(CLSID clsid, std::function<CComPtr<IUnknown>()> make) : clsid_(clsid), make_(std::move(make)) {}

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        // Asked on every creation, so a test can switch the failure on or off after registration.
        if (Fails(clsid_))
            return E_FAIL;
        CComPtr<IUnknown> made = make_();
        // The caller gets its own reference. If the interface is not supported, `made` drops the
        // last one and the new object goes away.
        return made->QueryInterface(iid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    CLSID clsid_;
    std::function<CComPtr<IUnknown>()> make_;
};

// Asks the object itself for IUnknown, since COM compares identity by the pointer that this query
// returns.
CComPtr<IUnknown> AsUnknown(CComPtr<IBaseFilter> filter)
{
    CComPtr<IUnknown> unknown;
    filter->QueryInterface(&unknown);
    return unknown;
}

} // namespace

HRESULT RegisterClasses()
{
    {
        std::lock_guard<std::mutex> lock(classesMutex);
        if (registered)
            return S_FALSE;
        // Set before the work starts, so a second call returns S_FALSE instead of registering the
        // classes again.
        registered = true;
    }
    const std::pair<CLSID, std::function<CComPtr<IUnknown>()>> classes[] = {
        {CLSID_FilterGraph, MakeFilterGraph},
        {CLSID_CaptureGraphBuilder2, MakeCaptureGraphBuilder},
        {CLSID_SystemDeviceEnum, MakeDeviceEnumerator},
        {CLSID_VideoMixingRenderer9, [] { return AsUnknown(MakeVideoRenderer(CLSID_VideoMixingRenderer9)); }},
        {CLSID_VideoMixingRenderer, [] { return AsUnknown(MakeVideoRenderer(CLSID_VideoMixingRenderer)); }},
        {CLSID_VideoRenderer, [] { return AsUnknown(MakeVideoRenderer(CLSID_VideoRenderer)); }},
        {CLSID_DSoundRender, [] { return AsUnknown(MakeAudioRenderer()); }},
    };
    for (const auto& entry : classes) {
        // The cast through IClassFactory gives a single path to IUnknown. COM holds its own
        // reference after registration, so this one may end with the loop pass.
        CComPtr<IUnknown> factory(static_cast<IClassFactory*>(new CFactory(entry.first, entry.second)));
        DWORD cookie = 0;
        const HRESULT hr =
            CoRegisterClassObject(entry.first, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
        if (FAILED(hr)) {
            std::lock_guard<std::mutex> lock(classesMutex);
            // Clearing the flag lets a later call try again.
            registered = false;
            return hr;
        }
        std::lock_guard<std::mutex> lock(classesMutex);
        cookies.push_back(cookie);
    }
    // After the class table exists, so that the revocation runs before it goes.
    std::atexit(RevokeAtExit);
    return S_OK;
}

namespace testing {

void SetCreationFails(REFCLSID clsid, bool fails)
{
    std::lock_guard<std::mutex> lock(classesMutex);
    // Removing an existing entry first keeps a class from being listed twice, so one call with
    // false always lifts the failure. The loop must stop after erase, which invalidates the
    // iterator.
    for (auto entry = failing.begin(); entry != failing.end(); ++entry) {
        if (IsEqualGUID(*entry, clsid)) {
            failing.erase(entry);
            break;
        }
    }
    if (fails)
        failing.push_back(clsid);
}

} // namespace testing

} // namespace dshow

/*
 * Keeps a process-wide table of class objects and ProgIDs, counts COM initialisation for each
 * thread, and converts GUIDs to and from text. CoCreateInstance goes through CoGetClassObject to
 * the table, asks the class object for its factory and lets that build the instance. Registering,
 * revoking and fetching class objects need a prior CoInitializeEx on the calling thread; the
 * ProgID and GUID functions do not. ProgID lookup tries the table first and then the registry. One
 * mutex guards the whole table.
 */
#include <com/combase.h>

#include "registry_string.h"

#include <win32/error.h>
#include <win32/registry.h>
#include <win32/text.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <sys/random.h>

namespace {

struct ThreadCom {
    int initialised = 0;
    DWORD model = 0;
};
// Each thread starts at a count of 0, so initialising one thread does not start COM on another.
thread_local ThreadCom threadCom;

bool ComStarted()
{
    return threadCom.initialised > 0;
}

struct Registration {
    CLSID clsid;
    IUnknown* classObject;
};

// The class table: the registered class objects by cookie, and the ProgIDs.
class ClassTable {
public:
    // The table holds a reference of its own from here until Remove, so the caller may release its
    // pointer after registering. Cookies count up from 1.
    DWORD Add(REFCLSID clsid, IUnknown* classObject)
    {
        classObject->AddRef();
        std::lock_guard<std::mutex> lock(mutex_);
        const DWORD cookie = nextCookie_++;
        registrations_[cookie] = Registration{clsid, classObject};
        return cookie;
    }

    bool Remove(DWORD cookie)
    {
        IUnknown* classObject = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto found = registrations_.find(cookie);
            if (found == registrations_.end())
                return false;
            classObject = found->second.classObject;
            registrations_.erase(found);
        }
        // Released outside the lock: the object's destructor may call back into COM.
        classObject->Release();
        return true;
    }

    /// The newest class object of the class, with a reference for the caller.
    IUnknown* Find(REFCLSID clsid)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Cookies rise, so walking backwards meets the newest registration first: with cookies 1
        // and 3 for one class, 3 wins. The reference is added under the lock, before a concurrent
        // Remove can drop the table's.
        for (auto entry = registrations_.rbegin(); entry != registrations_.rend(); ++entry) {
            if (IsEqualGUID(entry->second.clsid, clsid)) {
                entry->second.classObject->AddRef();
                return entry->second.classObject;
            }
        }
        return nullptr;
    }

    void SetProgId(const std::wstring& progId, REFCLSID clsid)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Folding the case here, in the lookup and in the removal makes ProgIDs match without
        // regard to case; a second registration replaces the first.
        progIds_[win32::FoldCase(progId)] = clsid;
    }

    void RemoveProgId(const std::wstring& progId)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        progIds_.erase(win32::FoldCase(progId));
    }

    bool FindProgId(const std::wstring& progId, CLSID& clsid)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = progIds_.find(win32::FoldCase(progId));
        if (found == progIds_.end())
            return false;
        clsid = found->second;
        return true;
    }

private:
    std::mutex mutex_;
    DWORD nextCookie_ = 1;
    std::map<DWORD, Registration> registrations_;
    std::map<std::wstring, CLSID> progIds_;
};

ClassTable& Table()
{
    static ClassTable table;
    return table;
}

} // namespace

HRESULT CoInitializeEx(LPVOID, DWORD model)
{
    // Only the apartment bit is kept, so calls that differ in other flags count as the same model.
    const DWORD apartment = model & COINIT_APARTMENTTHREADED;
    if (threadCom.initialised > 0) {
        // A refused change of model leaves the count as it was, so it must not be matched by a
        // CoUninitialize.
        if (threadCom.model != apartment)
            return RPC_E_CHANGED_MODE;
        ++threadCom.initialised;
        return S_FALSE;
    }
    threadCom.model = apartment;
    threadCom.initialised = 1;
    return S_OK;
}

HRESULT CoInitialize(LPVOID reserved)
{
    return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED);
}

void CoUninitialize()
{
    if (threadCom.initialised > 0)
        --threadCom.initialised;
}

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD, DWORD, LPDWORD cookie)
{
    if (!classObject || !cookie)
        return E_INVALIDARG;
    if (!ComStarted())
        return CO_E_NOTINITIALIZED;
    *cookie = Table().Add(clsid, classObject);
    return S_OK;
}

HRESULT CoRevokeClassObject(DWORD cookie)
{
    if (!ComStarted())
        return CO_E_NOTINITIALIZED;
    return Table().Remove(cookie) ? S_OK : E_INVALIDARG;
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD, LPVOID, REFIID iid, LPVOID* object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!ComStarted())
        return CO_E_NOTINITIALIZED;
    IUnknown* classObject = Table().Find(clsid);
    if (!classObject)
        return REGDB_E_CLASSNOTREG;
    const HRESULT hr = classObject->QueryInterface(iid, object);
    classObject->Release();
    return hr;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    IClassFactory* factory = nullptr;
    HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, reinterpret_cast<LPVOID*>(&factory));
    // A class object without IClassFactory cannot create instances, so it is reported as not
    // registered.
    if (FAILED(hr))
        return hr == E_NOINTERFACE ? REGDB_E_CLASSNOTREG : hr;
    hr = factory->CreateInstance(nullptr, iid, object);
    factory->Release();
    return hr;
}

namespace {

/// The class the registry gives the ProgID under `root`\`prefix`.
bool FindRegisteredProgId(HKEY root, const std::wstring& prefix, const std::wstring& progId, CLSID& clsid)
{
    // For `A.B` under the current user this reads the default value of Software\Classes\A.B\CLSID;
    // a missing or malformed value counts as not found.
    const std::wstring text = com::detail::ReadRegistryString(root, prefix + progId + L"\\CLSID", nullptr);
    return !text.empty() && SUCCEEDED(CLSIDFromString(text.c_str(), &clsid));
}

bool IsHexDigit(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

// Shared by all threads: S_OK lets OleInitialize work normally, a failure code makes it fail until
// S_OK is stored again.
std::atomic<HRESULT> oleFailure{S_OK};

} // namespace

HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid)
{
    if (!progId || !clsid)
        return E_INVALIDARG;
    if (Table().FindProgId(progId, *clsid))
        return S_OK;
    // A ProgID is a key name: a path separator in it names another key.
    const std::wstring name(progId);
    if (!name.empty() && name.find(L'\\') == std::wstring::npos &&
        (FindRegisteredProgId(HKEY_CURRENT_USER, L"Software\\Classes\\", name, *clsid) ||
         FindRegisteredProgId(HKEY_CLASSES_ROOT, L"", name, *clsid)))
        return S_OK;
    *clsid = GUID_NULL;
    return CO_E_CLASSSTRING;
}

HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid)
{
    if (!text || !clsid)
        return E_INVALIDARG;
    *clsid = GUID_NULL;
    const std::wstring guid(text);
    // 32 digits, 4 dashes and 2 braces make 38 characters.
    if (guid.size() != 38 || guid.front() != L'{' || guid.back() != L'}')
        return CO_E_CLASSSTRING;
    // The text between the braces, checked, in the form MakeGuid reads.
    std::string digits;
    for (std::size_t at = 1; at < 37; ++at) {
        // Dashes follow groups of 8, 4, 4 and 4 digits, counted with the opening brace at index 0:
        // 1 + 8 = 9, then 14, 19 and 24.
        const bool dash = at == 9 || at == 14 || at == 19 || at == 24;
        if (dash ? guid[at] != L'-' : !IsHexDigit(guid[at]))
            return CO_E_CLASSSTRING;
        digits += static_cast<char>(guid[at]);
    }
    *clsid = com::MakeGuid(digits.c_str());
    return S_OK;
}

HRESULT OleInitialize(LPVOID reserved)
{
    const HRESULT failure = oleFailure.load();
    // Returns before the thread's count is touched, so a failed call needs no OleUninitialize.
    if (FAILED(failure))
        return failure;
    return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED);
}

void OleUninitialize()
{
    CoUninitialize();
}

void com::testing::SetOleInitializeFailure(HRESULT failure)
{
    oleFailure.store(failure);
}

HRESULT CoCreateGuid(GUID* guid)
{
    if (!guid)
        return E_INVALIDARG;
    // All sixteen bytes from one call: a presentation's save makes a GUID per
    // slide, and a call of the kernel per byte made that a cost per slide.
    BYTE bytes[16];
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal; the loop then
    // carries on from `filled`. Other errors end it with `guid` untouched.
    while (filled < sizeof bytes) {
        const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (got < 0 && errno != EINTR)
            return E_FAIL;
        if (got > 0)
            filled += static_cast<std::size_t>(got);
    }
    // The masks keep the random low bits: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in the
    // next step.
    bytes[6] = static_cast<BYTE>((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = static_cast<BYTE>((bytes[8] & 0x3F) | 0x80); // the RFC 4122 variant
    // Assembled high byte first, so that StringFromGUID2 prints the bytes in their array order.
    guid->Data1 = DWORD(bytes[0]) << 24 | DWORD(bytes[1]) << 16 | DWORD(bytes[2]) << 8 | bytes[3];
    guid->Data2 = static_cast<WORD>(bytes[4] << 8 | bytes[5]);
    guid->Data3 = static_cast<WORD>(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i)
        guid->Data4[i] = bytes[8 + i];
    return S_OK;
}

int StringFromGUID2(REFGUID guid, LPOLESTR text, int size)
{
    // 38 characters and the terminator; a smaller buffer is left untouched and gives 0.
    constexpr int kLength = 39;
    if (!text || size < kLength)
        return 0;
    static const wchar_t digits[] = L"0123456789ABCDEF";
    int at = 0;
    // Writes `count` hex digits, highest first and with leading zeros: 0x1A with a count of 4
    // gives 001A.
    auto put = [&](unsigned long long value, int count) {
        for (int i = count - 1; i >= 0; --i)
            text[at++] = digits[(value >> (4 * i)) & 0xF];
    };
    text[at++] = L'{';
    put(guid.Data1, 8);
    text[at++] = L'-';
    put(guid.Data2, 4);
    text[at++] = L'-';
    put(guid.Data3, 4);
    text[at++] = L'-';
    put(guid.Data4[0], 2);
    put(guid.Data4[1], 2);
    text[at++] = L'-';
    for (int i = 2; i < 8; ++i)
        put(guid.Data4[i], 2);
    text[at++] = L'}';
    text[at++] = L'\0';
    return kLength;
}

namespace com {

void RegisterProgID(const std::wstring& progId, REFCLSID clsid)
{
    Table().SetProgId(progId, clsid);
}

void UnregisterProgID(const std::wstring& progId)
{
    Table().RemoveProgId(progId);
}

} // namespace com

/*
 * Tests starting and ending COM per thread, finding classes by ProgID, and creating objects
 * through registered class factories. A small factory makes counters that report to a live count
 * owned by the test. The first tests use the in-process tables; the later ones write ProgIDs to a
 * registry kept in a scratch folder. Tests that start COM also end it on the same thread, because
 * the start count would otherwise carry over into the next test.
 */
#include "TestInterfaces.h"

#include <com/combase.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

// The registry test below writes this same GUID as text, so the two must be changed together.
constexpr CLSID kCounterClass = com::MakeGuid("6B2F6E10-3C55-4C0E-9A57-0D7F6A0C2001");

// Passes the test's count on to each counter it makes. The count is not owned and has to outlive
// the factory and its counters.
class CCounterFactory : public com::Object<IClassFactory> {
public:
    explicit CCounterFactory(int* live) : live_(live) {}
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (outer)
            return CLASS_E_NOAGGREGATION;
        // The local pointer holds the counter during the query. If the interface is refused, that
        // reference is dropped on return and the caller gets none.
        CComPtr<CCounter> counter = com::Make<CCounter>(live_);
        return counter->QueryInterface(iid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    int* live_;
};

// COM started on the test's thread for its duration.
class ClassTableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { CoUninitialize(); }
};

TEST(CoInitializeTest, CountsPerThreadAndRefusesAChangedModel)
{
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    // A repeated start in the same model returns S_FALSE but still counts, so it needs its own
    // CoUninitialize.
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    // The model belongs to a thread, so another thread may choose a different one while this
    // thread's is still active.
    std::thread other([] {
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        CoUninitialize();
    });
    other.join();
    // Two calls for the two starts that succeeded; the one refused with RPC_E_CHANGED_MODE did not
    // count.
    CoUninitialize();
    CoUninitialize();
    // Fully ended: the next start is a first one again, in any model.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    CoUninitialize();
}

TEST(CoInitializeTest, ClassTableNeedsComOnTheCallingThread)
{
    // Starts as a non-null value so that the check below can show that a failed creation clears
    // it.
    void* object = &object;
    EXPECT_EQ(CoCreateInstance(kCounterClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object), CO_E_NOTINITIALIZED);
    EXPECT_EQ(object, nullptr);
}

TEST_F(ClassTableTest, ProgIdLookupAndCreationGiveTheWindowsErrors)
{
    // Before the pointers: the last counter's destructor counts it down.
    int live = 0;
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromProgID(L"Tests.Counter", &clsid), CO_E_CLASSSTRING);

    com::RegisterProgID(L"Tests.Counter", kCounterClass);
    // The lookup ignores case: the name was registered as Tests.Counter.
    ASSERT_EQ(CLSIDFromProgID(L"tests.COUNTER", &clsid), S_OK);
    EXPECT_EQ(clsid, kCounterClass);
    CComPtr<ICounter> counter;
    // The ProgID is known by now, but no factory is registered for the class, which gives a
    // different error from an unknown ProgID.
    EXPECT_EQ(
        CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, __uuidof(ICounter), reinterpret_cast<void**>(&counter)),
        REGDB_E_CLASSNOTREG);

    DWORD cookie = 0;
    {
        // The test's own pointer ends with this block, so the creation below works only if the
        // table keeps a reference to the factory.
        CComPtr<CCounterFactory> factory = com::Make<CCounterFactory>(&live);
        ASSERT_EQ(CoRegisterClassObject(kCounterClass, static_cast<IClassFactory*>(factory), CLSCTX_LOCAL_SERVER,
                                        REGCLS_MULTIPLEUSE, &cookie),
                  S_OK);
    }
    // A local-server request is served in-process, from the table.
    ASSERT_EQ(
        CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, __uuidof(ICounter), reinterpret_cast<void**>(&counter)),
        S_OK);
    EXPECT_EQ(live, 1);
    CComPtr<IUnknown> outer;
    ASSERT_EQ(counter->QueryInterface(&outer), S_OK);
    CComPtr<IUnknown> aggregated;
    // The factory refuses any outer object, and its error must reach the caller unchanged.
    EXPECT_EQ(CoCreateInstance(clsid, outer, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&aggregated)),
              CLASS_E_NOAGGREGATION);

    EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
    // The cookie is spent after the first revocation, so a second one is an invalid argument.
    EXPECT_EQ(CoRevokeClassObject(cookie), E_INVALIDARG);
    CComPtr<ICounter> afterRevoke;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, __uuidof(ICounter), reinterpret_cast<void**>(&afterRevoke)),
              REGDB_E_CLASSNOTREG);
    com::UnregisterProgID(L"Tests.Counter");
    EXPECT_EQ(CLSIDFromProgID(L"Tests.Counter", &clsid), CO_E_CLASSSTRING);
    // Letters beyond ASCII fold too.
    com::RegisterProgID(L"Tests.Z\u00C4HLER", kCounterClass);
    EXPECT_EQ(CLSIDFromProgID(L"tests.z\u00E4hler", &clsid), S_OK);
    // Removal ignores case as well: the name is spelled differently here from when it was
    // registered.
    com::UnregisterProgID(L"TESTS.Z\u00C4HLER");
    EXPECT_EQ(CLSIDFromProgID(L"Tests.Z\u00C4HLER", &clsid), CO_E_CLASSSTRING);
}

} // namespace

#include <win32/error.h>
#include <win32/registry.h>
#include <win32_testing/scoped_environment.h>
#include <win32_testing/scratch_folder.h>

namespace {

// Sets the key's default value, creating the key first. A failed ASSERT_EQ leaves only this
// helper, not the test that called it.
void WriteProgId(HKEY root, const std::wstring& path, const wchar_t* clsid)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(clsid),
                   static_cast<DWORD>((std::wcslen(clsid) + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

TEST(ProgIdRegistryTest, AProgIdTheRegistryNamesFindsItsClass)
{
    win32_testing::ScratchFolder folder;
    // Set before the store is reset and anything is written. Locals are destroyed in reverse
    // order, so this object goes before the folder it points at.
    win32_testing::ScopedEnvironment registry("WIN32_REGISTRY_DIR", folder.LinuxPath().c_str());
    win32::ResetRegistryStore();
    // Lower-case hexadecimal digits must be read as the same GUID.
    WriteProgId(HKEY_CLASSES_ROOT, L"Tests.Machine\\CLSID", L"{6b2f6e10-3c55-4c0e-9a57-0d7f6a0c2001}");
    WriteProgId(HKEY_CURRENT_USER, L"Software\\Classes\\Tests.User\\CLSID", L"{6B2F6E10-3C55-4C0E-9A57-0D7F6A0C2001}");
    // The last group has ten digits instead of twelve, so the text is not a GUID and the lookup
    // must fail although the key exists.
    WriteProgId(HKEY_CLASSES_ROOT, L"Tests.Broken\\CLSID", L"{6B2F6E10-3C55-4C0E-9A57-0D7F6A0C20}");
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(L"tests.machine", &clsid), S_OK);
    EXPECT_TRUE(IsEqualGUID(clsid, kCounterClass));
    ASSERT_EQ(CLSIDFromProgID(L"Tests.User", &clsid), S_OK) << "a per-user registration";
    EXPECT_TRUE(IsEqualGUID(clsid, kCounterClass));
    EXPECT_EQ(CLSIDFromProgID(L"Tests.Broken", &clsid), CO_E_CLASSSTRING);
    // A name containing backslashes is refused, even if following it as a path would end at a
    // registered key.
    EXPECT_EQ(CLSIDFromProgID(L"Tests.Machine\\..\\Tests.Machine", &clsid), CO_E_CLASSSTRING);
    // The earlier lookups left a real class here, so this shows that a failed one resets the
    // output.
    EXPECT_TRUE(IsEqualGUID(clsid, GUID_NULL));
    win32::ResetRegistryStore();
}

TEST(OleInitializeTest, StartsComAndFailsWhenTold)
{
    ASSERT_EQ(OleInitialize(nullptr), S_OK);
    OleUninitialize();
    // The failure stays set until it is replaced by S_OK, so it has to be put back before the next
    // start. The failed start gets no OleUninitialize.
    com::testing::SetOleInitializeFailure(E_OUTOFMEMORY);
    EXPECT_EQ(OleInitialize(nullptr), E_OUTOFMEMORY);
    com::testing::SetOleInitializeFailure(S_OK);
    ASSERT_EQ(OleInitialize(nullptr), S_OK);
    OleUninitialize();
}

} // namespace

/*
 * Serves resources from tables that RegisterResources indexes by module, type and name. A lookup
 * runs from FindResourceW to LoadResource and LockResource, with SizeofResource for the length.
 * Module and resource handles are positions, counted from 1, in two lists under one mutex, which
 * leaves zero free for null. They stay valid because neither list shrinks. Entries are pointed to
 * and not copied, so a registered array must live as long as lookups go on.
 */
#include <win32/resource.h>

#include <win32/error.h>
#include <win32/path.h>
#include <win32/text.h>

#include <climits>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

/// The program is module 1; named modules follow in the order they register.
/// Handles stay small numbers, as the platform's handles are.
struct Module {
    std::wstring name;
    // By type and then by name, both in the form KeyOf gives them.
    std::map<std::wstring, std::map<std::wstring, const win32::ResourceEntry*>> byType;
};

struct Modules {
    std::mutex mutex;
    // Starts with one nameless module, the program, so handle 1 exists before anything registers.
    std::vector<Module> modules{Module{}};
    std::vector<const win32::ResourceEntry*> found; // HRSRC n is found[n - 1]
};

Modules& TheModules()
{
    static Modules* modules = new Modules;
    return *modules;
}

/// "#" and the digits for a number, the case-folded text otherwise.
std::wstring KeyOf(LPCWSTR name)
{
    // The number 10 and the texts #10 and #010 all give #10, so a resource registered under one is
    // found by the others.
    if (IS_INTRESOURCE(name))
        return L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
    if (name[0] == L'#')
        return L"#" + std::to_wstring(std::wcstoul(name + 1, nullptr, 10));
    return win32::FoldCase(name);
}

Module* ModuleOf(Modules& modules, HMODULE handle)
{
    // A null handle means the program. The pointer is good only while the mutex is held, since a
    // registration may move the vector's elements.
    const auto index = handle ? reinterpret_cast<ULONG_PTR>(handle) - 1 : 0;
    return index < modules.modules.size() ? &modules.modules[index] : nullptr;
}

const win32::ResourceEntry* EntryOf(Modules& modules, HRSRC resource)
{
    const auto index = reinterpret_cast<ULONG_PTR>(resource);
    // Zero and numbers past the end give null, which callers report as an invalid handle.
    return index >= 1 && index <= modules.found.size() ? modules.found[index - 1] : nullptr;
}

} // namespace

bool win32::RegisterResources(const wchar_t* moduleName, const ResourceEntry* entries, unsigned long count)
{
    Modules& modules = TheModules();
    std::lock_guard<std::mutex> lock(modules.mutex);
    const std::wstring name = win32::FoldCase(moduleName ? moduleName : L"");
    Module* module = nullptr;
    for (Module& m : modules.modules)
        if (m.name == name)
            module = &m;
    if (!module) {
        modules.modules.push_back(Module{name, {}});
        // Taken after push_back, which may have moved the modules.
        module = &modules.modules.back();
    }
    // A later entry with the same type and name replaces the earlier one. An HRSRC already handed
    // out goes on naming the old entry, whose pointer stays in `found`.
    for (unsigned long i = 0; i < count; ++i)
        module->byType[KeyOf(entries[i].type)][KeyOf(entries[i].name)] = &entries[i];
    return true;
}

HMODULE GetModuleHandleW(LPCWSTR moduleName)
{
    Modules& modules = TheModules();
    std::lock_guard<std::mutex> lock(modules.mutex);
    const std::wstring name = win32::FoldCase(moduleName ? moduleName : L"");
    for (std::size_t i = 0; i < modules.modules.size(); ++i)
        if (modules.modules[i].name == name)
            return reinterpret_cast<HMODULE>(i + 1);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR name, DWORD size)
{
    std::wstring path;
    // The first module is the program itself.
    if (!module || module == reinterpret_cast<HMODULE>(1)) {
        char linuxPath[PATH_MAX] = {};
        // readlink adds no NUL, so the returned length marks the end of the path.
        const ssize_t length = ::readlink("/proc/self/exe", linuxPath, sizeof(linuxPath) - 1);
        if (length <= 0) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        path = win32::FromLinuxPath(std::string(linuxPath, static_cast<std::size_t>(length)));
    } else {
        Modules& modules = TheModules();
        std::lock_guard<std::mutex> lock(modules.mutex);
        const auto index = reinterpret_cast<std::size_t>(module) - 1;
        if (index >= modules.modules.size()) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        // For a module other than the program this is its registered name, case-folded, and not a
        // file path.
        path = modules.modules[index].name;
    }
    if (!name || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // The NUL needs room too: a path of 5 units with size 5 is cut to 4 and a NUL, and 5 is
    // returned.
    if (path.size() >= size) {
        path.copy(name, size - 1);
        name[size - 1] = L'\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    path.copy(name, path.size());
    name[path.size()] = L'\0';
    return static_cast<DWORD>(path.size());
}

HRSRC FindResourceW(HMODULE handle, LPCWSTR name, LPCWSTR type)
{
    Modules& modules = TheModules();
    std::lock_guard<std::mutex> lock(modules.mutex);
    Module* module = ModuleOf(modules, handle);
    if (!module || !name || !type) {
        SetLastError(module ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto ofType = module->byType.find(KeyOf(type));
    if (ofType == module->byType.end()) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    auto entry = ofType->second.find(KeyOf(name));
    if (entry == ofType->second.end()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // An entry found before gets its old handle back, which also keeps the list from growing with
    // repeated lookups.
    for (std::size_t i = 0; i < modules.found.size(); ++i)
        if (modules.found[i] == entry->second)
            return reinterpret_cast<HRSRC>(i + 1);
    modules.found.push_back(entry->second);
    return reinterpret_cast<HRSRC>(modules.found.size());
}

HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    Modules& modules = TheModules();
    std::lock_guard<std::mutex> lock(modules.mutex);
    const win32::ResourceEntry* entry = EntryOf(modules, resource);
    if (!entry) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // An empty resource still gets a handle of its own.
    return const_cast<unsigned char*>(entry->size ? entry->data : reinterpret_cast<const unsigned char*>(entry));
}

LPVOID LockResource(HGLOBAL resource)
{
    // LoadResource already gave the address of the data, or of the entry itself when the resource
    // is empty, so there is nothing to convert or count.
    return resource;
}

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    Modules& modules = TheModules();
    std::lock_guard<std::mutex> lock(modules.mutex);
    const win32::ResourceEntry* entry = EntryOf(modules, resource);
    if (!entry) {
        // An empty resource gives 0 as well, but only this case sets the last error.
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return static_cast<DWORD>(entry->size);
}

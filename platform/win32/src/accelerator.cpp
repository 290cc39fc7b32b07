#include <win32/accelerator.h>

#include <win32/error.h>
#include <win32/input.h>
#include <win32/resource.h>
#include <win32/text.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Tables {
    std::mutex lock;
    std::map<ULONG_PTR, std::vector<ACCEL>> tables;
    std::map<std::pair<HMODULE, std::wstring>, HACCEL> loaded; // by module and resource name
    ULONG_PTR next = 1;
};

Tables& T()
{
    static auto* tables = new Tables;
    return *tables;
}

HACCEL Insert(std::vector<ACCEL> entries)
{
    Tables& t = T();
    std::lock_guard<std::mutex> guard(t.lock);
    const ULONG_PTR value = t.next++;
    t.tables[value] = std::move(entries);
    return reinterpret_cast<HACCEL>(value);
}

int KeyCode(const std::string& name)
{
    static const std::map<std::string, int> named = {
        {"Backspace", 0x08}, {"Tab", 0x09},           {"Enter", 0x0D}, {"Esc", 0x1B},    {"Space", 0x20},
        {"PgUp", 0x21},      {"PgDn", 0x22},          {"End", 0x23},   {"Home", 0x24},   {"Left", 0x25},
        {"Up", 0x26},        {"Right", 0x27},         {"Down", 0x28},  {"Insert", 0x2D}, {"Delete", 0x2E},
        {"MediaStop", 0xB2}, {"MediaPlayPause", 0xB3}};
    if (auto found = named.find(name); found != named.end())
        return found->second;
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return name[0];
    if (name.size() >= 2 && name[0] == 'F' && name.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int number = std::atoi(name.c_str() + 1);
        if (number >= 1 && number <= 24)
            return 0x70 + number - 1;
    }
    if (name.rfind("0x", 0) == 0 && name.size() > 2) {
        char* end = nullptr;
        const long code = std::strtol(name.c_str() + 2, &end, 16);
        if (*end == '\0' && code > 0 && code < 256)
            return static_cast<int>(code);
    }
    return -1;
}

bool ParseLine(const std::string& line, ACCEL& entry)
{
    std::istringstream in(line);
    std::string key, command, rest;
    if (!(in >> key >> command) || (in >> rest))
        return false;
    entry.fVirt = FVIRTKEY;
    for (;;) {
        const size_t plus = key.find('+');
        if (plus == std::string::npos || plus == key.size() - 1)
            break;
        const std::string modifier = key.substr(0, plus);
        if (modifier == "Ctrl")
            entry.fVirt |= FCONTROL;
        else if (modifier == "Shift")
            entry.fVirt |= FSHIFT;
        else if (modifier == "Alt")
            entry.fVirt |= FALT;
        else
            return false;
        key = key.substr(plus + 1);
    }
    const int code = KeyCode(key);
    if (code < 0 || command.find_first_not_of("0123456789") != std::string::npos || command.size() > 5)
        return false;
    const long id = std::atol(command.c_str());
    if (id > 0xFFFF)
        return false;
    entry.key = static_cast<WORD>(code);
    entry.cmd = static_cast<WORD>(id);
    return true;
}

std::wstring NameKey(LPCWSTR name)
{
    if (IS_INTRESOURCE(name))
        return L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
    return name;
}

} // namespace

HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name)
{
    HRSRC resource = FindResourceW(instance, name, RT_ACCELERATOR);
    if (!resource)
        return nullptr;
    const auto key = std::make_pair(static_cast<HMODULE>(instance), NameKey(name));
    {
        Tables& t = T();
        std::lock_guard<std::mutex> guard(t.lock);
        if (auto found = t.loaded.find(key); found != t.loaded.end())
            return found->second;
    }
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(instance, resource)));
    std::istringstream text(std::string(bytes, SizeofResource(instance, resource)));
    std::vector<ACCEL> entries;
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#')
            continue;
        ACCEL entry{};
        if (!ParseLine(line, entry)) {
            SetLastError(ERROR_INVALID_DATA);
            return nullptr;
        }
        entries.push_back(entry);
    }
    HACCEL table = Insert(std::move(entries));
    Tables& t = T();
    std::lock_guard<std::mutex> guard(t.lock);
    return t.loaded.emplace(key, table).first->second;
}

HACCEL CreateAcceleratorTableW(LPACCEL entries, int count)
{
    if (!entries || count <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Insert(std::vector<ACCEL>(entries, entries + count));
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    Tables& t = T();
    std::lock_guard<std::mutex> guard(t.lock);
    for (const auto& entry : t.loaded)
        if (entry.second == table)
            return FALSE; // loaded tables live as long as the process, as resources do
    return t.tables.erase(reinterpret_cast<ULONG_PTR>(table)) ? TRUE : FALSE;
}

int CopyAcceleratorTableW(HACCEL table, LPACCEL entries, int count)
{
    Tables& t = T();
    std::lock_guard<std::mutex> guard(t.lock);
    auto found = t.tables.find(reinterpret_cast<ULONG_PTR>(table));
    if (found == t.tables.end())
        return 0;
    if (!entries)
        return static_cast<int>(found->second.size());
    const int copied = std::min<int>(count, static_cast<int>(found->second.size()));
    for (int i = 0; i < copied; ++i)
        entries[i] = found->second[static_cast<size_t>(i)];
    return copied;
}

int TranslateAcceleratorW(HWND window, HACCEL table, LPMSG message)
{
    if (!window || !message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
        return 0;
    BYTE held = 0;
    if (GetKeyState(VK_SHIFT) & 0x8000)
        held |= FSHIFT;
    if (GetKeyState(VK_CONTROL) & 0x8000)
        held |= FCONTROL;
    if (GetKeyState(VK_MENU) & 0x8000)
        held |= FALT;
    WORD command = 0;
    bool found = false;
    {
        Tables& t = T();
        std::lock_guard<std::mutex> guard(t.lock);
        auto entries = t.tables.find(reinterpret_cast<ULONG_PTR>(table));
        if (entries == t.tables.end())
            return 0;
        for (const ACCEL& entry : entries->second) {
            if (entry.key == (message->wParam & 0xFF) && (entry.fVirt & (FSHIFT | FCONTROL | FALT)) == held) {
                command = entry.cmd;
                found = true;
                break;
            }
        }
    }
    if (!found)
        return 0;
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return 1;
}

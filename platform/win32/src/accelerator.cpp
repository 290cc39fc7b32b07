/*
 * Turns accelerator tables, read from text resources or passed in as arrays, into handles, and
 * matches keyboard messages against them. The loader splits a resource into lines, ParseEntry
 * makes an ACCEL from each, and Insert stores the finished vector in a process-wide handle table
 * that the copy, translate and destroy calls look up. A match is sent to the window as WM_COMMAND
 * before TranslateAcceleratorW returns.
 */
#include <win32/accelerator.h>

#include "handle_table.h"

#include <win32/error.h>
#include <win32/input.h>
#include <win32/resource.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Table : public win32::HandleObject {
public:
    std::vector<ACCEL> entries;
};

win32::HandleTable& Tables()
{
    static win32::HandleTable* tables = new win32::HandleTable; // never destroyed, like the other tables
    return *tables;
}

// Maps the spelling used in resource text to the key code; the macro takes both from the same
// token, so name and value cannot drift apart. A key missing here can still be given as a number.
const std::map<std::string, int>& KeyNames()
{
    static const std::map<std::string, int>* names = new std::map<std::string, int>{
#define KEY(name) {#name, name}
        KEY(VK_BACK),
        KEY(VK_TAB),
        KEY(VK_RETURN),
        KEY(VK_ESCAPE),
        KEY(VK_SPACE),
        KEY(VK_PRIOR),
        KEY(VK_NEXT),
        KEY(VK_END),
        KEY(VK_HOME),
        KEY(VK_LEFT),
        KEY(VK_UP),
        KEY(VK_RIGHT),
        KEY(VK_DOWN),
        KEY(VK_INSERT),
        KEY(VK_DELETE),
        KEY(VK_PAUSE),
        KEY(VK_F1),
        KEY(VK_F2),
        KEY(VK_F3),
        KEY(VK_F4),
        KEY(VK_F5),
        KEY(VK_F6),
        KEY(VK_F7),
        KEY(VK_F8),
        KEY(VK_F9),
        KEY(VK_F10),
        KEY(VK_F11),
        KEY(VK_F12),
        KEY(VK_VOLUME_MUTE),
        KEY(VK_VOLUME_DOWN),
        KEY(VK_VOLUME_UP),
        KEY(VK_MEDIA_NEXT_TRACK),
        KEY(VK_MEDIA_PREV_TRACK),
        KEY(VK_MEDIA_STOP),
        KEY(VK_MEDIA_PLAY_PAUSE),
        KEY(VK_OEM_PLUS),
        KEY(VK_OEM_MINUS),
        KEY(VK_OEM_COMMA),
        KEY(VK_OEM_PERIOD),
#undef KEY
    };
    return *names;
}

// Reads one line as a key, then any modifiers, then the command as the last word. "S CONTROL 0x21"
// gives key 0x53, FVIRTKEY with FCONTROL, and command 33. False with an empty error means a blank
// line, which the loader skips; false with a message means a bad one.
bool ParseEntry(const std::string& line, ACCEL& entry, std::string& error)
{
    std::istringstream words(line);
    std::string key;
    if (!(words >> key))
        return false;
    // Keys are virtual keys unless the quoted form below clears the flag.
    entry = ACCEL{FVIRTKEY, 0, 0};
    if (key.size() == 3 && key.front() == '"' && key.back() == '"') {
        entry.fVirt = 0;
        entry.key = static_cast<unsigned char>(key[1]);
    } else if (key.size() == 1 &&
               (std::isupper(static_cast<unsigned char>(key[0])) || std::isdigit(static_cast<unsigned char>(key[0])))) {
        // Virtual-key codes of capital letters and digits equal their character codes, so "5" is
        // the key 5 (0x35) and not key code 5. This test must therefore come before the numeric
        // one.
        entry.key = static_cast<unsigned char>(key[0]);
    } else if (auto found = KeyNames().find(key); found != KeyNames().end()) {
        entry.key = static_cast<WORD>(found->second);
    } else {
        char* end = nullptr;
        // Base 0 accepts decimal, 0x hexadecimal and leading-zero octal; a leftover character or a
        // value too big for a WORD is refused.
        const unsigned long number = std::strtoul(key.c_str(), &end, 0);
        if (!end || *end || number > 0xFFFF) {
            error = "unknown key " + key;
            return false;
        }
        entry.key = static_cast<WORD>(number);
    }
    std::vector<std::string> rest;
    for (std::string word; words >> word;)
        rest.push_back(word);
    char* end = nullptr;
    const unsigned long command = rest.empty() ? 0 : std::strtoul(rest.back().c_str(), &end, 0);
    // With no words left, `end` is still null, so the empty case is tested first and nothing is
    // dereferenced.
    if (rest.empty() || !end || *end || command > 0xFFFF) {
        error = "no command for key " + key;
        return false;
    }
    entry.cmd = static_cast<WORD>(command);
    // With the command removed, what remains must be modifiers.
    rest.pop_back();
    for (const std::string& flag : rest) {
        if (flag == "CONTROL")
            entry.fVirt |= FCONTROL;
        else if (flag == "SHIFT")
            entry.fVirt |= FSHIFT;
        else if (flag == "ALT")
            entry.fVirt |= FALT;
        else if (flag == "NOINVERT")
            entry.fVirt |= FNOINVERT;
        else if (flag == "VIRTKEY")
            entry.fVirt |= FVIRTKEY;
        else {
            error = "unknown modifier " + flag;
            return false;
        }
    }
    return true;
}

HACCEL Insert(std::vector<ACCEL> entries)
{
    auto table = std::make_shared<Table>();
    table->entries = std::move(entries);
    return reinterpret_cast<HACCEL>(Tables().Insert(table));
}

// The high bit of the key state means the key is down; the low bit is the toggle state and is
// masked off.
bool Held(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

HACCEL LoadAcceleratorsW(HINSTANCE module, LPCWSTR name)
{
    HRSRC resource = FindResourceW(module, name, RT_ACCELERATOR);
    if (!resource)
        return nullptr;
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    // The size is passed explicitly because the resource bytes need not end in a null.
    std::istringstream text(std::string(bytes, SizeofResource(module, resource)));
    std::vector<ACCEL> entries;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        // A # ahead of the first quote, or on a line without quotes, starts a comment. In a line
        // beginning with "#" in quotes the quote comes first, so that key survives.
        if (const size_t comment = line.find('#'); comment != std::string::npos && line.find('"') > comment)
            line.resize(comment);
        ACCEL entry{};
        std::string error;
        if (ParseEntry(line, entry, error)) {
            entries.push_back(entry);
        } else if (!error.empty()) {
            // One bad line rejects the whole table. The number counts blank and comment lines too,
            // so it matches the source text.
            std::fprintf(stderr, "accelerator table, line %d: %s\n", number, error.c_str());
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
    }
    return Insert(std::move(entries));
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
    return Tables().Remove(reinterpret_cast<HANDLE>(table)) ? TRUE : FALSE;
}

int CopyAcceleratorTableW(HACCEL handle, LPACCEL entries, int count)
{
    auto table = Tables().Find<Table>(reinterpret_cast<HANDLE>(handle));
    if (!table)
        return 0;
    // Without a buffer the result is the number of entries, so a caller can size its array first.
    if (!entries)
        return static_cast<int>(table->entries.size());
    const int copied = std::min(count, static_cast<int>(table->entries.size()));
    std::copy(table->entries.begin(), table->entries.begin() + std::max(copied, 0), entries);
    return copied;
}

// Returns 1 when an entry matched and its command was sent, which tells the message loop not to
// translate or dispatch the message as well. The first match in table order wins.
int TranslateAcceleratorW(HWND window, HACCEL handle, LPMSG message)
{
    if (!window || !message)
        return 0;
    auto table = Tables().Find<Table>(reinterpret_cast<HANDLE>(handle));
    if (!table)
        return 0;
    const UINT kind = message->message;
    const bool keyDown = kind == WM_KEYDOWN || kind == WM_SYSKEYDOWN;
    const bool character = kind == WM_CHAR || kind == WM_SYSCHAR;
    if (!keyDown && !character)
        return 0;
    // Alt is down when the key state says so or the message carries its context bit (F10 comes as a
    // system key without it).
    const bool alt = Held(VK_MENU) || (message->lParam & (1 << 29)) != 0;
    for (const ACCEL& entry : table->entries) {
        if (entry.key != (message->wParam & 0xFFFF))
            continue;
        if (entry.fVirt & FVIRTKEY) {
            // Modifiers must match exactly, both ways: with Ctrl and Shift held, an entry for Ctrl
            // alone is passed over.
            if (!keyDown || Held(VK_SHIFT) != ((entry.fVirt & FSHIFT) != 0) ||
                Held(VK_CONTROL) != ((entry.fVirt & FCONTROL) != 0) || alt != ((entry.fVirt & FALT) != 0))
                continue;
        } else if (!character || alt != ((entry.fVirt & FALT) != 0)) {
            // Character entries compare just Alt, since Shift and Ctrl have already shaped the
            // character itself.
            continue;
        }
        // The 1 in the high word marks the command as coming from an accelerator rather than a
        // menu.
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
        return 1;
    }
    return 0;
}

/*
 * Implements the registry calls on three REGEDIT4-style text files, one for each root, in a folder
 * chosen by the environment. A call turns its handle into an OpenKey, takes the store's mutex and
 * looks the key up by case-folded path in a Hive, the parsed form of one file. Reads go through
 * Store::Current, which parses the file again when its signature has changed. Writes go through
 * Store::Modify, which adds a lock between processes, applies the change and replaces the whole
 * file. Handles hold a path and no pointer into a hive, so a key can vanish while a handle to it
 * is open.
 */
#include <win32/registry.h>

#include <win32/error.h>
#include <win32/text.h>

#include "handle_table.h"
#include "utf8.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace win32 {
namespace {

// The position is the root's number. Resolve uses it for handles, Store for hives and file names,
// and PathInView tests for 0 and 2, so reordering the names would point handles at other roots.
constexpr std::array<const wchar_t*, 3> kRootNames = {L"HKEY_CLASSES_ROOT", L"HKEY_CURRENT_USER",
                                                      L"HKEY_LOCAL_MACHINE"};
constexpr const wchar_t* kWow64Node = L"Wow6432Node";

bool IsStringType(DWORD type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

std::wstring UnitsOf(const std::vector<BYTE>& data)
{
    // The division rounds down, so a trailing fraction of a WCHAR is dropped.
    std::wstring units(data.size() / sizeof(WCHAR), L'\0');
    std::memcpy(units.data(), data.data(), units.size() * sizeof(WCHAR));
    return units;
}

std::vector<BYTE> BytesOf(const std::wstring& units)
{
    std::vector<BYTE> data(units.size() * sizeof(WCHAR));
    std::memcpy(data.data(), units.data(), data.size());
    return data;
}

struct Value {
    std::wstring name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct Key {
    std::wstring path; // as first written, relative to the root
    std::map<std::wstring, Value> values; // by folded name
};

// The keys of one root by folded path ("" is the root itself).
struct Hive {
    // While false, the next Store::Current reads the file again, whatever the signature says.
    bool loaded = false;
    std::string signature; // of the file last read or written
    std::map<std::wstring, Key> keys;
};

// --- The text format --------------------------------------------------------

std::string Quoted(const std::wstring& text)
{
    std::string out = "\"";
    // Backslashes and quotes get a backslash in front, so C:\a is written as "C:\\a"; ParseQuoted
    // undoes this.
    for (const char c : utf8::FromWide(text)) {
        if (c == '\\' || c == '"')
            out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

std::string HexBytes(const std::vector<BYTE>& bytes)
{
    std::string out;
    // Room for a comma, two digits and the NUL. The bytes 1 and 255 come out as 01,ff.
    char digits[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(digits, sizeof digits, i ? ",%02x" : "%02x", bytes[i]);
        out += digits;
    }
    return out;
}

// A string plainly written holds no control character and ends in its one NUL.
bool IsPlainString(const std::wstring& units)
{
    // Text that fails here would not survive the quoted form: a newline would split the line, and
    // ParseValue puts exactly one NUL at the end.
    if (units.empty() || units.back() != L'\0')
        return false;
    // Stops before the last unit, the NUL checked above. A NUL further in counts as a control
    // character and fails.
    for (std::size_t i = 0; i + 1 < units.size(); ++i)
        if (static_cast<std::uint32_t>(units[i]) < 0x20)
            return false;
    return true;
}

std::string FormatValue(const Value& value)
{
    std::string line = value.name.empty() ? "@" : Quoted(value.name);
    line += '=';
    // A REG_SZ stored without its NUL goes on to the hex(1) form below, and so reads back without
    // one.
    if (value.type == REG_SZ && IsPlainString(UnitsOf(value.data))) {
        const std::wstring units = UnitsOf(value.data);
        return line + Quoted(units.substr(0, units.size() - 1));
    }
    // A REG_DWORD of another size is not one number; it falls through to hex(4), which keeps its
    // bytes as they are.
    if (value.type == REG_DWORD && value.data.size() == 4) {
        std::uint32_t number = 0;
        std::memcpy(&number, value.data.data(), 4);
        char digits[16];
        std::snprintf(digits, sizeof digits, "dword:%08x", number);
        return line + digits;
    }
    if (value.type == REG_BINARY)
        return line + "hex:" + HexBytes(value.data);
    // String types are written as the UTF-8 bytes of their characters (the ANSI
    // code page here), NULs included.
    const std::vector<BYTE> bytes = [&] {
        if (!IsStringType(value.type))
            return value.data;
        const std::string text = utf8::FromWide(UnitsOf(value.data));
        return std::vector<BYTE>(text.begin(), text.end());
    }();
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "hex(%x):", value.type);
    return line + prefix + HexBytes(bytes);
}

std::string FormatHive(const Hive& hive, const wchar_t* rootName)
{
    std::string text = "REGEDIT4\n";
    for (const auto& entry : hive.keys) {
        const Key& key = entry.second;
        // The root gets a section only for its own values, since Store::Current adds it anyway.
        // Other keys are written even when empty, as the file is the only record that they exist.
        if (key.path.empty() && key.values.empty())
            continue;
        text += "\n[" + utf8::FromWide(rootName) + (key.path.empty() ? "" : "\\" + utf8::FromWide(key.path)) + "]\n";
        for (const auto& value : key.values)
            text += FormatValue(value.second) + "\n";
    }
    return text;
}

// Reads a quoted string at `at`, leaving `at` after its closing quote.
bool ParseQuoted(const std::string& line, std::size_t& at, std::wstring& text)
{
    if (at >= line.size() || line[at] != '"')
        return false;
    std::string bytes;
    for (++at; at < line.size(); ++at) {
        if (line[at] == '"') {
            ++at;
            text = utf8::ToWide(bytes);
            return true;
        }
        // The character after a backslash is taken as it is, so an escaped quote does not end the
        // string.
        if (line[at] == '\\' && at + 1 < line.size())
            ++at;
        bytes.push_back(line[at]);
    }
    return false;
}

bool ParseHexBytes(const std::string& text, std::vector<BYTE>& bytes)
{
    std::stringstream list(text);
    std::string item;
    // Blank items are skipped, so an empty list gives no bytes and a comma at the end of a
    // continued line does no harm. An item without digits or above FF rejects the whole list.
    while (std::getline(list, item, ',')) {
        const auto first = item.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        char* end = nullptr;
        const unsigned long byte = std::strtoul(item.c_str() + first, &end, 16);
        if (end == item.c_str() + first || byte > 0xFF)
            return false;
        bytes.push_back(static_cast<BYTE>(byte));
    }
    return true;
}

bool ParseValue(const std::string& line, Value& value)
{
    // Needs a line that is not empty, which ParseHive has checked. On failure the value may be
    // half filled, and ParseHive drops it.
    std::size_t at = 0;
    if (line[0] == '@') {
        at = 1;
        value.name.clear();
    } else if (!ParseQuoted(line, at, value.name)) {
        return false;
    }
    if (at >= line.size() || line[at] != '=')
        return false;
    const std::string data = line.substr(at + 1);
    if (!data.empty() && data[0] == '"') {
        std::size_t start = 0;
        std::wstring text;
        if (!ParseQuoted(data, start, text))
            return false;
        value.type = REG_SZ;
        // The quoted form leaves out the closing NUL, so it is put back: "ab" becomes three units.
        value.data = BytesOf(text + L'\0');
        return true;
    }
    if (data.compare(0, 6, "dword:") == 0) {
        const std::uint32_t number = static_cast<std::uint32_t>(std::strtoul(data.c_str() + 6, nullptr, 16));
        value.type = REG_DWORD;
        value.data.resize(4);
        std::memcpy(value.data.data(), &number, 4);
        return true;
    }
    std::vector<BYTE> bytes;
    if (data.compare(0, 4, "hex:") == 0) {
        value.type = REG_BINARY;
        if (!ParseHexBytes(data.substr(4), bytes))
            return false;
    } else if (data.compare(0, 4, "hex(") == 0) {
        const auto close = data.find("):");
        if (close == std::string::npos)
            return false;
        // The conversion stops at the bracket, so hex(2): gives type 2.
        value.type = static_cast<DWORD>(std::strtoul(data.c_str() + 4, nullptr, 16));
        if (!ParseHexBytes(data.substr(close + 2), bytes))
            return false;
    } else {
        return false;
    }
    // String types were written as UTF-8 and are widened again, the reverse of FormatValue: the
    // bytes 61,00 become the two units a and NUL.
    value.data = IsStringType(value.type) ? BytesOf(utf8::ToWide(std::string(bytes.begin(), bytes.end()))) : bytes;
    return true;
}

std::vector<std::wstring> SplitPath(const std::wstring& path)
{
    std::vector<std::wstring> parts;
    std::wstring part;
    for (const wchar_t c : path) {
        if (c != L'\\') {
            part.push_back(c);
            continue;
        }
        if (!part.empty())
            parts.push_back(part);
        part.clear();
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

std::wstring JoinPath(const std::vector<std::wstring>& parts)
{
    std::wstring path;
    for (const auto& part : parts)
        path += (path.empty() ? L"" : L"\\") + part;
    return path;
}

void AddKey(Hive& hive, const std::wstring& path)
{
    // Every parent exists too.
    std::vector<std::wstring> parts = SplitPath(path);
    // Goes from the key up towards the root and stops at the first one present, whose parents are
    // then there too. For A\B\C in a hive that holds A, it adds A\B\C and A\B. Keys already there
    // keep their first spelling.
    while (true) {
        const std::wstring joined = JoinPath(parts);
        const std::wstring folded = FoldCase(joined);
        if (hive.keys.count(folded))
            return;
        hive.keys[folded].path = joined;
        if (parts.empty())
            return;
        parts.pop_back();
    }
}

void ParseHive(const std::string& text, const wchar_t* rootName, Hive& hive)
{
    std::istringstream lines(text);
    std::string line;
    Key* key = nullptr;
    const std::wstring foldedRoot = FoldCase(rootName);
    while (std::getline(lines, line)) {
        // A value may continue over several lines ending in a backslash.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\\')) {
            // The carriage return of a Windows line end has to go before a backslash in front of
            // it can be seen.
            if (line.back() == '\r') {
                line.pop_back();
                continue;
            }
            line.pop_back();
            std::string next;
            if (!std::getline(lines, next))
                break;
            const auto first = next.find_first_not_of(" \t");
            // The indent of the next line goes. The joined line is then tested again, as it may
            // itself end in a backslash.
            line += first == std::string::npos ? "" : next.substr(first);
        }
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[' && line.back() == ']') {
            const std::wstring name = utf8::ToWide(line.substr(1, line.size() - 2));
            const std::wstring foldedName = FoldCase(name);
            // Cleared first, so that values in a section of another root are skipped and do not
            // land in the key before it.
            key = nullptr;
            // After the root the name must end or go on with a backslash, so HKEY_CURRENT_USERX is
            // not taken for HKEY_CURRENT_USER.
            if (foldedName.compare(0, foldedRoot.size(), foldedRoot) != 0 ||
                (name.size() > foldedRoot.size() && name[foldedRoot.size()] != L'\\'))
                continue;
            const std::wstring path = JoinPath(SplitPath(name.substr(foldedRoot.size())));
            AddKey(hive, path);
            // Map nodes stay in place while others are added, so the pointer holds until the next
            // section.
            key = &hive.keys[FoldCase(path)];
            continue;
        }
        Value value;
        // A line that does not parse is passed over without an error, so the next write of the
        // hive leaves it out of the file. Of two values with the same folded name, the later one
        // stays.
        if (key && (line[0] == '"' || line[0] == '@') && ParseValue(line, value))
            key->values[FoldCase(value.name)] = value;
    }
}

// --- The store ----------------------------------------------------------------

std::string RegistryFolder()
{
    // The first two variables count as unset when empty. With neither, and HOME at /home/me, the
    // result is /home/me/.config/win32-registry. The environment is read at each call, which lets
    // Store::Current notice a change.
    if (const char* folder = std::getenv("WIN32_REGISTRY_DIR"); folder && *folder)
        return folder;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/win32-registry";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config/win32-registry";
}

void MakeFolders(const std::string& folder)
{
    // Starts at 1 to pass a leading slash: /a/b makes /a and then /a/b, where npos has substr take
    // the whole path. The results of mkdir are ignored, as it fails for folders that already
    // exist.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        mkdir(folder.substr(0, slash).c_str(), 0777);
        if (slash == std::string::npos)
            return;
    }
}

std::string SignatureOf(const std::string& file)
{
    struct stat status {};
    // An absent file has a signature too, so an empty hive stays cached until the file appears.
    if (stat(file.c_str(), &status) != 0)
        return "missing";
    // The inode tells a replaced file from the one before it, even at equal size and time.
    return std::to_string(status.st_ino) + ":" + std::to_string(status.st_size) + ":" +
           std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
}

// Holds an advisory lock on the store's folder, so that processes sharing the
// store do not lose each other's changes.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
    {
        MakeFolders(folder);
        // The lock has a file of its own, because Write replaces the hive files by rename and a
        // lock on one would stay with the old inode. O_CLOEXEC keeps a program started meanwhile
        // from inheriting the descriptor, and the lock with it.
        descriptor_ = open((folder + "/.lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        if (descriptor_ >= 0)
            flock(descriptor_, LOCK_EX);
    }
    ~FolderLock()
    {
        if (descriptor_ >= 0)
            close(descriptor_); // releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

class Store {
public:
    static Store& Instance()
    {
        // Never destroyed, so that the registry works while static objects go.
        static Store* store = new Store;
        return *store;
    }

    // Guards folder_ and hives_, and whatever is reached through the reference that Current
    // returns. It is not recursive, so Current, Modify and Reset leave the locking to their
    // callers.
    std::mutex mutex;

    /// The up-to-date hive of a root (0..2); call with the mutex held.
    Hive& Current(std::size_t root)
    {
        const std::string folder = RegistryFolder();
        // The cached hives came from files in the old folder, so all of them are dropped.
        if (folder != folder_) {
            Reset();
            folder_ = folder;
        }
        Hive& hive = hives_[root];
        const std::string file = FileOf(root);
        // Taken before the read: if the file is replaced meanwhile, the kept signature no longer
        // matches and the next call reads it again.
        const std::string signature = SignatureOf(file);
        if (hive.loaded && signature == hive.signature)
            return hive;
        // ParseHive only adds, so the old keys must go first. References to the hive stay good
        // after this, but those to its keys and values do not.
        hive = Hive{};
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ParseHive(text.str(), kRootNames[root], hive);
        // Makes the root exist even without a file, so that keys can be opened and created under
        // it.
        AddKey(hive, L"");
        hive.loaded = true;
        hive.signature = signature;
        return hive;
    }

    /// Runs `change` on the hive and writes it back; call with the mutex held.
    template <class Change>
    LSTATUS Modify(std::size_t root, Change change)
    {
        // Locked before Current, so that the hive includes what another process wrote just before.
        // The lock is held until the new file is in place.
        FolderLock lock(RegistryFolder());
        Hive& hive = Current(root);
        const LSTATUS status = change(hive);
        // Nothing is written and the cached hive is kept, so a change that fails must do so before
        // it alters anything.
        if (status != ERROR_SUCCESS)
            return status;
        return Write(root, hive);
    }

    // Empties the cache alone. The files stay, and the next Current reads them again.
    void Reset()
    {
        for (auto& hive : hives_)
            hive = Hive{};
        folder_.clear();
    }

private:
    std::string FileOf(std::size_t root) const { return folder_ + "/" + utf8::FromWide(kRootNames[root]) + ".reg"; }

    LSTATUS Write(std::size_t root, Hive& hive)
    {
        // A whole new file replaces the old one, so a reader never sees half of it.
        const std::string file = FileOf(root);
        // Lies in the same folder because rename cannot cross file systems. The process id keeps
        // two processes from sharing one temporary file.
        const std::string temporary = file + ".tmp" + std::to_string(getpid());
        const std::string text = FormatHive(hive, kRootNames[root]);
        const int descriptor = open(temporary.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0666);
        if (descriptor < 0)
            return static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
        // A short write counts as a failure. The fsync comes before the rename, so that the file's
        // name does not pass to contents that are not yet on disk.
        const bool written =
            write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(descriptor) == 0;
        close(descriptor);
        if (!written || rename(temporary.c_str(), file.c_str()) != 0) {
            unlink(temporary.c_str());
            hive.loaded = false; // the file still holds the old state
            return static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
        }
        // Records the file just written, so that the next Current does not parse it again.
        hive.signature = SignatureOf(file);
        return ERROR_SUCCESS;
    }

    std::string folder_;
    std::array<Hive, 3> hives_;
};

// What a handle stands for. The fields do not change after construction, so they are read without
// the store's mutex. The shared pointer from Resolve keeps the object alive for a call even if the
// handle is closed meanwhile.
class OpenKey : public HandleObject {
public:
    OpenKey(std::size_t root, std::wstring path, REGSAM access, bool view32)
        : root(root), path(std::move(path)), access(access), view32(view32)
    {
    }

    const std::size_t root;
    const std::wstring path;
    const REGSAM access;
    const bool view32;
};

HandleTable& KeyHandles()
{
    static HandleTable* table = new HandleTable;
    return *table;
}

// The key a handle names: a predefined root or an open key.
std::shared_ptr<OpenKey> Resolve(HKEY key)
{
    const auto value = reinterpret_cast<ULONG_PTR>(key);
    // A predefined handle is 0x80000000 plus the root's number, so 0x80000002 is
    // HKEY_LOCAL_MACHINE. It has no entry in the table and gets full access and the 64-bit view.
    if (value >= 0x80000000u && value < 0x80000000u + kRootNames.size())
        return std::make_shared<OpenKey>(value - 0x80000000u, L"", KEY_ALL_ACCESS, false);
    return KeyHandles().Find<OpenKey>(reinterpret_cast<HANDLE>(key));
}

// The path of a sub-key in the view asked for: the 32-bit view of
// HKEY_LOCAL_MACHINE\Software and HKEY_CLASSES_ROOT lies under Wow6432Node.
std::wstring PathInView(const OpenKey& parent, LPCWSTR subKey, bool view32)
{
    std::vector<std::wstring> parts = SplitPath(parent.path);
    for (auto& part : SplitPath(subKey ? subKey : L""))
        parts.push_back(part);
    if (!view32)
        return JoinPath(parts);
    const std::wstring node = FoldCase(kWow64Node);
    // CLSID becomes Wow6432Node\CLSID. A path already under the node is left alone, which matters
    // because a handle opened in this view holds the redirected path.
    if (parent.root == 0 && !parts.empty() && FoldCase(parts[0]) != node)
        parts.insert(parts.begin(), kWow64Node);
    // Software\Acme becomes Software\Wow6432Node\Acme. Software alone has only one part and is
    // shared by both views.
    if (parent.root == 2 && parts.size() >= 2 && FoldCase(parts[0]) == L"software" && FoldCase(parts[1]) != node)
        parts.insert(parts.begin() + 1, kWow64Node);
    return JoinPath(parts);
}

bool WantsView32(const OpenKey& parent, REGSAM desired)
{
    // The 32-bit flag wins when both are given. With neither, the parent's view is inherited.
    if (desired & KEY_WOW64_32KEY)
        return true;
    return !(desired & KEY_WOW64_64KEY) && parent.view32;
}

LSTATUS OpenOrCreate(HKEY key, LPCWSTR subKey, REGSAM desired, PHKEY result, bool create, LPDWORD disposition)
{
    if (!result)
        return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);
    *result = nullptr;
    const auto parent = Resolve(key);
    if (!parent)
        return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
    const bool view32 = WantsView32(*parent, desired);
    const std::wstring path = PathInView(*parent, subKey, view32);

    Store& store = Store::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    // The parent may have been deleted since its handle was opened, by this process or another.
    if (!store.Current(parent->root).keys.count(FoldCase(parent->path)))
        return static_cast<LSTATUS>(ERROR_KEY_DELETED);
    const bool existed = store.Current(parent->root).keys.count(FoldCase(path)) != 0;
    if (!existed) {
        if (!create)
            return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
        // Modify does not take the mutex, so it can run under the one held here. If another
        // process has made the key in between, AddKey changes nothing.
        const LSTATUS status = store.Modify(parent->root, [&](Hive& hive) {
            AddKey(hive, path);
            return static_cast<LSTATUS>(ERROR_SUCCESS);
        });
        if (status != ERROR_SUCCESS)
            return status;
    }
    if (disposition)
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    const std::wstring stored = store.Current(parent->root).keys[FoldCase(path)].path;
    *result =
        reinterpret_cast<HKEY>(KeyHandles().Insert(std::make_shared<OpenKey>(parent->root, stored, desired, view32)));
    return ERROR_SUCCESS;
}

/// The folded paths of the key's sub-keys, direct ones only unless `all`.
std::vector<std::wstring> SubKeysOf(const Hive& hive, const std::wstring& foldedPath, bool all)
{
    std::vector<std::wstring> found;
    // The backslash at the end keeps software from matching softwarebook. Sorted order puts the
    // matches side by side, so the walk can end at the first miss. Below software, software\acme
    // is a direct sub-key, while software\acme\tool is found only with `all`.
    const std::wstring prefix = foldedPath.empty() ? L"" : foldedPath + L"\\";
    for (auto entry = hive.keys.lower_bound(prefix); entry != hive.keys.end(); ++entry) {
        const std::wstring& path = entry->first;
        if (path.compare(0, prefix.size(), prefix) != 0)
            break;
        if (path.size() == prefix.size())
            continue; // the root itself
        if (all || path.find(L'\\', prefix.size()) == std::wstring::npos)
            found.push_back(path);
    }
    return found;
}

/// Deletes `subKey` of `key`, with its sub-keys when `tree`; for a tree, an
/// empty sub-key empties `key` and keeps it.
LSTATUS DeleteKey(HKEY key, LPCWSTR subKey, bool tree)
{
    const auto parent = Resolve(key);
    if (!parent)
        return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
    const bool self = !subKey || !*subKey;
    if (self && !tree)
        return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);
    // The view comes from the parent handle, as the delete calls have no access argument that
    // could choose one.
    const std::wstring path = self ? parent->path : PathInView(*parent, subKey, parent->view32);
    const std::wstring folded = FoldCase(path);

    Store& store = Store::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    return store.Modify(parent->root, [&](Hive& hive) {
        const auto found = hive.keys.find(folded);
        if (found == hive.keys.end())
            return static_cast<LSTATUS>(self ? ERROR_KEY_DELETED : ERROR_FILE_NOT_FOUND);
        const std::vector<std::wstring> below = SubKeysOf(hive, folded, true);
        // Refusing a key that has sub-keys keeps the rule AddKey relies on, that the parents of a
        // key exist.
        if (!tree && !below.empty())
            return static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
        // The list holds copies of the paths, and erasing other map nodes leaves `found` valid.
        for (const auto& child : below)
            hive.keys.erase(child);
        // A root is kept even when a path without parts, such as a lone backslash, names it. Only
        // its values go.
        if (self || folded.empty())
            found->second.values.clear();
        else
            hive.keys.erase(found);
        return static_cast<LSTATUS>(ERROR_SUCCESS);
    });
}

} // namespace

void ResetRegistryStore()
{
    Store& store = Store::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    store.Reset();
}

} // namespace win32

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM desired, const LPSECURITY_ATTRIBUTES,
                        PHKEY result, LPDWORD disposition)
{
    return win32::OpenOrCreate(key, subKey, desired, result, true, disposition);
}

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM desired, PHKEY result)
{
    return win32::OpenOrCreate(key, subKey, desired, result, false, nullptr);
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, BYTE* data, LPDWORD dataSize)
{
    const auto open = win32::Resolve(key);
    if (!open)
        return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
    if (!(open->access & KEY_QUERY_VALUE))
        return static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
    if (data && !dataSize)
        return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);

    win32::Store& store = win32::Store::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    auto& keys = store.Current(open->root).keys;
    const auto found = keys.find(win32::FoldCase(open->path));
    if (found == keys.end())
        return static_cast<LSTATUS>(ERROR_KEY_DELETED);
    const auto value = found->second.values.find(win32::FoldCase(valueName ? valueName : L""));
    if (value == found->second.values.end())
        return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);

    const std::vector<BYTE>& bytes = value->second.data;
    if (type)
        *type = value->second.type;
    if (!dataSize)
        return ERROR_SUCCESS;
    // The caller's size is saved before the true one replaces it. A 10-byte value with room for 4
    // gives ERROR_MORE_DATA and the size 10; with null data the size comes back with success.
    const DWORD available = *dataSize;
    *dataSize = static_cast<DWORD>(bytes.size());
    if (!data)
        return ERROR_SUCCESS;
    if (available < bytes.size())
        return static_cast<LSTATUS>(ERROR_MORE_DATA);
    std::memcpy(data, bytes.data(), bytes.size());
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    const auto open = win32::Resolve(key);
    if (!open)
        return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
    if (!(open->access & KEY_SET_VALUE))
        return static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
    if (!data && dataSize)
        return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);

    win32::Value value;
    value.name = valueName ? valueName : L"";
    value.type = type;
    value.data.assign(data, data + dataSize);
    // Cut to whole WCHARs, as UnitsOf would drop the rest when the file is written. Text without a
    // closing NUL does not get one here.
    if (win32::IsStringType(type))
        value.data.resize(dataSize / sizeof(WCHAR) * sizeof(WCHAR));

    win32::Store& store = win32::Store::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    return store.Modify(open->root, [&](win32::Hive& hive) {
        const auto found = hive.keys.find(win32::FoldCase(open->path));
        if (found == hive.keys.end())
            return static_cast<LSTATUS>(ERROR_KEY_DELETED);
        // A value keeps the spelling of its name as first written.
        auto& slot = found->second.values[win32::FoldCase(value.name)];
        // A slot just made, or that of the default value, has no name to keep.
        if (!slot.name.empty())
            value.name = slot.name;
        slot = value;
        return static_cast<LSTATUS>(ERROR_SUCCESS);
    });
}

LSTATUS RegCloseKey(HKEY key)
{
    const auto value = reinterpret_cast<ULONG_PTR>(key);
    // The bounds cover the three roots of kRootNames and must change with it. Roots are not in the
    // handle table, so closing one does nothing and it can still be used.
    if (value >= 0x80000000u && value < 0x80000003u)
        return ERROR_SUCCESS;
    return win32::KeyHandles().Remove(reinterpret_cast<HANDLE>(key)) ? ERROR_SUCCESS
                                                                     : static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
}

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey)
{
    return win32::DeleteKey(key, subKey, false);
}

LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey)
{
    return win32::DeleteKey(key, subKey, true);
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD, LPWSTR keyClass,
                      LPDWORD classLength, FILETIME* lastWriteTime)
{
    const auto open = win32::Resolve(key);
    if (!open)
        return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
    if (!(open->access & KEY_ENUMERATE_SUB_KEYS))
        return static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
    if (!name || !nameLength)
        return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);

    win32::Store& store = win32::Store::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    const win32::Hive& hive = store.Current(open->root);
    const std::wstring folded = win32::FoldCase(open->path);
    if (!hive.keys.count(folded))
        return static_cast<LSTATUS>(ERROR_KEY_DELETED);
    // Built anew at each call, in the order of the folded names. Adding or deleting sub-keys
    // between calls can therefore shift the indexes.
    const std::vector<std::wstring> children = win32::SubKeysOf(hive, folded, false);
    if (index >= children.size())
        return static_cast<LSTATUS>(ERROR_NO_MORE_ITEMS);
    const std::wstring& stored = hive.keys.at(children[index]).path;
    const std::wstring leaf = stored.substr(stored.rfind(L'\\') == std::wstring::npos ? 0 : stored.rfind(L'\\') + 1);
    // The length counts the NUL on the way in but not on the way out: Acme needs room for 5 and
    // reports 4.
    if (*nameLength <= leaf.size())
        return static_cast<LSTATUS>(ERROR_MORE_DATA);
    leaf.copy(name, leaf.size());
    name[leaf.size()] = L'\0';
    *nameLength = static_cast<DWORD>(leaf.size());
    // The store keeps neither class nor time, so the class comes back empty and the time as zero.
    if (keyClass && classLength && *classLength > 0)
        keyClass[0] = L'\0';
    if (classLength)
        *classLength = 0;
    if (lastWriteTime)
        *lastWriteTime = FILETIME{};
    return ERROR_SUCCESS;
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName)
{
    const auto open = win32::Resolve(key);
    if (!open)
        return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
    if (!(open->access & KEY_SET_VALUE))
        return static_cast<LSTATUS>(ERROR_ACCESS_DENIED);

    win32::Store& store = win32::Store::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    return store.Modify(open->root, [&](win32::Hive& hive) {
        const auto found = hive.keys.find(win32::FoldCase(open->path));
        if (found == hive.keys.end())
            return static_cast<LSTATUS>(ERROR_KEY_DELETED);
        // An unknown name is reported as an error, which also keeps Modify from rewriting the file
        // for nothing.
        if (found->second.values.erase(win32::FoldCase(valueName ? valueName : L"")) == 0)
            return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
        return static_cast<LSTATUS>(ERROR_SUCCESS);
    });
}

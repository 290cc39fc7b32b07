#include <atl/registrar.h>

#include <win32/error.h>
#include <win32/registry.h>
#include <win32/resource.h>
#include <win32/text.h>

#include <cwctype>
#include <memory>
#include <vector>

namespace ATL {

namespace {

struct SValue {
    std::wstring name; // empty for the default value
    bool number = false;
    std::wstring data;
};

struct SKey {
    std::wstring name;
    bool noRemove = false;
    bool forceRemove = false;
    std::vector<SValue> values;
    std::vector<SKey> keys;
};

class CParser {
public:
    CParser(const std::wstring& text, const std::map<std::wstring, std::wstring>& replacements)
        : text_(text), replacements_(replacements)
    {
    }

    /// The root keys with their trees; false when the script is malformed.
    bool Parse(std::vector<std::pair<HKEY, SKey>>& roots)
    {
        while (Next()) {
            HKEY root = nullptr;
            if (Same(token_, L"HKCR") || Same(token_, L"HKEY_CLASSES_ROOT"))
                root = HKEY_CLASSES_ROOT;
            else if (Same(token_, L"HKCU") || Same(token_, L"HKEY_CURRENT_USER"))
                root = HKEY_CURRENT_USER;
            else if (Same(token_, L"HKLM") || Same(token_, L"HKEY_LOCAL_MACHINE"))
                root = HKEY_LOCAL_MACHINE;
            else
                return false;
            SKey tree;
            if (!Next() || token_ != L"{" || !ParseBody(tree))
                return false;
            roots.emplace_back(root, std::move(tree));
        }
        return ok_;
    }

private:
    static bool Same(const std::wstring& a, const wchar_t* b)
    {
        std::wstring folded;
        for (wchar_t c : a)
            folded.push_back(static_cast<wchar_t>(std::towlower(c)));
        std::wstring other;
        for (; *b; ++b)
            other.push_back(static_cast<wchar_t>(std::towlower(*b)));
        return folded == other;
    }

    /// The keys and values up to the closing brace.
    bool ParseBody(SKey& key)
    {
        while (Next()) {
            if (token_ == L"}")
                return true;
            if (!quoted_ && Same(token_, L"val")) {
                SValue value;
                if (!Next() || (value.name = token_, !ParseAssignment(value)))
                    return false;
                key.values.push_back(value);
                continue;
            }
            SKey child;
            for (;;) {
                if (!quoted_ && Same(token_, L"NoRemove"))
                    child.noRemove = true;
                else if (!quoted_ && Same(token_, L"ForceRemove"))
                    child.forceRemove = true;
                else
                    break;
                if (!Next())
                    return false;
            }
            if (!quoted_ && (token_ == L"{" || token_ == L"}" || token_ == L"="))
                return false;
            child.name = token_;
            const std::size_t mark = at_;
            if (Next() && !quoted_ && token_ == L"=") {
                SValue value;
                at_ = mark;
                if (!ParseAssignment(value))
                    return false;
                child.values.push_back(value);
            } else {
                at_ = mark;
            }
            const std::size_t beforeBrace = at_;
            if (Next() && !quoted_ && token_ == L"{") {
                if (!ParseBody(child))
                    return false;
            } else {
                at_ = beforeBrace;
            }
            key.keys.push_back(std::move(child));
        }
        return false; // no closing brace
    }

    /// "= s 'text'" or "= d 'number'".
    bool ParseAssignment(SValue& value)
    {
        if (!Next() || quoted_ || token_ != L"=" || !Next() || quoted_)
            return false;
        if (Same(token_, L"s"))
            value.number = false;
        else if (Same(token_, L"d"))
            value.number = true;
        else
            return false;
        if (!Next() || !quoted_)
            return false;
        value.data = token_;
        return true;
    }

    /// The next token: a brace, "=", a word or a quoted text (replacements done).
    bool Next()
    {
        while (at_ < text_.size() && std::iswspace(text_[at_]))
            ++at_;
        if (at_ >= text_.size())
            return false;
        quoted_ = false;
        const wchar_t c = text_[at_];
        if (c == L'{' || c == L'}' || c == L'=') {
            token_.assign(1, c);
            ++at_;
            return true;
        }
        std::wstring raw;
        if (c == L'\'') {
            quoted_ = true;
            for (++at_;; ++at_) {
                if (at_ >= text_.size()) {
                    ok_ = false;
                    return false;
                }
                if (text_[at_] == L'\'') {
                    if (at_ + 1 < text_.size() && text_[at_ + 1] == L'\'') {
                        raw.push_back(L'\'');
                        ++at_;
                        continue;
                    }
                    ++at_;
                    break;
                }
                raw.push_back(text_[at_]);
            }
        } else {
            while (at_ < text_.size() && !std::iswspace(text_[at_]) && text_[at_] != L'{' && text_[at_] != L'}' &&
                   text_[at_] != L'=')
                raw.push_back(text_[at_++]);
        }
        token_ = Replace(raw);
        return ok_;
    }

    std::wstring Replace(const std::wstring& raw)
    {
        std::wstring out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != L'%') {
                out.push_back(raw[i]);
                continue;
            }
            const std::size_t end = raw.find(L'%', i + 1);
            if (end == std::wstring::npos) {
                ok_ = false;
                return out;
            }
            if (end == i + 1) {
                out.push_back(L'%'); // "%%"
            } else {
                const auto found = replacements_.find(raw.substr(i + 1, end - i - 1));
                if (found == replacements_.end()) {
                    ok_ = false;
                    return out;
                }
                out += found->second;
            }
            i = end;
        }
        return out;
    }

    const std::wstring& text_;
    const std::map<std::wstring, std::wstring>& replacements_;
    std::size_t at_ = 0;
    std::wstring token_;
    bool quoted_ = false;
    bool ok_ = true;
};

HRESULT FromStatus(LSTATUS status)
{
    return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(static_cast<DWORD>(status));
}

HRESULT SetValue(HKEY key, const SValue& value)
{
    const wchar_t* name = value.name.empty() ? nullptr : value.name.c_str();
    if (value.number) {
        const DWORD number = static_cast<DWORD>(std::wcstoul(value.data.c_str(), nullptr, 0));
        return FromStatus(RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4));
    }
    return FromStatus(RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.data.c_str()),
                                     static_cast<DWORD>((value.data.size() + 1) * sizeof(WCHAR))));
}

HRESULT RegisterKey(HKEY parent, const SKey& key)
{
    if (key.forceRemove) {
        const LSTATUS removed = RegDeleteTreeW(parent, key.name.c_str());
        if (removed != ERROR_SUCCESS && removed != static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND))
            return FromStatus(removed);
    }
    HKEY opened = nullptr;
    HRESULT result = FromStatus(RegCreateKeyExW(parent, key.name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                KEY_READ | KEY_WRITE, nullptr, &opened, nullptr));
    if (FAILED(result))
        return result;
    for (const SValue& value : key.values)
        if (SUCCEEDED(result))
            result = SetValue(opened, value);
    for (const SKey& child : key.keys)
        if (SUCCEEDED(result))
            result = RegisterKey(opened, child);
    RegCloseKey(opened);
    return result;
}

/// Takes back what registering wrote; what is missing already counts as removed.
HRESULT UnregisterKey(HKEY parent, const SKey& key)
{
    if (!key.noRemove) {
        const LSTATUS removed = RegDeleteTreeW(parent, key.name.c_str());
        return removed == static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND) ? S_OK : FromStatus(removed);
    }
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExW(parent, key.name.c_str(), 0, KEY_READ | KEY_WRITE, &opened);
    if (status == static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND))
        return S_OK;
    if (status != ERROR_SUCCESS)
        return FromStatus(status);
    HRESULT result = S_OK;
    for (const SValue& value : key.values)
        if (!value.name.empty())
            RegDeleteValueW(opened, value.name.c_str());
    for (const SKey& child : key.keys) {
        const HRESULT removed = UnregisterKey(opened, child);
        if (SUCCEEDED(result))
            result = removed;
    }
    RegCloseKey(opened);
    return result;
}

} // namespace

HRESULT CRegistrar::Apply(const std::wstring& script, bool registering)
{
    std::vector<std::pair<HKEY, SKey>> roots;
    if (!CParser(script, replacements_).Parse(roots))
        return E_INVALIDARG;
    HRESULT result = S_OK;
    for (const auto& [root, tree] : roots) {
        HKEY base = root;
        HKEY classes = nullptr;
        if (perUser_ && root == HKEY_CLASSES_ROOT) {
            result =
                FromStatus(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           KEY_READ | KEY_WRITE, nullptr, &classes, nullptr));
            if (FAILED(result))
                return result;
            base = classes;
        }
        for (const SKey& key : tree.keys) {
            const HRESULT done = registering ? RegisterKey(base, key) : UnregisterKey(base, key);
            if (SUCCEEDED(result))
                result = done;
        }
        if (classes)
            RegCloseKey(classes);
    }
    return result;
}

HRESULT CRegistrar::RegisterResource(UINT id, bool registering)
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), L"REGISTRY");
    if (!found)
        return HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND);
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
    const std::wstring script = win32::Utf8ToWide(std::string(bytes, SizeofResource(nullptr, found)));
    return Apply(script, registering);
}

} // namespace ATL

#pragma once

// ATL's registrar: applies a registration script (the .rgs form) to the
// registry, or takes back what it wrote. A script names root keys (HKCR,
// HKCU, HKLM) and below them keys in braces; a key may carry a default value
// ("= s 'text'" or "= d 'number'") and named values ("val Name = s 'text'").
// "NoRemove" keeps a key on unregistration (its own sub-keys named in the
// script still go); "ForceRemove" deletes a key with all below it before
// registering it again; other keys go whole on unregistration. Names in
// quotes may hold blanks; %NAME% is replaced by the replacement of that name.

#include <win32/types.h>

#include <map>
#include <string>

namespace ATL {

class CRegistrar {
public:
    /// Replacements of %NAME% (the name without the percent signs).
    void AddReplacement(const std::wstring& name, const std::wstring& value) { replacements_[name] = value; }
    /// HKCR stands for HKEY_CURRENT_USER\Software\Classes.
    void SetPerUser(bool perUser) { perUser_ = perUser; }

    /// S_OK; E_INVALIDARG for a script that does not parse (nothing is
    /// written then); the registry's failure as an HRESULT otherwise.
    HRESULT Register(const std::wstring& script) { return Apply(script, true); }
    HRESULT Unregister(const std::wstring& script) { return Apply(script, false); }
    /// The script of the program's resource of type "REGISTRY" and that id.
    HRESULT RegisterResource(UINT id, bool registering);

private:
    HRESULT Apply(const std::wstring& script, bool registering);

    std::map<std::wstring, std::wstring> replacements_;
    bool perUser_ = false;
};

} // namespace ATL

#pragma once

// Type libraries. There is no IDL compiler here: a library is described in a
// text of its own form, kept as the program's resource TYPELIB 1, one item a
// line ("#" starts a comment; texts in double quotes):
//
//   library  NAME {GUID} MAJOR.MINOR "help"
//   enum     NAME  MEMBER=VALUE ...
//   interface NAME {GUID} dual|dispinterface "help"
//   method   DISPID NAME "help" [PARAMETER ...]      (of the interface above)
//   coclass  NAME {GUID} "help" DEFAULT-INTERFACE SOURCE-INTERFACE
//
// LoadTypeLib reads it; ITypeInfo answers names and documentation, which is
// what late-bound callers and registration need of it. RegisterTypeLib
// writes the TypeLib and Interface keys, UnRegisterTypeLib takes them back.

#include <com/bstr.h>
#include <com/unknown.h>

enum TYPEKIND { TKIND_ENUM = 0, TKIND_INTERFACE = 3, TKIND_DISPATCH = 4, TKIND_COCLASS = 5 };
enum SYSKIND { SYS_WIN16 = 0, SYS_WIN32 = 1, SYS_MAC = 2, SYS_WIN64 = 3 };

constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = static_cast<HRESULT>(0x8002802Bu);
constexpr HRESULT TYPE_E_CANTLOADLIBRARY = static_cast<HRESULT>(0x80029C4Au);
constexpr HRESULT TYPE_E_REGISTRYACCESS = static_cast<HRESULT>(0x8002801Cu);
constexpr HRESULT TYPE_E_LIBNOTREGISTERED = static_cast<HRESULT>(0x8002801Du);
constexpr MEMBERID MEMBERID_NIL = -1;

struct TYPEATTR {
    GUID guid;
    TYPEKIND typekind;
    WORD cFuncs; // methods
    WORD cVars; // enumeration members
    WORD wMajorVerNum;
    WORD wMinorVerNum;
};

struct TLIBATTR {
    GUID guid;
    LCID lcid;
    SYSKIND syskind;
    WORD wMajorVerNum;
    WORD wMinorVerNum;
};

struct ITypeLib;

struct ITypeInfo : IUnknown {
    virtual HRESULT GetTypeAttr(TYPEATTR** attributes) = 0;
    virtual void ReleaseTypeAttr(TYPEATTR* attributes) = 0;
    /// Names compared without case: the first a member, the rest its parameters.
    virtual HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) = 0;
    /// MEMBERID_NIL documents the type itself; any argument may be null.
    virtual HRESULT GetDocumentation(MEMBERID member, BSTR* name, BSTR* docString, DWORD* helpContext,
                                     BSTR* helpFile) = 0;
    virtual HRESULT GetContainingTypeLib(ITypeLib** library, UINT* index) = 0;

protected:
    ~ITypeInfo() = default;
};

struct ITypeLib : IUnknown {
    virtual UINT GetTypeInfoCount() = 0;
    virtual HRESULT GetTypeInfo(UINT index, ITypeInfo** info) = 0;
    virtual HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) = 0;
    virtual HRESULT GetLibAttr(TLIBATTR** attributes) = 0;
    virtual void ReleaseTLibAttr(TLIBATTR* attributes) = 0;
    /// Index -1 documents the library.
    virtual HRESULT GetDocumentation(INT index, BSTR* name, BSTR* docString, DWORD* helpContext, BSTR* helpFile) = 0;

protected:
    ~ITypeLib() = default;
};

COM_DECLARE_UUID(ITypeInfo, "00020401-0000-0000-C000-000000000046")
COM_DECLARE_UUID(ITypeLib, "00020402-0000-0000-C000-000000000046")

/// The library described by the TYPELIB 1 resource of the module whose file
/// `file` names (the program's own path for the program); TYPE_E_CANTLOADLIBRARY
/// when it has none or the description does not parse.
HRESULT LoadTypeLib(LPCOLESTR file, ITypeLib** library);
/// HKCR\TypeLib\{LIBID}\MAJOR.MINOR with its help text, 0\win32 naming
/// `fullPath`, FLAGS and HELPDIR; HKCR\Interface\{IID} for each interface.
HRESULT RegisterTypeLib(ITypeLib* library, LPCOLESTR fullPath, LPCOLESTR helpDir);
/// Removes what RegisterTypeLib wrote for that version (the interfaces whose
/// TypeLib key names it); TYPE_E_LIBNOTREGISTERED when it is not registered.
HRESULT UnRegisterTypeLib(REFGUID libid, WORD major, WORD minor, LCID locale, SYSKIND kind);

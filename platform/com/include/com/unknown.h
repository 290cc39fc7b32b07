/*
 * Declares the contracts that COM objects and their callers share here: reference counting and
 * interface queries, plus calls to members found by name at run time. A late-bound caller turns a
 * name into an id with GetIDsOfNames, packs the arguments in DISPPARAMS and passes both to Invoke.
 */
#pragma once

// IUnknown and IDispatch with the structures of a late-bound call.

#include <com/bstr.h>
#include <com/errors.h>
#include <com/guid.h>

struct ITypeInfo;
struct tagVARIANT;
using VARIANT = tagVARIANT;
using VARIANTARG = tagVARIANT;

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

    /// The typed form of the query callers write as QueryInterface(&pointer).
    template <class Q>
    HRESULT QueryInterface(Q** object)
    {
        // The IID comes from the pointer's own type, so the two cannot disagree; on success the
        // caller owns a reference.
        return QueryInterface(__uuidof(Q), reinterpret_cast<void**>(object));
    }

protected:
    // Protected and not virtual: an object cannot be deleted through an interface pointer, only
    // given up with Release.
    ~IUnknown() = default;
};
using LPUNKNOWN = IUnknown*;

using DISPID = LONG;
using MEMBERID = DISPID;

constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_PROPERTYPUT = -3;

constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;

// By COM convention the arguments are stored last first: for f(1, 2), rgvarg[0] holds 2.
struct DISPPARAMS {
    VARIANTARG* rgvarg;
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

struct EXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    PVOID pvReserved;
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
    HRESULT scode;
};

struct IDispatch : IUnknown {
    virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
    virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;
    /// Finds the ids of member names (compared without regard to case); an
    /// unknown name gives DISP_E_UNKNOWNNAME and DISPID_UNKNOWN in its slot.
    virtual HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;
    // SinkArray::InvokeEach passes null for the last two pointers, so a sink must accept null
    // there.
    virtual HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO* exception, UINT* argumentError) = 0;

protected:
    ~IDispatch() = default;
};
using LPDISPATCH = IDispatch*;

COM_DECLARE_UUID(IUnknown, "00000000-0000-0000-C000-000000000046")
COM_DECLARE_UUID(IDispatch, "00020400-0000-0000-C000-000000000046")

inline constexpr IID IID_IUnknown = __uuidof(IUnknown);
inline constexpr IID IID_IDispatch = __uuidof(IDispatch);
inline constexpr IID IID_NULL = GUID_NULL;

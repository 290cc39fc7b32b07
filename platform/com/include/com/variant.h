#pragma once

// VARIANT with the types the callers use, and its init, clear and copy.

#include <com/unknown.h>

using VARTYPE = USHORT;
using VARIANT_BOOL = SHORT;
using DATE = double;

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
};

struct tagVARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;
        ULONGLONG ullVal;
        LONG lVal;
        ULONG ulVal;
        INT intVal;
        UINT uintVal;
        SHORT iVal;
        USHORT uiVal;
        CHAR cVal;
        BYTE bVal;
        float fltVal;
        double dblVal;
        DATE date;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
    };
};
using LPVARIANT = VARIANT*;

/// Makes the variant VT_EMPTY without looking at what it held.
void VariantInit(VARIANTARG* variant);
/// Frees what the variant owns (a BSTR, an interface reference) and makes it VT_EMPTY.
HRESULT VariantClear(VARIANTARG* variant);
/// Clears `destination`, then copies `source` into it (a new BSTR, an added reference).
/// Returns E_OUTOFMEMORY when a BSTR cannot be copied and DISP_E_BADVARTYPE for a
/// type it does not know.
HRESULT VariantCopy(VARIANTARG* destination, const VARIANTARG* source);

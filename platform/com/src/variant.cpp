/*
 * Handles what a VARIANT owns: clearing frees a string or releases an interface, and copying
 * duplicates the one or adds a reference to the other.
 */
#include <com/variant.h>

#include <com/errors.h>

void VariantInit(VARIANTARG* variant)
{
    variant->vt = VT_EMPTY;
    variant->wReserved1 = variant->wReserved2 = variant->wReserved3 = 0;
    variant->llVal = 0;
}

HRESULT VariantClear(VARIANTARG* variant)
{
    if (!variant)
        return E_INVALIDARG;
    switch (variant->vt) {
    case VT_BSTR:
        SysFreeString(variant->bstrVal);
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        // Serves both kinds, as IDispatch derives from IUnknown and the pointers share the union.
        if (variant->punkVal)
            variant->punkVal->Release();
        break;
    default:
        break;
    }
    VariantInit(variant);
    return S_OK;
}

HRESULT VariantCopy(VARIANTARG* destination, const VARIANTARG* source)
{
    if (!destination || !source)
        return E_INVALIDARG;
    if (destination == source)
        return S_OK;
    switch (source->vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_DATE:
    case VT_BOOL:
    case VT_ERROR:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN:
        break;
    default:
        // Refused before the destination is touched, so it keeps its value.
        return DISP_E_BADVARTYPE;
    }
    VARIANT copy = *source;
    if (source->vt == VT_BSTR && source->bstrVal) {
        // Copying by length keeps NUL characters inside the string.
        copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
        if (!copy.bstrVal)
            return E_OUTOFMEMORY;
    }
    if ((source->vt == VT_DISPATCH || source->vt == VT_UNKNOWN) && source->punkVal)
        source->punkVal->AddRef();
    // Cleared only once the copy holds its own string or reference, since the old value might be
    // what keeps the source's object alive. The destination must therefore be initialised
    // beforehand.
    VariantClear(destination);
    *destination = copy;
    return S_OK;
}

#pragma once

// The program's COM surface: the class Editor, its interface IEditor and its
// event interface _IEditorDialogEvents.

#include <com/unknown.h>

/// A window handle as a number; wide enough for this platform's handles.
using OLE_HANDLE = UINT_PTR;

/// Which window Launch starts.
enum Window { MAIN = 0, RECORD_AUDIO = 1, RECORD_VIDEO = 2 };

struct IEditor : IDispatch {
    virtual HRESULT Launch(OLE_HANDLE parentWindow, ULONG slideIndex, IDispatch* pPresentation, Window window) = 0;
    virtual HRESULT Dummy() = 0;

protected:
    ~IEditor() = default;
};

/// The event interface: a dispinterface, called only through Invoke.
struct _IEditorDialogEvents : IDispatch {
protected:
    ~_IEditorDialogEvents() = default;
};

COM_DECLARE_UUID(IEditor, "5B0D6E41-8C2F-4A7E-9B13-6F4A2C8D1E01")
COM_DECLARE_UUID(_IEditorDialogEvents, "5B0D6E41-8C2F-4A7E-9B13-6F4A2C8D1E02")

inline constexpr IID IID_IEditor = __uuidof(IEditor);
inline constexpr IID DIID__IEditorDialogEvents = __uuidof(_IEditorDialogEvents);
inline constexpr CLSID CLSID_Editor = com::MakeGuid("5B0D6E41-8C2F-4A7E-9B13-6F4A2C8D1E03");
inline constexpr GUID LIBID_CorvaleTamberlyLib = com::MakeGuid("5B0D6E41-8C2F-4A7E-9B13-6F4A2C8D1E04");
inline constexpr GUID APPID_Tamberly = com::MakeGuid("5B0D6E41-8C2F-4A7E-9B13-6F4A2C8D1E05");

constexpr DISPID DISPID_Launch = 1;
constexpr DISPID DISPID_Dummy = 2;
constexpr DISPID DISPID_OnCloseDialog = 1;

inline constexpr wchar_t kEditorProgId[] = L"CorvaleTamberly2.Editor.1";
inline constexpr wchar_t kEditorVersionIndependentProgId[] = L"CorvaleTamberly2.Editor";

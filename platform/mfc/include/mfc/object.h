#pragma once

// MFC's objects with run-time classes: a class declares DECLARE_DYNAMIC (or
// DECLARE_DYNCREATE to be made by name) and its source file IMPLEMENT_DYNAMIC
// (IMPLEMENT_DYNCREATE); RUNTIME_CLASS names its class record (also with a
// qualified class name) and IsKindOf tests an object against it. A class in a
// namespace writes its IMPLEMENT_ line inside that namespace; the run-time
// class name is the bare class name.

#include <win32/types.h>

class CObject;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    /// The base class's record, through a function so that records of classes in
    /// different files need no order of initialisation.
    CRuntimeClass* (*m_pfnGetBaseClass)();

    /// A new object of the class (the caller owns it), or null for a class that
    /// is not dynamically creatable.
    CObject* CreateObject() const;
    /// The class itself or one of its bases.
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    /// A class with an IMPLEMENT_ line, by its name (exact case), or null.
    static CRuntimeClass* FromName(LPCSTR className);
    static CRuntimeClass* FromName(LPCWSTR className);
};

/// Registers a class record for FromName; made by the IMPLEMENT_ macros.
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(CRuntimeClass* runtimeClass);
};

class CObject {
public:
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

    static const CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                                                                                    \
public:                                                                                                                \
    static const CRuntimeClass class##class_name;                                                                      \
    static CRuntimeClass* GetThisClass();                                                                              \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                                  \
    DECLARE_DYNAMIC(class_name)                                                                                        \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                                            \
    const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), schema,    \
                                                         create, &base_class_name::GetThisClass};                      \
    CRuntimeClass* class_name::GetThisClass()                                                                          \
    {                                                                                                                  \
        return const_cast<CRuntimeClass*>(&class_name::class##class_name);                                             \
    }                                                                                                                  \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                                 \
    {                                                                                                                  \
        return GetThisClass();                                                                                         \
    }                                                                                                                  \
    static const AFX_CLASSINIT afxClassInit##class_name(class_name::GetThisClass());

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                                 \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                               \
    CObject* class_name::CreateObject()                                                                                \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

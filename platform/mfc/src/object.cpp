#include <mfc/object.h>

#include <win32/text.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Filled by static initialisers before main; read afterwards.
struct Registry {
    std::mutex lock;
    std::vector<CRuntimeClass*> classes;
};

Registry& Classes()
{
    static Registry* registry = new Registry;
    return *registry;
}

} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};
static const AFX_CLASSINIT afxClassInitCObject(RUNTIME_CLASS(CObject));

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* runtimeClass)
{
    std::lock_guard<std::mutex> lock(Classes().lock);
    Classes().classes.push_back(runtimeClass);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* runtimeClass = this; runtimeClass;
         runtimeClass = runtimeClass->m_pfnGetBaseClass ? runtimeClass->m_pfnGetBaseClass() : nullptr)
        if (runtimeClass == base)
            return TRUE;
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className)
{
    if (!className)
        return nullptr;
    std::lock_guard<std::mutex> lock(Classes().lock);
    for (CRuntimeClass* runtimeClass : Classes().classes)
        if (std::strcmp(runtimeClass->m_lpszClassName, className) == 0)
            return runtimeClass;
    return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR className)
{
    if (!className)
        return nullptr;
    const std::string narrow = win32::WideToUtf8(className);
    return FromName(narrow.c_str());
}

CRuntimeClass* CObject::GetThisClass()
{
    return const_cast<CRuntimeClass*>(&classCObject);
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return GetThisClass();
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

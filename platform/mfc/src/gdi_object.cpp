#include <mfc/gdi_object.h>

#include <mfc/dc.h>

#include "handle_maps.h"

#include <atomic>

namespace {

mfc::HandleMap<CGdiObject, HGDIOBJ>& Objects()
{
    static auto* map = new mfc::HandleMap<CGdiObject, HGDIOBJ>;
    return *map;
}

std::atomic<HINSTANCE> resourceModule{nullptr};

} // namespace

HINSTANCE AfxGetResourceHandle()
{
    HINSTANCE module = resourceModule.load();
    return module ? module : GetModuleHandleW(nullptr);
}

void AfxSetResourceHandle(HINSTANCE module)
{
    resourceModule = module;
}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (!object || m_hObject)
        return FALSE;
    m_hObject = object;
    Objects().SetOwner(object, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ object = m_hObject;
    if (object)
        Objects().SetOwner(object, nullptr);
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int size, LPVOID buffer) const
{
    return ::GetObjectW(m_hObject, size, buffer);
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object)
{
    return Objects().Find<CGdiObject>(object);
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    return Objects().Find<CBitmap>(bitmap);
}

CPen* CPen::FromHandle(HPEN pen)
{
    return Objects().Find<CPen>(pen);
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    return Objects().Find<CBrush>(brush);
}

CFont* CFont::FromHandle(HFONT font)
{
    return Objects().Find<CFont>(font);
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    return LoadBitmap(MAKEINTRESOURCEW(id));
}

BOOL CBitmap::LoadBitmap(LPCWSTR name)
{
    return Attach(::LoadBitmapW(AfxGetResourceHandle(), name));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

CSize CBitmap::SetBitmapDimension(int width, int height)
{
    SIZE previous{0, 0};
    ::SetBitmapDimensionEx(*this, width, height, &previous);
    return previous;
}

CSize CBitmap::GetBitmapDimension() const
{
    SIZE size{0, 0};
    ::GetBitmapDimensionEx(*this, &size);
    return size;
}
